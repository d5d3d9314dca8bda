// The battle window on a real window, offscreen, with a scripted roster and dice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <functional>

#include "battle/frmbattle.h"
#include "main/form1.h"
#include "main/game.h"
#include "main/jump.h"
#include "main/popup.h"
#include "main/view.h"
#include "resources/pictures.h"
#include "state/catalogue.h"
#include "state/worldtable.h"

using namespace zv;

namespace {

// Lets posted deletions run, as the event loop would after the handler returned.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QImage Picture(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
QImage Cell(const PictureClip& strip, int n) { return strip.CellImage(n).convertToFormat(QImage::Format_ARGB32); }

int Shown(const auto& row, int from, int to) {
    int n = 0;
    for (int i = from; i <= to; ++i) n += row[static_cast<size_t>(i)]->isVisibleTo(row[static_cast<size_t>(i)]->parentWidget());
    return n;
}

// A battle against the roster the test sets, on a small world docked at Alpha.
struct BattleWindow : ::testing::Test {
    test::Game g;
    QPointer<frmBattle> w;

    // An opponent's place by its set-up dice: column and row from the start lines.
    struct Start {
        int xDie, yDie, heading;
    };

    void Open(std::vector<std::pair<ShipTemplate, Start>> opponents, int allyDie = 1, bool ally = false) {
        g.m.GameState = StCombat;
        g.m.PirateCount = static_cast<int16_t>(opponents.size());
        for (size_t i = 0; i < opponents.size(); ++i) g.m.Pirates[i + 1] = opponents[i].first;
        if (ally) {
            g.m.AlliesCount = 1;
            g.m.Allies[1] = ShipTypes[9];
            g.m.Allies[1].Shield = 2;
            g.m.Allies[1].Royalty = 300;
        }
        g.dice.Face(allyDie, 8);
        for (const auto& o : opponents) {
            g.dice.Face(o.second.xDie, 10);
            g.dice.Face(o.second.yDie, 10);
            g.dice.Face(o.second.heading, 8);
        }
        w = new frmBattle(g.m);
        w->Timer1->setInterval(5);  // the pauses pass quickly
        w->show();
        EXPECT_EQ(g.dice.Left(), 0u);
    }

    void TearDown() override {
        if (w) delete w.data();
    }

    Battle& B() { return w->Rules(); }
    BattleItem& Item(int i) { return B().Items[static_cast<size_t>(i)]; }
    // Where item i's picture stands: its cell's top left corner in the window.
    QPoint Corner(int x, int y) { return {300 + 60 * (x - B().ViewX), 60 * (y - B().ViewY)}; }
};

const ShipTemplate Stingray = PirateTypes[5];
const ShipTemplate Manta = PirateTypes[1];
const ShipTemplate Police = ShipTypes[1];

}  // namespace

