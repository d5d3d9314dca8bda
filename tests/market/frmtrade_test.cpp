// The real market window, run headless: selecting, buying and selling on screen, Esc and the
// close button, the language switch and the refresh on a return from the game's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "market/frmtrade.h"
#include "state/newgame.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"
#include "ui/langswitch.h"

namespace zv {
namespace {

// A new game docked at the start planet (a "P" market) with fixed prices.
struct Docked : test::Fixture {
    Docked() {
        m.Planets = ReadTable(ZV_SOURCE_DIR "/data.csv");
        NewGame(m);
        LoadCurPlanet(m);
        m.LangRus = false;
        for (int g = 1; g <= 10; ++g)
            for (int k = 1; k <= 3; ++k) m.Prices[g][k] = static_cast<int16_t>(10 * g + (k > 1 ? k : 0));
        m.Prices[5][1] = 20;
    }
};

QColor QtyColour(frmTrade& w) { return w.txtQ()->palette().color(QPalette::Text); }

void TypeQuantity(frmTrade& w, const QString& text) {
    w.txtQ()->clear();
    QTest::keyClicks(w.txtQ(), text);
}

TEST(MarketWindow, BuyingShowsTheHoldAndCashAndEscHides) {
    Docked d;
    frmTrade w(d.m);
    w.show();
    EXPECT_EQ(w.SelSlot(), 1);
    EXPECT_EQ(w.SelGoods(), 1);
    EXPECT_EQ(w.txtQ()->text(), "10");  // hold 1 is empty
    EXPECT_EQ(w.LbCash()->text(), "Cash:  100 cr");

    QTest::mouseClick(w.IProduct(5), Qt::LeftButton);
    QTest::mouseClick(w.LbCargo(2), Qt::LeftButton);
    EXPECT_EQ(w.SelGoods(), 5);
    EXPECT_EQ(w.SelSlot(), 2);
    EXPECT_EQ(w.txtQ()->y(), w.ICargo(2)->y() + 5);
    EXPECT_EQ(w.CmdBuy()->y(), w.txtQ()->y());

    TypeQuantity(w, "3");
    EXPECT_EQ(w.LbSumP()->text(), "Purchase amount: 60 cr");
    QTest::mouseClick(w.CmdBuy(), Qt::LeftButton);
    EXPECT_EQ(w.LbCargo(2)->text(), "3");
    EXPECT_EQ(w.LbCash()->text(), "Cash:  40 cr");
    EXPECT_EQ(w.txtQ()->text(), "0");
    EXPECT_EQ(d.m.Ship.CargoType[2], 5);
    EXPECT_EQ(d.m.DayHour, 1 - 6 + 24);

    QTest::keyRelease(w.txtQ(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.screen.calls["ShowAll"], 1);
}

TEST(MarketWindow, RefusalTurnsTheQuantityRedUntilAPurchase) {
    Docked d;
    frmTrade w(d.m);
    w.show();
    TypeQuantity(w, "2.5");
    QTest::mouseClick(w.CmdBuy(), Qt::LeftButton);
    EXPECT_EQ(QtyColour(w), QColor(Qt::red));
    EXPECT_EQ(d.m.Ship.CargoQty[1], 0);

    d.m.Ship.CargoType[1] = 1;
    d.m.Ship.CargoQty[1] = 4;
    TypeQuantity(w, "1");
    QTest::mouseClick(w.CmdSell(), Qt::LeftButton);  // a sale keeps the red
    EXPECT_EQ(d.m.Ship.CargoQty[1], 3);
    EXPECT_EQ(QtyColour(w), QColor(Qt::red));

    TypeQuantity(w, "1");
    QTest::mouseClick(w.CmdBuy(), Qt::LeftButton);
    EXPECT_EQ(d.m.Ship.CargoQty[1], 4);
    EXPECT_EQ(QtyColour(w), QColor(Qt::black));
}

TEST(MarketWindow, FramesTheLocalColumnAndShowsHoldThreeWithTheBay) {
    Docked d;
    frmTrade w(d.m);
    w.show();
    EXPECT_TRUE(w.ShType()->isVisible());
    EXPECT_EQ(w.ShType()->x(), w.Control("IType(1)")->x() - 1);
    EXPECT_FALSE(w.ICargo(3)->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(w.Control("LbPriceA(4)"))->text(), "43");

    QTest::mouseClick(w.Control("LbPriceA(4)"), Qt::LeftButton);  // a price selects its row
    EXPECT_EQ(w.SelGoods(), 4);

    w.hide();
    d.m.Ship.CargoBay = true;
    d.m.Planets[2].Fields[3] = "A";
    w.show();
    EXPECT_TRUE(w.ICargo(3)->isVisible());
    EXPECT_EQ(w.ShType()->x(), w.Control("IType(3)")->x() - 1);

    // A planet with no market kind: no frame, nothing bought.
    w.hide();
    d.m.Planets[2].Fields[3] = "x";
    w.show();
    EXPECT_FALSE(w.ShType()->isVisible());
    QTest::mouseClick(w.CmdBuy(), Qt::LeftButton);
    EXPECT_EQ(QtyColour(w), QColor(Qt::red));
    EXPECT_EQ(d.m.Ship.Cash, 100);
}

TEST(MarketWindow, CloseButtonHidesLikeExitAndKeepsTheLanguage) {
    Docked d;
    frmTrade w(d.m);
    d.m.LangRus = true;
    Languages().Apply(true);
    w.show();
    EXPECT_EQ(w.CmdBuy()->text(), "Купить");
    EXPECT_EQ(w.CmdBuy()->toolTip(), "Buy");
    EXPECT_EQ(w.LbSumP()->text(), "Сумма покупки:  100 cr");  // goods 1 at 10 cr, 10 units
    EXPECT_EQ(w.LbCash()->text(), "Деньги:  100 cr");

    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.screen.calls["ShowAll"], 1);
    w.show();
    EXPECT_EQ(w.CmdExitTrade()->text(), "Выход");

    // The switch writes the two sums anew, with the right figure in the new language; the cash
    // line keeps its language until the market writes it again.
    d.m.LangRus = false;
    Languages().Apply(false);
    EXPECT_EQ(w.CmdBuy()->text(), "Buy");
    EXPECT_EQ(w.LbSumP()->text(), "Purchase amount: 100 cr");
    EXPECT_EQ(w.LbSumS()->text(), "Sale amount: 0 cr");
    EXPECT_EQ(w.LbCash()->text(), "Деньги:  100 cr");
    w.hide();
    w.show();
    EXPECT_EQ(w.LbCash()->text(), "Cash:  100 cr");
}

TEST(MarketWindow, RefreshesOnAReturnFromTheGameNotFromAnotherProgram) {
    Docked d;
    QWidget mainScreen;
    mainScreen.show();
    frmTrade w(d.m);
    w.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&w);

    QApplication::setActiveWindow(&mainScreen);
    w.SelectHold(2);
    QApplication::setActiveWindow(&w);  // back from the main screen
    EXPECT_EQ(w.SelSlot(), 1);

    w.SelectHold(2);
    QApplication::setActiveWindow(nullptr);  // the player went to another program
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.SelSlot(), 2);
}

}  // namespace
}  // namespace zv
