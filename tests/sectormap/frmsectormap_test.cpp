// The real map window, run headless: the grid centred on the ship's card, scrolling with the
// keys, the grid put back by a new showing, a pick turning a card up, the panel, Esc and the
// close button, the language of the Jump button and the panel's caption, and the keys on a
// Russian keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "main/form1.h"
#include "resources/pictures.h"
#include "sectormap/frmsectormap.h"
#include "state/newgame.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"
#include "ui/langswitch.h"

namespace zv {
namespace {

const QString CardsFile = QStringLiteral(ZV_BUILD_DIR "/") + pictures::CardsFile;

// A new game on the real world table, in English.
struct Game : test::Fixture {
    Game() {
        m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
        NewGame(m);
        LoadCurPlanet(m);
        m.LangRus = false;
        Languages().Apply(false);
    }
    void ShipAt(int i) {
        m.Ship.Sector = static_cast<int16_t>(i);
        m.Ship.SectorX = static_cast<int16_t>(SectorColumn(i));
        m.Ship.SectorY = static_cast<int16_t>(SectorRow(i));
    }
};

QPointF CentreOf(const QWidget* w) { return QRectF(w->geometry()).center(); }

// True when two points lie within a pixel of each other in both directions (the grid lies on
// half pixels where the window's size is odd).
bool Near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

void Release(QWidget& w, int key) { QTest::keyRelease(&w, static_cast<Qt::Key>(key)); }
// A key released as a Russian layout sends it: the upper-case letter as the key, the typed one
// as the text.
void ReleaseRussian(QWidget& w, char16_t letter) {
    QKeyEvent e(QEvent::KeyRelease, letter, Qt::NoModifier, QString(QChar(letter)).toLower());
    QApplication::sendEvent(&w, &e);
}

TEST(SectorMapWindow, CentresTheShipsCard) {
    for (int sector : {28, 16}) {
        Game g;
        g.ShipAt(sector);
        frmSectorMap w(g.m, CardsFile);
        w.show();
        const double wi = w.width(), hi = w.height();
        const int c = SectorColumn(sector), r = SectorRow(sector);
        EXPECT_DOUBLE_EQ(w.OffsetX(), wi / 2 - (c - 1) * 250 - 125) << sector;
        EXPECT_DOUBLE_EQ(w.OffsetY(), hi / 2 - (r - 1) * 340 - 170) << sector;
        const QPointF centre = CentreOf(w.ISector(sector));
        EXPECT_TRUE(Near(centre, QPointF(wi / 2, hi / 2))) << sector;
        EXPECT_TRUE(Near(CentreOf(w.IShip()), centre)) << sector;
        EXPECT_TRUE(w.IShip()->isVisible());
    }
    Game g;
    frmSectorMap w(g.m, CardsFile);
    w.show();
    EXPECT_EQ(w.ISector(28)->x() - w.ISector(27)->x(), 250);  // the grid: one card a column
    EXPECT_EQ(w.ISector(36)->y() - w.ISector(28)->y(), 340);
    EXPECT_EQ(w.ISector(8)->y(), w.ISector(1)->y());
    EXPECT_EQ(w.ISector(9)->x(), w.ISector(1)->x());
}

// D four times moves every card and the marker one card width left; W, A, S a quarter card
// each; a held key's repeats do nothing; a new showing puts the grid back.
TEST(SectorMapWindow, ScrollsWithTheKeysAndAShowingPutsTheGridBack) {
    Game g;
    frmSectorMap w(g.m, CardsFile);
    w.show();
    std::array<QPoint, SectorCount + 1> before{};
    for (int i = 1; i <= SectorCount; ++i) before[i] = w.ISector(i)->pos();
    const QPoint ship = w.IShip()->pos();

    for (int k = 0; k < 4; ++k) Release(w, Qt::Key_D);
    for (int i = 1; i <= SectorCount; ++i) ASSERT_EQ(w.ISector(i)->pos(), before[i] - QPoint(250, 0)) << i;
    EXPECT_EQ(w.IShip()->pos(), ship - QPoint(250, 0));

    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w, &repeat);
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(250, 0));