// The player in the centre facing north; the opponents and the ally on the cells their dice
// gave them, off the visible window at first, but on the minimap and with their tool tips.
TEST_F(BattleWindow, OpeningShowsEveryoneWhereTheSetUpPutThem) {
    // Stingray: column die 6 -> 16, row die 4 -> 4, heading 5. Police: die 5 -> 10, 5 -> 16.
    Open({{Stingray, {6, 4, 5}}, {Police, {5, 5, 2}}}, 4, true);
    EXPECT_TRUE(g.m.BattleOpen);
    EXPECT_EQ(w->windowTitle(), "Бой");

    EXPECT_EQ(w->IItem[1]->pos(), QPoint(600, 300));
    EXPECT_TRUE(w->IItem[1]->isVisibleTo(w));
    EXPECT_EQ(Picture(w->IItem[1]), Cell(pictures::BattleShip(), 0));

    struct Want {
        int item, x, y, heading;
        const char* tip;
    } want[] = {{2, 20, 10, 7, " 1.Guppy"}, {3, 16, 4, 5, " 1.Stingray"}, {4, 10, 16, 2, " 2.Police"}};
    for (const Want& c : want) {
        const BattleItem& it = Item(c.item);
        EXPECT_EQ(QPoint(it.X, it.Y), QPoint(c.x, c.y)) << c.item;
        EXPECT_EQ(it.Heading, c.heading) << c.item;
        EXPECT_FALSE(w->IItem[static_cast<size_t>(c.item)]->isVisibleTo(w)) << c.item;  // outside columns/rows 5..14
        EXPECT_EQ(w->IItem[static_cast<size_t>(c.item)]->pos(), Corner(c.x, c.y)) << c.item;
    }
    EXPECT_EQ(w->IItem[3]->toolTip(), " 1.Stingray");
    EXPECT_EQ(Picture(w->IItem[3]), Cell(pictures::PCPirate(1), 4));
    EXPECT_EQ(Picture(w->IItem[4]), Cell(pictures::PCPolice(), 1));
    EXPECT_EQ(Picture(w->IItem[2]), Cell(pictures::PCAllies(), 6));

    // The minimap: white player, green ally, red opponents, 4 pixels a cell.
    std::vector<std::pair<QRect, QColor>> boxes;
    for (const auto& b : w->Mmap->Boxes()) boxes.push_back({b.r, b.c});
    const std::vector<std::pair<QRect, QColor>> map = {{QRect(40, 40, 4, 4), Qt::white},
                                                       {QRect(80, 40, 4, 4), QColor(0, 255, 0)},
                                                       {QRect(64, 16, 4, 4), QColor(255, 0, 0)},
                                                       {QRect(40, 64, 4, 4), QColor(255, 0, 0)}};
    EXPECT_EQ(boxes, map);
    // The markers at the window's corners take the colours of their grid cells.
    EXPECT_EQ(w->ShCell[1]->Colour(), QColor(125, 125, 120));
    EXPECT_EQ(w->ShCell[121]->Colour(), QColor(255, 255, 255));
    EXPECT_EQ(w->ShCell[1]->geometry(), QRect(293, -7, 15, 15));
    EXPECT_EQ(w->ShCell[121]->geometry(), QRect(893, 593, 15, 15));

    // Panels: both opponents and the ally, each at its place.
    ASSERT_TRUE(w->FrPirate[2]->isVisibleTo(w));
    EXPECT_EQ(w->FrPirate[2]->title(), " 2.Police");
    EXPECT_EQ(w->FrPirate[2]->geometry(), QRect(8, 116, 237, 109));
    EXPECT_TRUE(w->LbPirateShow[1]->text().startsWith("Level:Competent\nShield: 5\n"));
    EXPECT_TRUE(w->FrAllies->isVisibleTo(w));
    EXPECT_EQ(w->LbAllShow->text(), "Shield: 2\nRoyalty: 300 cr");
    EXPECT_FALSE(w->FrPirate[3]->isVisibleTo(w));
}

// Gauges, counters and the offered buttons follow the ship and the turn.
TEST_F(BattleWindow, GaugesCountersAndButtonsAsThePlayerSeesThem) {
    g.m.Ship.ShieldMax = 8;
    g.m.Ship.Shield = 5;
    g.m.Ship.EnergyMax = 3;
    g.m.Ship.Energy = 1;
    g.m.Ship.RocketRack = {0, 0, -1, 0, 0};
    Open({{Manta, {1, 1, 1}}});
    EXPECT_EQ(Shown(w->ShShield, 1, 10), 8);
    EXPECT_TRUE(w->ShShield[5]->Filled());
    EXPECT_FALSE(w->ShShield[6]->Filled());
    EXPECT_EQ(Shown(w->ShEnegro, 1, 4), 3);
    EXPECT_EQ(w->LbIcon[11]->text(), " 5/8");
    EXPECT_EQ(w->LbIcon[12]->text(), " 1/3");
    EXPECT_TRUE(w->ShRocket[2]->Filled());
    EXPECT_FALSE(w->ShRocket[1]->Filled());
    EXPECT_EQ(w->LBAction->text(), "3");
    EXPECT_EQ(w->LBMove->text(), "3");
    EXPECT_EQ(w->LBSpeed->text(), "0");
    // At speed 0 the two-step manoeuvres are not offered; the rocket is.
    for (int i : {2, 3, 5}) EXPECT_FALSE(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w)) << i;
    for (int i : {0, 1, 4, 6, 7, 8, 9}) EXPECT_TRUE(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w)) << i;
    EXPECT_EQ(w->Ibtn[7]->geometry(), QRect(1068, 484, 100, 100));
    EXPECT_EQ(w->Ibtn[7]->toolTip(), "Противоракетная оборона");
    // The ECM bar fills the E button while the charge is full.
    EXPECT_EQ(w->ShECM->geometry(), QRect(1068, 484, 100, 100));
    EXPECT_EQ(w->LbIcon[10]->text(), "Standart lasers\nImproved shields");
}

