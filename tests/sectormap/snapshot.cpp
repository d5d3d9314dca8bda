// Writes pictures of the map window to look at: map_snapshot [folder] (default /tmp).
//   map.png      English: dealt cards around the ship, the black hole's and the escape card,
//                the panel of a sector with two arrival planets
//   map_ru.png   Russian: the panel of a black-hole sector, with the exploration drive
//   map_edge.png the grid scrolled to its top left corner, face-down cards and the space
//                beyond
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "resources/pictures.h"
#include "sectormap/frmsectormap.h"
#include "state/newgame.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"
#include "ui/langswitch.h"

namespace {

bool Save(QWidget& w, const QDir& out, const char* name) {
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp"));

    zv::test::Fixture g;
    zv::Module1& m = g.m;
    m.Planets = zv::ReadTable(ZV_BUILD_DIR "/data.csv");
    zv::NewGame(m);
    zv::LoadCurPlanet(m);
    m.Ship.NavSystem = true;
    m.Ship.ExploreDrive = true;
    m.Galaxy[3][3] = zv::BlackHoleCard;  // sector 19, up left
    m.Galaxy[5][5] = zv::EscapeCard;     // sector 37, down right
    m.Galaxy[4][3] = 24;                 // sector 27, left

    zv::frmSectorMap w(m, QStringLiteral(ZV_BUILD_DIR "/") + zv::pictures::CardsFile);
    m.LangRus = false;
    zv::Languages().Apply(false);
    w.show();
    g.dice.Face(11, 37);
    QTest::mouseClick(w.ISector(29), Qt::LeftButton);  // card 11, two arrival planets
    g.dice.Face(30, 37);
    QTest::mouseClick(w.ISector(20), Qt::LeftButton);
    QTest::mouseClick(w.ISector(29), Qt::LeftButton);
    if (!Save(w, out, "map.png")) return 1;

    m.LangRus = true;
    zv::Languages().Apply(true);
    QTest::mouseClick(w.ISector(19), Qt::LeftButton);  // the black hole: no planet, open space
    if (!Save(w, out, "map_ru.png")) return 1;

    for (int k = 0; k < 14; ++k) w.Command2_Click();
    for (int k = 0; k < 14; ++k) w.Command3_Click();
    if (!Save(w, out, "map_edge.png")) return 1;
    return 0;
}