    QTest::keyPress(&w, Qt::Key_D);  // a press alone does nothing: the key acts on its release
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(250, 0));

    Release(w, Qt::Key_W);
    Release(w, Qt::Key_A);
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(250, 0) + QPoint(62, 85) + QPoint(1, 0));  // 62.5 rounds up
    Release(w, Qt::Key_S);
    Release(w, Qt::Key_A);
    Release(w, Qt::Key_A);
    Release(w, Qt::Key_A);
    EXPECT_EQ(w.ISector(1)->pos(), before[1]);

    QTest::mouseClick(w.Command(1), Qt::LeftButton);  // "D >"
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(62, 0));
    EXPECT_EQ(w.OffsetX(), w.width() / 2.0 - 875);  // scrolling leaves the view origin

    w.hide();
    w.show();
    for (int i = 1; i <= SectorCount; ++i) EXPECT_EQ(w.ISector(i)->pos(), before[i]) << i;
    EXPECT_EQ(w.IShip()->pos(), ship);

    // On a Russian layout the same keys type В, Ц, Ф, Ы and scroll alike.
    for (int k = 0; k < 4; ++k) ReleaseRussian(w, u'В');
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(250, 0));
    ReleaseRussian(w, u'Ц');
    EXPECT_EQ(w.ISector(1)->pos(), before[1] - QPoint(250, 0) + QPoint(0, 85));
    ReleaseRussian(w, u'Ы');
    for (int k = 0; k < 4; ++k) ReleaseRussian(w, u'Ф');
    EXPECT_EQ(w.ISector(1)->pos(), before[1]);
}

// The scroll buttons stand at the window's edges, the panel in its top right corner.
TEST(SectorMapWindow, ResizePlacesTheButtonsAndThePanel) {
    Game g;
    frmSectorMap w(g.m, CardsFile);
    w.resize(900, 600);
    w.show();
    EXPECT_EQ(w.Command(1)->pos(), QPoint(900 - 53, (600 - 41) / 2));
    EXPECT_EQ(w.Command(2)->pos(), QPoint(0, (600 - 41) / 2));
    EXPECT_EQ(w.Command(3)->pos(), QPoint((900 - 53) / 2, 0));
    EXPECT_EQ(w.Command(4)->pos(), QPoint((900 - 53) / 2, 600 - 41));
    EXPECT_EQ(w.frTarget()->geometry(), QRect(900 - 217 - 20, 10, 217, 169));
}