// A step: one action and one move spent, the speed 1, the ship a cell further north, the
// two-step buttons offered; a turn to the left shows the ship's north-west picture.
TEST_F(BattleWindow, AButtonPressChangesTheCountersAndThePicture) {
    Open({{Manta, {1, 1, 1}}});
    w->Ibtn[9]->click();
    EXPECT_EQ(QPoint(Item(1).X, Item(1).Y), QPoint(10, 9));
    EXPECT_EQ(w->IItem[1]->pos(), QPoint(600, 240));
    EXPECT_EQ(w->LBAction->text(), "2");
    EXPECT_EQ(w->LBMove->text(), "2");
    EXPECT_EQ(w->LBSpeed->text(), "1");
    EXPECT_TRUE(w->Ibtn[5]->isVisibleTo(w));
    EXPECT_EQ(w->Mmap->Boxes()[0].r, QRect(40, 36, 4, 4));

    w->Ibtn[0]->click();
    EXPECT_EQ(Item(1).Heading, 8);
    EXPECT_EQ(Picture(w->IItem[1]), Cell(pictures::BattleShip(), 7));
    EXPECT_EQ(w->LBAction->text(), "1");
}

// A two-step manoeuvre cannot be flown twice in a row: after MLM (or MRM) both diagonal buttons
// leave the board, after MM the MM button, until the next redraw offers them again.
TEST_F(BattleWindow, TwoStepManoeuvresCannotBeChained) {
    const struct {
        int button;
        std::vector<int> hidden, shown;
    } cases[] = {{2, {2, 3}, {5}}, {3, {2, 3}, {5}}, {5, {5}, {2, 3}}};
    for (const auto& c : cases) {
        g.m.Ship.Rank = 5;  // five actions and five moves: every two-step stays offered by the counters
        Open({{Manta, {1, 1, 1}}});
        w->Ibtn[9]->click();  // M: speed 1
        for (int i : {2, 3, 5}) ASSERT_TRUE(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w)) << i;
        w->Ibtn[static_cast<size_t>(c.button)]->click();
        ASSERT_GE(B().Turn.Moves, 2);
        for (int i : c.hidden) EXPECT_FALSE(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w)) << c.button << " hides " << i;
        for (int i : c.shown) EXPECT_TRUE(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w)) << c.button << " keeps " << i;
        w->Ibtn[0]->click();  // another action: the board is drawn again
        for (int i : {2, 3, 5}) EXPECT_EQ(w->Ibtn[static_cast<size_t>(i)]->isVisibleTo(w), B().Offered()[static_cast<size_t>(i)]) << i;
        delete w.data();
    }
}

// The hover outlines the cells a button's script would reach: the laser three red cells ahead.
TEST_F(BattleWindow, HoverPreviewsThePath) {
    Open({{Manta, {1, 1, 1}}});
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(50, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Ibtn[4], &move);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(w->ShPath[static_cast<size_t>(i)]->isVisibleTo(w)) << i;
        EXPECT_EQ(w->ShPath[static_cast<size_t>(i)]->pos(), QPoint(600, 300 - 60 * i)) << i;
        EXPECT_EQ(w->ShPath[static_cast<size_t>(i)]->Colour(), QColor(255, 0, 0)) << i;
    }
    EXPECT_FALSE(w->ShPath[4]->isVisibleTo(w));
    // A redraw hides the preview.
    B().ShowAll();
    EXPECT_FALSE(w->ShPath[1]->isVisibleTo(w));
}

