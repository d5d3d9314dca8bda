// Writes pictures of the market window in English and in Russian, with a few goods in the
// holds and salvage to sell, to look at: market_snapshot [folder] (default /tmp).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "market/frmtrade.h"
#include "state/newgame.h"
#include "state/prices.h"
#include "state/worldtable.h"
#include "ui/langswitch.h"

namespace {

// A fixed roll of the dice, so that the pictures are the same each time.
class FixedDice : public zv::Dice {
public:
    float Next() override {
        state_ = (state_ * 1103515245u + 12345u) & 0x7FFFFFFFu;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23);
    }

private:
    uint32_t state_ = 2024;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp"));

    zv::NoScreen screen;
    FixedDice dice;
    zv::Module1 m;
    m.screen = &screen;
    m.dice = &dice;
    m.Planets = zv::ReadTable(ZV_SOURCE_DIR "/data.csv");
    zv::NewGame(m);
    zv::LoadCurPlanet(m);
    zv::Price(m);
    m.Ship.CargoBay = true;
    m.Ship.Cash = 1234;
    m.Ship.CargoType[1] = 8;
    m.Ship.CargoQty[1] = 7;
    m.Ship.CargoDist[1] = 14;
    m.Ship.CargoType[2] = 3;
    m.Ship.CargoQty[2] = 10;
    m.Ship.ScoopHold[1] = 2;

    zv::frmTrade w(m);
    for (bool russian : {false, true}) {
        m.LangRus = russian;
        zv::Languages().Apply(russian);
        w.show();
        w.SelectGoods(4);
        const QString file = out.filePath(russian ? "market_ru.png" : "market.png");
        if (!w.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        w.hide();
    }
    return 0;
}