// Face down until dealt; a pick of a neighbour turns its card up and opens the panel; the
// background hides it; Esc hides the map with the panel kept, the close button with the
// panel put away and no sector picked.
TEST(SectorMapWindow, PickTurnsTheCardUpAndOpensThePanel) {
    Game g;
    g.dice.Face(11, 37);  // card 11: two arrival planets
    frmSectorMap w(g.m, CardsFile);
    w.show();
    EXPECT_EQ(w.CellOf(28), 4);  // the start card, 5
    EXPECT_EQ(w.CellOf(29), pictures::CardBackCell);
    EXPECT_FALSE(w.frTarget()->isVisible());

    QTest::mouseClick(w.ISector(29), Qt::LeftButton);
    EXPECT_EQ(g.m.Galaxy[4][5], 11);
    EXPECT_EQ(w.CellOf(29), 10);
    EXPECT_TRUE(w.frTarget()->isVisible());
    EXPECT_EQ(w.frTarget()->title(), "Sector 11");
    const TargetPanel& p = w.Panel();
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(w.OpTarget(n)->isVisible(), p.Options[n].Visible);
        EXPECT_EQ(w.OpTarget(n)->text().toStdString(), p.Options[n].Caption);
    }
    EXPECT_TRUE(w.OpTarget(1)->isChecked());
    EXPECT_EQ(w.CmdJump()->isVisible(), p.JumpVisible);
    ASSERT_TRUE(w.OpTarget(2)->isVisible());
    QTest::mouseClick(w.OpTarget(2), Qt::LeftButton);
    EXPECT_TRUE(w.Panel().Options[2].Selected);
    EXPECT_FALSE(w.Panel().Options[1].Selected);

    // The marker keeps clicks from the ship's card; the bare background hides the panel.
    QTest::mouseClick(w.IShip(), Qt::LeftButton);
    EXPECT_TRUE(w.frTarget()->isVisible());
    for (int i = 1; i <= SectorCount; ++i) w.ISector(i)->hide();  // bare background everywhere
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(w.frTarget()->isVisible());
    for (int i = 1; i <= SectorCount; ++i) w.ISector(i)->show();

    QTest::mouseClick(w.ISector(29), Qt::LeftButton);  // dealt already: no draw
    Release(w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_TRUE(w.frTarget()->isVisible());
    EXPECT_EQ(w.frTarget()->title(), "Sector 11");
    w.close();
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_FALSE(w.frTarget()->isVisible());
    EXPECT_EQ(w.Panel().SelSector, 0);
    for (int n = 1; n <= 2; ++n) EXPECT_FALSE(w.OpTarget(n)->isVisibleTo(&w)) << n;
    EXPECT_EQ(g.m.Galaxy[4][5], 11);  // the dealt card lives on in the game
    EXPECT_EQ(w.CellOf(29), 10);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// A card the black hole covered since the last showing turns up at the next one.
TEST(SectorMapWindow, ShowingTurnsUpTheBlackHolesCards) {
    Game g;
    frmSectorMap w(g.m, CardsFile);
    w.show();
    w.hide();
    g.m.Galaxy[1][1] = BlackHoleCard;
    g.m.Galaxy[4][4] = BlackHoleCard;
    w.show();
    EXPECT_EQ(w.CellOf(1), BlackHoleCard - 1);
    EXPECT_EQ(w.CellOf(28), BlackHoleCard - 1);
    EXPECT_EQ(w.CellOf(2), pictures::CardBackCell);
}

// The Jump button follows the language switch; the arrows do not, and the panel's caption keeps
// the language of its pick until the next pick writes it again.
TEST(SectorMapWindow, LanguageSwitch) {
    Game g;
    g.dice.Face(12, 37);
    frmSectorMap w(g.m, CardsFile);
    w.show();
    QTest::mouseClick(w.ISector(20), Qt::LeftButton);
    EXPECT_EQ(w.CmdJump()->text(), "Jump");
    g.m.LangRus = true;
    Languages().Apply(true);
    EXPECT_EQ(w.CmdJump()->text(), "Прыжок");
    EXPECT_EQ(w.CmdJump()->toolTip(), "Jump");
    EXPECT_EQ(w.frTarget()->title(), "Sector 12");
    EXPECT_EQ(w.Command(1)->text(), "D >");
    EXPECT_EQ(w.windowTitle(), "Карта сектора");
    w.hide();
    w.show();
    EXPECT_EQ(w.frTarget()->title(), "Sector 12");
    QTest::mouseClick(w.ISector(20), Qt::LeftButton);
    EXPECT_EQ(w.frTarget()->title(), "Сектор 12");
    g.m.LangRus = false;
    Languages().Apply(false);
    EXPECT_EQ(w.frTarget()->title(), "Сектор 12");
}

// A card strip that cannot be read stops the game at the map's first showing, naming the file.
TEST(SectorMapWindowDeathTest, UnreadableCardStripStopsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Game g;
            frmSectorMap w(g.m, QStringLiteral(ZV_BUILD_DIR "/data.csv"));
            w.show();
        },
        ::testing::ExitedWithCode(1), "cannot go on: the picture .*data.csv is missing or unreadable");
}

// The main screen makes the map hidden at start-up, M shows it, and the map's Jump hides it
// and flies the first step through the main screen's jump cycle.
TEST(SectorMapWindow, OpenedByTheMainScreenAndJumpingThroughIt) {
    test::ScriptedDice dice;
    for (int i = 0; i < 90; ++i) dice.Add(0.5f);  // the first price roll
    Module1 m;
    m.dice = &dice;
    m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
    Form1 form(m, ZV_BUILD_DIR);
    frmSectorMap* map = form.SectorMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(map->CmdJump()->text(), "Прыжок");  // the start-up's switch reached the map

    form.show();
    QTest::keyRelease(&form, Qt::Key_M);
    ASSERT_TRUE(map->isVisible());
    dice.Face(11, 37);
    QTest::mouseClick(map->ISector(29), Qt::LeftButton);
    EXPECT_EQ(map->frTarget()->title(), "Сектор 11");
    const int line = std::stoi(map->Panel().Options[1].Tag);

    for (int face : {2, 5, 2}) dice.Face(face, 6);  // no mishap
    dice.Face(1, 9);  // the hunters' die
    dice.Face(3, 6);  // the first step's flight roll
    QTest::mouseClick(map->CmdJump(), Qt::LeftButton);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(m.Ship.Sector, 29);
    EXPECT_EQ(m.Ship.Planet, line);
    EXPECT_EQ(m.GameState, StJump);
    EXPECT_EQ(m.Target.Dist, 5);
    EXPECT_EQ(m.Ship.Fuel, 5);
    EXPECT_EQ(dice.Left(), 0u);

    // Shown again, the map stands around the ship's new sector.
    QTest::keyRelease(&form, Qt::Key_M);
    EXPECT_TRUE(Near(CentreOf(map->ISector(29)), QPointF(map->width() / 2.0, map->height() / 2.0)));
}

}  // namespace
}  // namespace zv