// The end of turn plays every opponent's script: they move, the counters come back.
TEST_F(BattleWindow, TheEndOfTurnMovesTheOpponents) {
    // A Stingray at (10, 16) heading north; script 4 "SMMS" steps it twice towards the player.
    Open({{Stingray, {5, 5, 1}}});
    ASSERT_EQ(QPoint(Item(2).X, Item(2).Y), QPoint(10, 16));
    w->Ibtn[0]->click();  // turn left: an action spent, no step
    g.dice.Face(4, 4);  // the script
    g.dice.Face(2, 2);  // the ECM die
    w->Command1->click();
    EXPECT_EQ(g.dice.Left(), 0u);
    EXPECT_EQ(QPoint(Item(2).X, Item(2).Y), QPoint(10, 14));
    EXPECT_TRUE(w->IItem[2]->isVisibleTo(w));  // now inside rows 5..14
    EXPECT_EQ(w->IItem[2]->pos(), QPoint(600, 540));
    EXPECT_EQ(w->LBAction->text(), "3");
    EXPECT_EQ(w->LBMove->text(), "4");  // an action left over gives one move more
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_GT(w->Ticks(), 0);
}

// A laser shot that destroys an opponent: the beam from cell centre to cell centre while the
// shot waits, then the wreck's picture at the next redraw, one frag and the royalty.
TEST_F(BattleWindow, TheLaserLeavesAWreck) {
    ShipTemplate prey = Manta;
    prey.Shield = 1;  // as a pirate attack brings it
    Open({{prey, {1, 1, 1}}});
    Item(2).X = 10;
    Item(2).Y = 8;
    const int cash = g.m.Ship.Cash;
    QPoint from, to;
    bool beamShown = false;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!w->Line1->isVisible()) return;
        beamShown = true;
        from = w->Line1->From();
        to = w->Line1->To();
    });
    look.start();
    g.dice.Face(3, 4);  // level 1: 1 damage
    g.dice.Face(1, 5);  // the met opponent's die
    g.dice.Face(2, 2);  // no retreat
    w->Ibtn[4]->click();
    look.stop();
    EXPECT_EQ(g.dice.Left(), 0u);
    EXPECT_TRUE(beamShown);
    EXPECT_EQ(from, QPoint(630, 330));
    EXPECT_EQ(to, QPoint(630, 210));
    EXPECT_FALSE(w->Line1->isVisible());
    EXPECT_EQ(Item(2).Kind, KindWreck);
    EXPECT_EQ(Picture(w->IItem[2]), QPixmap::fromImage(pictures::Salvage()).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(g.m.Ship.Frags, 1);
    EXPECT_EQ(g.m.Ship.Cash, cash + Manta.Royalty);
    EXPECT_FALSE(w->FrPirate[1]->isVisibleTo(w));
}

// The ECM: the square starts at the player's cell centre, grows a cell a side each tick of its
// own timer and hides at the sixth.
TEST_F(BattleWindow, TheEcmSquareGrowsAndHides) {
    g.m.Ship.EcmOk = true;
    Open({{Manta, {1, 1, 1}}});
    w->Timer3->setInterval(5);
    g.dice.Face(1, 10);  // the wear die: a new ECM never breaks
    w->Ibtn[7]->click();
    EXPECT_EQ(g.dice.Left(), 0u);
    EXPECT_TRUE(w->ShECMRange->isVisibleTo(w) || w->ShECMRange->width() > 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->ShECMRange->isVisibleTo(w); }, 3000));
    EXPECT_EQ(w->ShECMRange->geometry(), QRect(630 - 300, 330 - 300, 601, 601));
    // The bar dropped to one sixth and turned dark.
    EXPECT_EQ(w->ShECM->geometry(), QRect(1068, 484 + 5 * 100 / 6, 100, 100 / 6));
}

