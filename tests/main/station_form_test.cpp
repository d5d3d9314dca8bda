// The service station's frame on a real widget, run headless: ticking, the total, buying,
// opening and closing, and the language switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "main/servicestation.h"
#include "resources/pictures.h"
#include "state/newgame.h"
#include "testkit/fakes.h"
#include "ui/langswitch.h"

namespace zv {
namespace {

// A new game docked at a "P" planet, with a main screen of the game's size to sit on.
struct Station : test::Fixture {
    QLabel screenWidget;
    ServiceStation* station;

    Station() {
        NewGame(m);
        m.CurPlanet.Kind = "P";
        m.CurPlanet.Law = 1;
        m.LangRus = false;
        screenWidget.resize(1100, 700);
        screenWidget.setPixmap(QPixmap::fromImage(pictures::SpaceBackground(1100, 700)));
        station = new ServiceStation(m, &screenWidget);
        screenWidget.show();
    }
    // A click on the box's tick mark.
    void Tick(int box) {
        QCheckBox* b = station->Check1(box);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    bool Shown(QWidget* w) { return w->isVisibleTo(&screenWidget); }
};

const QColor Green = GameColor(ClrGreen), Red = GameColor(ClrRed), Grey = GameColor(ClrBoxText),
             Yellow = GameColor(ClrOwned);

TEST(StationFrame, OpensOnlyWhileDocked) {
    Station s;
    EXPECT_FALSE(s.Shown(s.station));
    EXPECT_FALSE(s.Shown(s.station->ShfrServiceS));
    s.m.GameState = StInSpace;
    s.station->Open();
    EXPECT_FALSE(s.Shown(s.station));
    s.m.GameState = StDock;
    s.station->Open();
    EXPECT_TRUE(s.Shown(s.station));
    EXPECT_TRUE(s.Shown(s.station->ShfrServiceS));
    // The shade lies behind the frame and reaches below it.
    EXPECT_EQ(s.station->ShfrServiceS->geometry().left(), s.station->geometry().left());
    EXPECT_GT(s.station->ShfrServiceS->geometry().bottom(), s.station->geometry().bottom());
    // Every box inside the frame, and no two overlapping by more than the few pixels the design gives them.
    const std::set<int> boxes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
    for (int a : boxes) {
        const QRect ra = s.station->Check1(a)->geometry();
        EXPECT_TRUE(s.station->rect().contains(ra)) << a;
        for (int b : boxes) {
            const QRect both = ra.intersected(s.station->Check1(b)->geometry());
            if (a < b && !both.isEmpty()) {
                EXPECT_LE(std::min(both.width(), both.height()), 3) << a << " " << b;
            }
        }
    }
    s.station->Open();
    EXPECT_FALSE(s.Shown(s.station));
    EXPECT_FALSE(s.Shown(s.station->ShfrServiceS));
    s.station->Open();
    s.station->HideFrame();
    EXPECT_FALSE(s.Shown(s.station));
    EXPECT_FALSE(s.Shown(s.station->ShfrServiceS));
}

TEST(StationFrame, TicksShowTheTotalAndBuyFitsTheShip) {
    Station s;
    s.m.GameState = StDock;
    s.m.Ship.Cash = 3000;
    s.station->Open();
    EXPECT_EQ(s.station->LbSysS->text(), "Sum: 0 cr");
    EXPECT_EQ(s.station->Check1(8)->text(), "Enhanced shields (7)\n1 500 cr");
    EXPECT_EQ(s.station->Check1(8)->toolTip(), "Улучшенные щиты (7)");

    s.Tick(8);
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  1500 cr");
    EXPECT_EQ(s.station->SumColour(), Green);
    EXPECT_EQ(s.station->BoxColour(8), Green);
    s.Tick(3);
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  3500 cr");
    EXPECT_EQ(s.station->SumColour(), Red);

    // Too little cash: nothing bought, the ticks stay.
    QTest::mouseClick(s.station->CmdBuySystem, Qt::LeftButton);
    EXPECT_EQ(s.m.Ship.Cash, 3000);
    EXPECT_EQ(s.station->Ticked(), (std::set<int>{3, 8}));
    EXPECT_EQ(s.screen.log.back().mm, "Not enough cash!");

    s.Tick(3);
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  1500 cr");
    EXPECT_EQ(s.station->SumColour(), Green);
    EXPECT_EQ(s.station->BoxColour(3), Grey);
    s.Tick(4);
    QTest::mouseClick(s.station->CmdBuySystem, Qt::LeftButton);
    EXPECT_EQ(s.m.Ship.Cash, 1000);
    EXPECT_EQ(s.m.Ship.ShieldMax, 8);
    EXPECT_TRUE(s.m.Ship.TractorScoops);
    EXPECT_FALSE(s.m.Ship.CargoBay);
    EXPECT_TRUE(s.station->Ticked().empty());
    EXPECT_EQ(s.m.SystemSum, 0);
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  0 cr");
    EXPECT_EQ(s.station->BoxColour(8), Yellow);
    EXPECT_EQ(s.station->BoxColour(4), Yellow);
    EXPECT_EQ(s.station->BoxColour(3), Grey);
    EXPECT_EQ(s.screen.log.back().mm, "Purchase amount:  2000 cr");

    // Ticking an owned box adds its price like any other.
    s.Tick(8);
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  1500 cr");
    EXPECT_EQ(s.station->SumColour(), Red);
    // Closing the station unticks it.
    s.station->Open();
    EXPECT_TRUE(s.station->Ticked().empty());
    EXPECT_EQ(s.m.SystemSum, 0);
    EXPECT_EQ(s.station->BoxColour(8), Yellow);
}

TEST(StationFrame, OfferedBoxes) {
    Station s;
    s.m.GameState = StDock;
    s.m.CurPlanet.Kind = "M";
    s.station->Open();
    for (int box : {6, 9, 12, 13, 15}) EXPECT_FALSE(s.Shown(s.station->Check1(box))) << box;
    for (int box : {1, 2, 3, 4, 5, 7, 8, 11, 14, 16, 17}) EXPECT_TRUE(s.Shown(s.station->Check1(box))) << box;
    s.station->Open();
    s.m.CurPlanet.Kind = "P";
    s.m.Ship.Rank = 4;
    s.m.Ship.JumpDriveOk = false;
    s.station->Open();
    for (int box : {6, 9, 12, 13, 15}) EXPECT_TRUE(s.Shown(s.station->Check1(box))) << box;
}

// The switch rewrites the captions with their prices and the total in the new language; the
// boxes' tool tips stay Russian. The pictures are saved to look at.
TEST(StationFrame, LanguageSwitch) {
    Station s;
    s.m.GameState = StDock;
    s.m.Ship.Cash = 20000;
    s.m.Ship.Rank = 4;
    s.m.Ship.JumpDriveOk = false;
    s.m.Ship.CargoBay = true;
    s.m.Ship.Laser = 2;
    s.station->Open();
    s.Tick(1);
    s.Tick(16);
    s.Tick(13);
    s.screenWidget.grab().save(QDir::temp().filePath("station.png"));

    s.m.LangRus = true;
    Languages().Apply(true);
    EXPECT_EQ(s.station->title(), "Сервис станции");
    EXPECT_EQ(s.station->CmdBuySystem->text(), "Купить");
    EXPECT_EQ(s.station->Check1(1)->text(), "Ракета\n500 cr");
    EXPECT_EQ(s.station->Check1(1)->toolTip(), "Ракета");
    EXPECT_EQ(s.station->LbSysS->text(), "Сумма:  18000 cr");
    EXPECT_EQ(s.station->Ticked(), (std::set<int>{1, 13, 16}));
    EXPECT_EQ(s.station->BoxColour(16), Green);
    s.screenWidget.grab().save(QDir::temp().filePath("station-ru.png"));

    s.m.LangRus = false;
    Languages().Apply(false);
    EXPECT_EQ(s.station->title(), "Service station");
    EXPECT_EQ(s.station->Check1(1)->text(), "Rocket\n500 cr");
    EXPECT_EQ(s.station->Check1(1)->toolTip(), "Ракета");
    EXPECT_EQ(s.station->LbSysS->text(), "Summa:  18000 cr");
}

// Built after the game has switched to Russian, the station speaks Russian at once.
TEST(StationFrame, BuiltInRussian) {
    test::Fixture f;
    NewGame(f.m);
    f.m.LangRus = true;
    QWidget screenWidget;
    auto* station = new ServiceStation(f.m, &screenWidget);
    EXPECT_EQ(station->title(), "Сервис станции");
    EXPECT_EQ(station->LbSysS->text(), "Сумма: 0 cr");
    EXPECT_EQ(station->Check1(16)->text(), "Транспондер\n10 000 cr");
}

}  // namespace
}  // namespace zv