// A battle waiting for the player sleeps: the log's typist runs only while a line waits, and
// the pauses' tick only while a pause waits for it; both come back when needed.
TEST_F(BattleWindow, TheTimersRunOnlyWhileTheyHaveWork) {
    Open({{Stingray, {5, 5, 1}}});
    w->Timer2->setInterval(5);
    EXPECT_TRUE(w->Timer2->isActive());  // the opening line waits to be typed
    EXPECT_FALSE(w->Timer1->isActive());  // no pause waits
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer2->isActive(); }, 5000));
    EXPECT_EQ(w->LbTxt[1]->text().toStdString(), "Attack!");

    B().DebugTxt("Hit", "Попадание", ClrRed);
    EXPECT_TRUE(w->Timer2->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer2->isActive(); }, 5000));
    EXPECT_EQ(w->LbTxt[1]->text().toStdString(), "Hit");
    EXPECT_EQ(w->LbTxt[0]->text().toStdString(), "|");

    // The end of turn waits on the tick for every letter of the script, then the tick stops.
    g.dice.Face(4, 4);  // the script "SMMS"
    g.dice.Face(2, 2);  // the ECM die
    const int ticks = w->Ticks();
    w->Command1->click();
    EXPECT_EQ(QPoint(Item(2).X, Item(2).Y), QPoint(10, 14));
    EXPECT_GE(w->Ticks() - ticks, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 5000));
    const int after = w->Ticks();
    QTest::qWait(50);  // ten beats of the test's 5 ms tick: none comes while nothing waits
    EXPECT_EQ(w->Ticks(), after);
}

// The log's three lines stand inside their frame, clear of its top border by the main screen
// log's inner margin (its date line stands 4 px below its frame), and end above its bottom.
TEST_F(BattleWindow, TheLogLinesStandInsideTheirFrame) {
    Open({{Stingray, {5, 5, 1}}});
    const QWidget* frame = w->findChild<QWidget*>("Shape4(1)");
    ASSERT_NE(frame, nullptr);
    for (const QLabel* l : w->LbTxt) {
        EXPECT_GE(l->y() - frame->y(), 4) << l->objectName().toStdString();
        EXPECT_LE(l->y() + l->fontMetrics().height(), frame->geometry().bottom()) << l->objectName().toStdString();
    }
}

// Closing asks the paid retreat; yes with enough cash ends the battle into state 2, the window
// hides at once and goes away once its handler has returned.
TEST_F(BattleWindow, TheCloseAsksTheRetreat) {
    Open({{Manta, {1, 1, 1}}, {Manta, {1, 1, 1}}});
    g.m.Ship.Cash = 150;
    std::vector<QString> asked;
    bool answer = true;
    w->retreatBox = [&](const QString& title, const QString& text) {
        asked.push_back(title + "|" + text);
        return answer;
    };
    w->close();  // 200 cr at rank 1 against two: too little cash
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Retreat|You want to get out of the fight by paying  200Cr ?");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g.m.Ship.Cash, 150);
    answer = false;
    g.m.Ship.Cash = 200;
    w->close();
    EXPECT_TRUE(w->isVisible());
    answer = true;
    w->close();
    EXPECT_EQ(g.m.Ship.Cash, 0);
    EXPECT_EQ(g.m.GameState, StJump);
    EXPECT_EQ(g.m.PirateCount, 0);
    EXPECT_FALSE(g.m.BattleOpen);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    Settle();
    EXPECT_FALSE(w);
}

// The player is rescued by the escape pod during an opponent's shot: the popup waits inside
// the end of turn, the battle ends beneath it, and the window is deleted only after the end of
// turn's handler has returned.
TEST_F(BattleWindow, ARescueInsideTheEndOfTurnLeavesNoDanglingWindow) {
    g.m.Ship.EscapePod = true;
    g.m.Ship.Shield = 1;
    g.m.Ship.Cash = 500;
    g.m.Target.Dist = 2;
    ShipTemplate gunner = Manta;
    gunner.Laser = 3;
    Open({{gunner, {5, 1, 5}}});
    Item(2).Y = 8;  // two cells north of the player, facing it
    Item(2).Heading = 5;
    // The player answers the popup once it shows.
    bool popupSeen = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!w || !w->frmPopup->isVisible()) return;
        popupSeen = true;
        w->cmdPopup[1]->click();
        answer.stop();
    });
    answer.start();
    g.dice.Face(1, 4);  // script 1 "SAMMS"
    g.dice.Face(2, 2);  // no ECM
    g.dice.Face(4, 4);  // laser 3: 4 damage
    g.dice.Face(3, 5);  // the met player's die
    g.PriceRoll();      // the rescue rolls the prices at the planet reached
    w->Command1->click();
    EXPECT_TRUE(popupSeen);
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_FALSE(g.m.BattleOpen);
    EXPECT_EQ(g.screen.log.back().mm, "You have received a new ship");
    Settle();
    EXPECT_FALSE(w);
}

// A retreat paid during a pause of the end of turn: the pause returns at once, nothing of the
// turn runs on, and the window outlives the handler that was waiting.
TEST_F(BattleWindow, ARetreatDuringAPauseStopsTheTurn) {
    Open({{Manta, {1, 1, 1}}});
    g.m.Ship.Cash = 1000;
    w->retreatBox = [](const QString&, const QString&) { return true; };
    w->Timer1->setInterval(30);
    QTimer::singleShot(10, [&] { w->close(); });
    g.dice.Face(4, 4);  // "SAMMMSA"
    g.dice.Face(2, 2);
    g.dice.Face(1, 4);  // the first shot's damage die is rolled before the beam
    w->Command1->click();
    EXPECT_EQ(g.m.GameState, StJump);
    EXPECT_EQ(g.m.Ship.Cash, 900);
    EXPECT_TRUE(w);  // still alive until the handler has returned to the loop
    EXPECT_FALSE(w->isVisible());
    Settle();
    EXPECT_FALSE(w);
}

// ---- the main screen's side ----

struct MainScreenBattle : ::testing::Test {
    test::ScriptedDice dice;
    Module1 m;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        for (int i = 0; i < 90; ++i) dice.Add(0.5f);  // the first price roll
        m.dice = &dice;
        m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
        form = std::make_unique<Form1>(m, ZV_BUILD_DIR);
        form->show();
        m.GameState = StMerchant;
        m.PirateCount = 1;
        m.Pirates[1] = PirateTypes[1];
        m.AlliesCount = 1;
        m.Allies[1] = ShipTypes[9];
        m.Allies[1].Royalty = 200;
        form->ShowAll();
    }
    void TearDown() override {
        form.reset();
        Settle();
    }
    void PressBattle() {
        dice.Face(1, 8);
        dice.Face(1, 10);
        dice.Face(1, 10);
        dice.Face(1, 8);
        form->CmdBattle->click();
    }
};

// Battle opens the window beside the main screen; a second press only raises it and still
// passes 23 hours; while it is open the main screen offers no jump, docking, trade, service or
// destination choice, and a Jump press does nothing.
TEST_F(MainScreenBattle, BattleOpensTheWindowAndTheMainScreenWaits) {
    const int hour = m.DayHour;
    PressBattle();
    frmBattle* battle = form->BattleWindow();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isVisible());
    EXPECT_TRUE(m.BattleOpen);
    EXPECT_NE(m.DayHour, hour);
    EXPECT_EQ(dice.Left(), 0u);

    form->CmdBattle->click();  // no dice: the same battle comes to the front
    EXPECT_EQ(form->BattleWindow(), battle);

    // No key acts in the battle window: the main screen's letters stay the main screen's.
    const int hourNow = m.DayHour;
    for (int key : {Qt::Key_B, Qt::Key_J, Qt::Key_Space, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        for (QWidget* to : {static_cast<QWidget*>(battle), static_cast<QWidget*>(battle->Ibtn[9])}) {
            QApplication::sendEvent(to, &press);
            QApplication::sendEvent(to, &release);
        }
    }
    EXPECT_EQ(m.DayHour, hourNow);
    EXPECT_EQ(battle->Rules().Turn.Actions, 3);

    EXPECT_FALSE(form->CMD_Start->isVisibleTo(form.get()));
    EXPECT_FALSE(form->CmdDocking->isVisibleTo(form.get()));
    EXPECT_FALSE(form->frmChooseTarget->isVisibleTo(form.get()));
    EXPECT_TRUE(form->CmdBattle->isVisibleTo(form.get()));
    const int16_t count = m.PirateCount;
    CMD_Start_Click(m);
    EXPECT_EQ(m.PirateCount, count);
    EXPECT_EQ(m.GameState, StMerchant);

    // The retreat at the close, paid: the main screen is back in the jump with Jump offered.
    m.Ship.Cash = 1000;
    battle->retreatBox = [](const QString&, const QString&) { return true; };
    battle->close();
    EXPECT_EQ(m.GameState, StJump);
    EXPECT_EQ(form->BattleWindow(), nullptr);
    EXPECT_TRUE(form->CMD_Start->isVisibleTo(form.get()));
    EXPECT_FALSE(form->FrPirate[1]->isVisibleTo(form.get()));
}

// The real retreat question is a message box with OK and Cancel; Cancel keeps the battle.
TEST_F(MainScreenBattle, TheRetreatQuestionIsAMessageBox) {
    PressBattle();
    frmBattle* battle = form->BattleWindow();
    ASSERT_NE(battle, nullptr);
    QString text;
    QTimer::singleShot(30, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->windowTitle() + "|" + box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    battle->close();
    EXPECT_EQ(text, "Отступление|Заплатите  100Cr, чтобы выйти из боя ?");
    EXPECT_EQ(form->BattleWindow(), battle);
    EXPECT_TRUE(battle->isVisible());
}

// The player's laser destroys the last pirate beside the real main screen; the next end of
// turn ends the fight into the jump, and the main screen offers Jump again.
TEST_F(MainScreenBattle, AWonFightEndsIntoTheJump) {
    m.GameState = StCombat;
    m.AlliesCount = 0;
    m.Pirates[1].Shield = 1;
    PressBattle();
    frmBattle* battle = form->BattleWindow();
    ASSERT_NE(battle, nullptr);
    battle->Timer1->setInterval(5);
    BattleItem& pirate = battle->Rules().Items[2];
    pirate.X = 10;
    pirate.Y = 8;
    const int cash = m.Ship.Cash;
    dice.Face(3, 4);  // 1 damage
    dice.Face(1, 5);
    dice.Face(2, 2);
    battle->Ibtn[4]->click();
    EXPECT_EQ(m.Ship.Cash, cash + 300);
    EXPECT_EQ(m.Ship.Frags, 1);
    battle->Command1->click();
    EXPECT_EQ(m.GameState, StJump);
    EXPECT_EQ(form->BattleWindow(), nullptr);
    EXPECT_TRUE(form->CMD_Start->isVisibleTo(form.get()));
    EXPECT_EQ(dice.Left(), 0u);
}

// The escape pod puts the commander down docked at the planet the jump was flying to: the
// main screen's planet view shows that planet up close with its icons at once, not the far dot
// of the jump. So too when a question of the main screen waits beside the rescue's, whichever
// opened first and whichever is answered first: until the last answer the state reads 111 and
// nothing but Battle may be offered; with it the game is docked and the view follows.
TEST_F(MainScreenBattle, TheRescueShowsThePlanetReachedUpClose) {
    enum Order { Alone, RescueUnderTheBriefing, BriefingUnderTheRescue };
    for (Order order : {Alone, RescueUnderTheBriefing, BriefingUnderTheRescue}) {
        m.GameState = StCombat;
        m.PirateCount = 1;
        m.Pirates[1] = PirateTypes[1];
        m.AlliesCount = 0;
        m.Ship.EscapePod = true;
        m.Ship.Planet = 3;
        m.Target.Id = 3;
        m.Target.Dist = 2;
        form->ShowAll();
        form->ShowPlanet();
        ASSERT_EQ(form->ShPlanet->width(), PlanetDiscSize(2));
        PressBattle();
        QPointer<frmBattle> battle = form->BattleWindow();
        ASSERT_NE(battle, nullptr);
        for (int i = 0; i < 90; ++i) dice.Add(0.5f);  // the rescue rolls the prices at the planet

        auto rescue = [&] {
            try {
                battle->Rules().DamageItem(1, 9);
            } catch (const Battle::Stopped&) {  // the battle ended inside, as the window's guard sees it
            }
        };
        auto space = [&] {
            QKeyEvent e(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
            QApplication::sendEvent(form.get(), &e);
        };
        auto placeOffered = [&] {
            for (QWidget* b : {static_cast<QWidget*>(form->CMD_Start), static_cast<QWidget*>(form->CmdTrade),
                               static_cast<QWidget*>(form->CmdServiceS), static_cast<QWidget*>(form->CmdDocking),
                               static_cast<QWidget*>(form->CmdBuyFuel), static_cast<QWidget*>(form->frmChooseTarget)})
                if (b->isVisibleTo(form.get())) return true;
            return false;
        };
        // Between the first answer and the last: the state, and whether a way on was offered.
        int16_t between = 0;
        bool offeredBetween = true, bothShown = false;
        auto firstAnswered = [&] {
            between = m.GameState;
            offeredBetween = placeOffered();
        };
        switch (order) {
        case Alone:
            QTimer::singleShot(20, [&] { battle->cmdPopup[1]->click(); });
            rescue();
            between = StPopup;
            offeredBetween = false;
            break;
        case RescueUnderTheBriefing:
        case BriefingUnderTheRescue:
            // The first question waits and the second opens beside it (the fight goes on under
            // the briefing; Space opens the briefing beside the rescue's question). Either way
            // the rescue's question is answered first and the briefing's last.
            QTimer::singleShot(20, order == RescueUnderTheBriefing ? std::function<void()>(rescue) : space);
            QTimer::singleShot(50, [&] {
                bothShown = battle && battle->frmPopup->isVisible() && form->PopupOpen();
                battle->cmdPopup[1]->click();
            });
            QTimer::singleShot(80, [&] {
                firstAnswered();
                form->cmdPopup[1]->click();
            });
            if (order == RescueUnderTheBriefing)
                space();
            else
                rescue();
            break;
        }
        Settle();
        EXPECT_TRUE(order == Alone || bothShown) << order;
        EXPECT_EQ(between, StPopup) << order;
        EXPECT_FALSE(offeredBetween) << order;
        EXPECT_EQ(m.GameState, StDock) << order;
        EXPECT_EQ(m.PopupsOpen, 0) << order;
        EXPECT_TRUE(form->CMD_Start->isVisibleTo(form.get())) << order;
        EXPECT_EQ(form->ShPlanet->width(), PlanetDiscSize(0)) << order;
        for (int i = 1; i <= 2; ++i) EXPECT_FALSE(form->IPlanet[i]->pixmap().isNull()) << order << " " << i;
    }
}

// The window redraws on every return from another window of the game (the main screen, the
// retreat question's box), which offers the two-step manoeuvres again; a trip to another
// program and back does not, so the manoeuvre just flown stays unoffered until the next action.
TEST_F(MainScreenBattle, OnlyAReturnFromTheGameRedrawsTheBattle) {
    m.Ship.Rank = 5;  // five actions and five moves: the counters offer every two-step throughout
    PressBattle();
    QPointer<frmBattle> battle = form->BattleWindow();
    ASSERT_NE(battle, nullptr);
    battle->Timer1->setInterval(5);
    QApplication::setActiveWindow(battle);
    auto diagonals = [&] { return battle->Ibtn[2]->isVisibleTo(battle) + battle->Ibtn[3]->isVisibleTo(battle); };
    battle->Ibtn[9]->click();  // M
    battle->Ibtn[2]->click();  // MLM
    ASSERT_EQ(diagonals(), 0);
    ASSERT_GE(battle->Rules().Turn.Moves, 2);  // the counters alone would offer both again

    QApplication::setActiveWindow(nullptr);  // the player went to another program
    QApplication::setActiveWindow(battle);
    EXPECT_EQ(diagonals(), 0) << "back from another program";
    QShowEvent restored;  // shown again by the system, as when restored from the task bar
    QSpontaneKeyEvent::setSpontaneous(&restored);
    static_cast<QObject*>(battle.data())->event(&restored);  // as delivered, flag kept
    EXPECT_EQ(diagonals(), 0) << "restored by the system";

    QApplication::setActiveWindow(form.get());
    QApplication::setActiveWindow(battle);
    EXPECT_EQ(diagonals(), 2) << "back from the main screen";

    battle->Rules().Turn.Moves = 5;  // moves enough for one more two-step
    battle->Ibtn[3]->click();        // MRM
    ASSERT_EQ(diagonals(), 0);
    ASSERT_GE(battle->Rules().Turn.Moves, 2);
    QTimer::singleShot(30, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Cancel)->click();
    });
    battle->close();
    ASSERT_TRUE(battle && battle->isVisible());
    EXPECT_EQ(diagonals(), 2) << "back from the retreat question";
}
