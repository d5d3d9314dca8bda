// The main screen's rules: destinations, the buttons per state, the texts of the redraw,
// the popup protocol, the log queue and the price roll.
#include <gtest/gtest.h>

#include "main/destinations.h"
#include "main/popup.h"
#include "main/view.h"
#include "state/clock.h"
#include "state/helpers.h"
#include "state/messagelog.h"
#include "state/newgame.h"
#include "state/prices.h"
#include "state/shiptexts.h"
#include "testkit/fakes.h"

using namespace zv;
using namespace zv::test;

namespace {

const char* Header = "Card;Num;Name;Kind;Law;Info;Gate;Dist1;Dist2;Dist3;Dist4";

struct Game : Fixture {
    Game() {
        // Line 2: planet 1 of card 5 with routes to planets 2 and 4; planet 3 has none listed.
        m.Planets = Rows({Header, "5;1;Home;P;2;x;1;;3;;1", "5;2;Beta;M;1;x;0;3;;;", "5;3;Gamma;A;3;x;1;;;;",
                          "5;4;Delta;A;3;x;1;1;;;"});
        NewGame(m);
    }
};

}  // namespace

TEST(Destinations, ListTheRoutesOfTheShipsLine) {
    Game g;
    g.m.TargetOption = 3;
    Show_Target(g.m, 2);
    EXPECT_EQ(g.m.TargetOption, 0);
    EXPECT_FALSE(g.m.Options[1].Visible);
    EXPECT_TRUE(g.m.Options[2].Visible);
    EXPECT_EQ(g.m.Options[2].Caption, "Beta (3)");
    EXPECT_EQ(g.m.Options[2].Tag, "3");
    EXPECT_FALSE(g.m.Options[3].Visible);
    EXPECT_EQ(g.m.Options[4].Caption, "Delta (1)");
    EXPECT_FALSE(g.m.Options[5].Visible);
    EXPECT_EQ(g.screen.calls["ShowDestinations"], 1);

    // A rebuild unchooses every option, the other galaxy included.
    g.m.Ship.GalaxyDrive = true;
    g.m.Options[5].Selected = true;
    Show_Target(g.m, 2);
    EXPECT_TRUE(g.m.Options[5].Visible);
    EXPECT_FALSE(g.m.Options[5].Selected);
    EXPECT_EQ(g.m.Options[5].Caption, "Другая галактика");

    // Open space lists nothing.
    g.m.Ship.Planet = OpenSpaceLine;
    Show_Target(g.m, OpenSpaceLine);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(g.m.Options[i].Visible) << i;
}

TEST(Destinations, AMissingPlanetIsReportedAndNotOffered) {
    Game g;
    g.m.Planets[2] = PlanetRow{{"5", "1", "Home", "P", "2", "x", "1", "", "3", "2", ""}};  // route to planet 3 of card 5
    g.m.Planets[4].Fields[0] = "6";  // which now lies on another card
    Show_Target(g.m, 2);
    EXPECT_FALSE(g.m.Options[3].Visible);
    EXPECT_EQ(g.m.Options[3].Tag, "");
    ASSERT_EQ(g.screen.boxes.size(), 1u);
    EXPECT_EQ(g.screen.boxes[0], "5 3 not found");
    EXPECT_FALSE(ChooseTarget(g.m, 3));
    EXPECT_EQ(g.m.TargetOption, 0);
}

TEST(Destinations, ABlockadedPlanetIsLeftOut) {
    Game g;
    g.m.Ship.Planet = 3;  // at a blockade the list comes from the blockaded planet's own row
    g.m.Target.Blocked = true;
    g.m.Planets[3] = PlanetRow{{"5", "2", "Beta", "M", "1", "x", "0", "3", "", "", ""}};
    Show_Target(g.m, 3);
    EXPECT_TRUE(g.m.Options[1].Visible);
    g.m.Planets[3] = PlanetRow{{"5", "2", "Beta", "M", "1", "x", "0", "3", "1", "", ""}};
    Show_Target(g.m, 3);
    EXPECT_FALSE(g.m.Options[2].Visible);
}

TEST(Destinations, ChoosingFillsTheTargetInTheRightStates) {
    Game g;
    Show_Target(g.m, 2);
    g.m.Target.Blocked = true;
    ASSERT_TRUE(ChooseTarget(g.m, 2));
    EXPECT_EQ(g.m.TargetOption, 2);
    EXPECT_EQ(g.m.Target.Id, 3);
    EXPECT_EQ(g.m.Target.Dist, 3);
    EXPECT_EQ(g.m.Target.Name, "Beta");
    EXPECT_EQ(g.m.Target.Kind, "M");
    EXPECT_EQ(g.m.Target.Law, 1);
    EXPECT_FALSE(g.m.Target.Gate);
    EXPECT_TRUE(g.m.Target.Blocked);
    EXPECT_TRUE(g.m.Options[2].Selected);
    EXPECT_EQ(g.screen.calls["ShowTargetInfo"], 1);
    EXPECT_EQ(TargetInfoText(g.m), "Name: Beta\r\nDistance: 3\r\n");
    g.m.LangRus = true;
    EXPECT_EQ(TargetInfoText(g.m), "Название: Beta\r\nДистанция: 3\r\n");

    for (int16_t state : {StJump, StMerchant, StCombat, StPopup}) {
        g.m.GameState = state;
        EXPECT_FALSE(ChooseTarget(g.m, 4)) << state;
    }
    g.m.GameState = StInSpace;
    g.m.Ship.GalaxyDrive = true;
    Show_Target(g.m, 2);
    ASSERT_TRUE(ChooseTarget(g.m, 5));
    EXPECT_EQ(g.m.TargetOption, 100);
    EXPECT_EQ(g.m.Target.Id, 3);  // the target stays as it was
    g.m.Ship.Planet = OpenSpaceLine;
    EXPECT_FALSE(ChooseTarget(g.m, 5));
}

TEST(Destinations, TheDiscGrowsAsTheDistanceShrinks) {
    EXPECT_EQ(PlanetDiscSize(0), 500);
    EXPECT_EQ(PlanetDiscSize(1), 300);
    EXPECT_EQ(PlanetDiscSize(2), 100);
    EXPECT_EQ(PlanetDiscSize(3), 10);
    EXPECT_EQ(PlanetDiscSize(6), 10);
}

// The offered buttons as letters: T J B C D S (F) U O.
std::string Letters(const Buttons& b, bool withCracker) {
    std::string shown;
    if (b.Trade) shown += 'T';
    if (b.Start) shown += 'J';
    if (b.Battle) shown += 'B';
    if (b.Cargo2) shown += 'C';
    if (b.Docking) shown += 'D';
    if (b.ServiceS) shown += 'S';
    if (withCracker && b.FuelCrack) shown += 'F';
    if (b.BuyFuel) shown += 'U';
    if (b.Chooser) shown += 'O';
    return shown;
}

TEST(View, ButtonsOfferedInEachState) {
    struct Case {
        int16_t state;
        bool cracker, openSpace, blocked;
        int pirates;
        const char* shown;  // T trade, J jump, B battle, C cargo/2, D docking, S service, F energy->fuel, U buy fuel, O chooser
    } cases[] = {
        {StDock, false, false, false, 0, "TJSUO"},
        {StDock, true, false, false, 0, "TJSUO"},
        {StJump, false, false, false, 0, "J"},
        {StJump, true, false, false, 0, "JF"},
        {StMerchant, true, false, false, 0, "BJF"},
        {StCombat, true, false, false, 2, "BC"},
        {StBlocked, false, false, false, 4, "JUBO"},
        {StInSpace, false, false, false, 0, "JDO"},
        {StInSpace, true, true, false, 0, "JFO"},
        {StInSpace, false, false, true, 0, "JO"},
        {StPopup, true, false, false, 0, ""},
        {StPopup, false, false, false, 1, "B"},  // a battle may open while a question waits
        {StJump, false, false, false, 4, "JB"},
        {3, false, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = c.state;
        g.m.Ship.FuelCracker = c.cracker;
        g.m.Ship.Planet = c.openSpace ? OpenSpaceLine : 2;
        g.m.Target.Blocked = c.blocked;
        g.m.PirateCount = static_cast<int16_t>(c.pirates);
        Buttons b = OfferedButtons(g.m);
        std::string shown = Letters(b, true);
        std::string want = c.shown;
        std::sort(shown.begin(), shown.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want) << "state " << c.state;
        EXPECT_EQ(b.JumpBackground, c.state == StJump) << "state " << c.state;
    }
}

// While a battle is open the main screen offers no jump, docking, trade, service, jettison
// or destination choice; the battle itself stays offered, to bring its window back.
TEST(View, ButtonsOfferedBesideAnOpenBattle) {
    struct Case {
        int16_t state;
        const char* shown;
    } cases[] = {
        {StMerchant, "B"}, {StCombat, "B"}, {StBlocked, "BU"}, {StJump, "B"},
        {StInSpace, "B"},  {StDock, "BU"},  {StPopup, "B"},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = c.state;
        g.m.PirateCount = 2;
        g.m.BattleOpen = true;
        const Buttons b = OfferedButtons(g.m);
        EXPECT_EQ(Letters(b, false), c.shown) << "state " << c.state;
    }
}

TEST(View, DateLineAndStatusBar) {
    Game g;
    EXPECT_EQ(DateLine(g.m), "01h:10d:19w before the star explosion");
    g.m.LangRus = true;
    EXPECT_EQ(DateLine(g.m), "01ч:10д:19н до взрыва звезды");
    g.m.LangRus = false;
    g.m.StarDate = DayNumber(4299, 12, 31);
    g.m.DayHour = 23;
    EXPECT_EQ(DateLine(g.m), "23h:31d:53w Black Hole active");

    auto t = StatusTexts(g.m);
    EXPECT_EQ(t[1], "Dock");
    EXPECT_EQ(t[2], "Status: Clean");
    EXPECT_EQ(t[3], "Frags:  0");
    EXPECT_EQ(t[4], "Level: Harmless");
    EXPECT_EQ(t[5], "Cash:  100 cr");
    g.m.LangRus = true;
    g.m.Ship.LegalStatus = 2;
    g.m.Ship.Cash = -5;
    g.m.GameState = StPopup;
    t = StatusTexts(g.m);
    EXPECT_EQ(t[1], "");  // the panel keeps its text while a popup is open
    EXPECT_EQ(t[2], "Статус: В розыске");
    EXPECT_EQ(t[4], "Ранг: Беззащитный");
    EXPECT_EQ(t[5], "Деньги: -5 cr");
}

TEST(View, ShipAndEncounterTexts) {
    Game g;
    EXPECT_EQ(GaugeText(6, 6), " 6/6");
    EXPECT_EQ(LaserShieldText(g.m), "Standart lasers\r\nStandart shields");
    g.m.Ship.ShieldMax = 8;
    g.m.Ship.Laser = 3;
    EXPECT_EQ(LaserShieldText(g.m), "Military laser\r\nImproved shields");
    g.m.Ship.ShieldMax = 10;
    g.m.LangRus = true;
    EXPECT_EQ(LaserShieldText(g.m), "Военные лазеры\r\nВоенные щиты");

    g.m.LangRus = false;
    g.m.PirateCount = 1;
    g.m.Pirates[1] = {"Manta", 5, true, 3, 1, 1, 300};
    EXPECT_EQ(PirateCaption(g.m, 1), " 1.Manta");
    EXPECT_EQ(PirateShowText(g.m, 1),
              "Level:Average\r\nShield: 5\r\nStandart lasers\r\nECM  Rockets: 1\r\nRoyalty: 300 cr\r\n");
    g.m.Pirates[1].Ecm = false;
    g.m.LangRus = true;
    EXPECT_EQ(PirateShowText(g.m, 1),
              "Ранг:Средний\r\nЩиты: 5\r\nСтандартные лазеры\r\nРакеты: 1\r\nНаграда: 300 cr\r\n");
}

TEST(Popup, HoldsState111AndRestoresTheStateBefore) {
    Game g;
    g.m.GameState = StInSpace;
    g.screen.answers = {true, false};
    EXPECT_TRUE(Popup(g.m, "T", "Т", "text", "текст", 1));
    EXPECT_EQ(g.m.GameState, StInSpace);
    EXPECT_FALSE(Popup(g.m, "T", "Т", "text", "текст"));
    ASSERT_EQ(g.screen.popups.size(), 2u);
    EXPECT_EQ(g.screen.popups[0].size, 1);
    EXPECT_EQ(g.screen.popups[1].size, 0);
    EXPECT_EQ(g.screen.popups[1].title, "T");
    EXPECT_EQ(g.screen.calls["ShowAll"], 4);  // before and after each

    // A battle that ends during the wait leaves the state the game goes on in (an empty roster in
    // a combat state must not come back), and the question reads 111 until its answer; a popup
    // asked inside another leaves it to the outer one. A wait with no such end puts back the
    // state from before.
    struct StateChanger : FakeScreen {
        Module1* m = nullptr;
        int16_t seen = 0, ends = 0, afterTheEnd = 0;
        bool inner = false;
        bool AskPopup(const std::string&, const std::string&, int) override {
            seen = m->GameState;
            if (inner) {
                inner = false;
                Popup(*m, "Inner", "Inner", "i", "i", 1);
                afterTheEnd = m->GameState;
            } else if (ends) {
                BattleEndState(*m, ends);
                afterTheEnd = m->GameState;
            }
            return true;
        }
    } screen;
    screen.m = &g.m;
    g.m.screen = &screen;
    g.m.LangRus = true;
    struct Case {
        int16_t before, ends;
        bool inner;
        int16_t after;
    } cases[] = {{StCombat, StJump, false, StJump},
                 {StMerchant, StDock, false, StDock},
                 {StDock, 0, false, StDock},
                 {StCombat, StJump, true, StJump}};
    for (const Case& c : cases) {
        g.m.GameState = c.before;
        screen.ends = c.ends;
        screen.inner = c.inner;
        screen.afterTheEnd = 0;
        Briefing(g.m, DateLine(g.m));
        EXPECT_EQ(screen.seen, StPopup);
        EXPECT_EQ(screen.afterTheEnd, c.ends ? StPopup : 0) << c.before << " " << c.ends;
        EXPECT_EQ(g.m.GameState, c.after) << c.before << " " << c.ends;
        EXPECT_EQ(g.m.StateAfterPopup, 0);
    }
}

// The briefing quotes the date line it is given, whatever the clock says meanwhile.
TEST(Popup, TheBriefing) {
    Game g;
    g.screen.answers = {true, true};
    Briefing(g.m, "01h:10d:19w before the star explosion");
    EXPECT_EQ(g.screen.popups[0].title, "Briefing");
    EXPECT_EQ(g.screen.popups[0].text, "You");
    EXPECT_EQ(g.screen.popups[0].size, 1);
    g.m.LangRus = true;
    g.m.DayHour = 7;
    Briefing(g.m, "01ч:10д:19н до взрыва звезды");
    EXPECT_EQ(g.screen.popups[1].title, "Ваша миссия");
    const std::string& ru = g.screen.popups[1].text;
    EXPECT_EQ(ru.rfind("Скоро взорвется сверхновая звезда...\r\n", 0), 0u);
    EXPECT_NE(ru.find("Часики тикают. Осталось 01ч:10д:19н до взрыва звезды\r\n\r\nЖелаем успеха!"), std::string::npos);
    EXPECT_NE(ru.find("\r\n\r\nВам нада"), std::string::npos);
}

TEST(Log, TypesOneCharacterATickAndScrolls) {
    Fixture f;
    MessageLog log(f.m);
    EXPECT_FALSE(log.Tick());
    EXPECT_FALSE(log.Waiting());
    log.Queue("ab", "аб", ClrGreen);
    log.Queue("c");
    EXPECT_TRUE(log.Waiting());
    EXPECT_TRUE(log.Tick());
    EXPECT_EQ(log.Line(0), "a|");
    EXPECT_EQ(log.LineColor(0), ClrGreen);
    log.Tick();  // the line is complete: it moves up in the colour it was typed in
    EXPECT_EQ(log.Line(1), "ab");
    EXPECT_EQ(log.LineColor(1), ClrGreen);
    EXPECT_EQ(log.Line(0), "|");
    EXPECT_EQ(log.LineColor(0), ClrWhite);
    EXPECT_TRUE(log.Waiting());  // "c" still waits
    log.Tick();
    EXPECT_EQ(log.Line(2), "ab");
    EXPECT_EQ(log.Line(1), "c");
    EXPECT_EQ(log.Line(0), "|");
    EXPECT_FALSE(log.Waiting());  // the typist may sleep: a tick now changes nothing
    EXPECT_FALSE(log.Tick());
    EXPECT_EQ(log.Line(0), "|");

    // Russian is typed by characters, not bytes.
    f.m.LangRus = true;
    log.Queue("xy", "жё");
    log.Tick();
    EXPECT_EQ(log.Line(0), "ж|");
    log.Queue("only English");
    log.Tick();
    EXPECT_EQ(log.Line(1), "жё");
    EXPECT_EQ(log.Slot(1), "only English");
}

TEST(Log, AFullQueueReplacesTheLastWaitingLine) {
    Fixture f;
    MessageLog log(f.m);
    for (int i = 1; i <= 9; ++i) log.Queue(std::to_string(i), "", static_cast<uint32_t>(i));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(log.Slot(k), std::to_string(k));
    EXPECT_EQ(log.Slot(7), "9");
    EXPECT_EQ(f.m.LogColor[7], 9u);

    // An empty text leaves its slot free, with its colour set.
    Fixture g;
    MessageLog empty(g.m);
    empty.Queue("", "", ClrRed);
    EXPECT_EQ(g.m.LogColor[1], ClrRed);
    EXPECT_FALSE(empty.Waiting());
    empty.Queue("next");
    EXPECT_EQ(empty.Slot(1), "next");
    EXPECT_EQ(ShownColor(0), ClrWhite);
}

TEST(Prices, RangesGapsAndBans) {
    struct Case {
        int law;
        float dice;  // every draw
        bool contrabandTraded[11];
    } cases[] = {
        {3, 0.9f, {false, true, true, true, true, true, true, true, true, true, true}},
        {2, 0.9f, {false, true, true, true, true, true, true, true, true, false, false}},
        {1, 0.9f, {false, true, true, true, true, true, true, false, false, false, false}},
        {3, 0.0f, {false, true, true, true, true, true, true, true, false, false, false}},  // the gaps
    };
    for (const Case& c : cases) {
        Game g;
        g.m.CurPlanet.Law = static_cast<int16_t>(c.law);
        for (int i = 0; i < 90; ++i) g.dice.Add(c.dice);
        Price(g.m);
        EXPECT_EQ(g.dice.Left(), 0u);  // ten goods: three spreads and six dice each
        for (int i = 1; i <= 10; ++i)
            for (int k = 1; k <= 3; ++k) {
                const int p = g.m.Prices[i][k];
                if (c.contrabandTraded[i]) {
                    EXPECT_GE(p, 10) << "law " << c.law << " goods " << i;
                    EXPECT_LE(p, 80);
                    EXPECT_EQ(p % 10, 0);
                } else {
                    EXPECT_EQ(p, 0) << "law " << c.law << " goods " << i << " kind " << k;
                }
            }
    }
    // The extremes of a code: goods 10 at "A" is 70 or 80, goods 4 at "P" spans 10..80.
    Game lo, hi;
    lo.m.CurPlanet.Law = hi.m.CurPlanet.Law = 3;
    for (int i = 0; i < 90; ++i) {
        lo.dice.Add(i % 9 < 3 ? 0.0f : 0.9f);
        hi.dice.Add(0.99f);
    }
    Price(lo.m);
    Price(hi.m);
    EXPECT_EQ(lo.m.Prices[4][1], 10);
    EXPECT_EQ(hi.m.Prices[4][1], 80);
    EXPECT_EQ(lo.m.Prices[10][3], 70);
    EXPECT_EQ(hi.m.Prices[10][3], 80);

    // The gap dice (goods 8 and 9) come before the dice of goods 10, three of each a goods.
    Game order;
    order.m.CurPlanet.Law = 3;
    for (int i = 1; i <= 10; ++i) {
        for (int k = 0; k < 3; ++k) order.dice.Add(0.5f);  // the spreads
        const bool gapHere = i == 8;
        const bool tenHere = i == 10;
        order.dice.Add(gapHere ? 0.0f : 0.99f);  // step 2, kind 1
        order.dice.Add(0.99f);
        order.dice.Add(0.99f);
        order.dice.Add(tenHere ? 0.0f : 0.99f);  // step 3, kind 1
        order.dice.Add(0.99f);
        order.dice.Add(0.99f);
    }
    Price(order.m);
    EXPECT_EQ(order.m.Prices[8][1], 0);
    EXPECT_NE(order.m.Prices[8][2], 0);
    EXPECT_EQ(order.m.Prices[10][1], 0);
    EXPECT_NE(order.m.Prices[10][2], 0);

    Game space;
    space.m.Ship.Planet = OpenSpaceLine;
    space.m.Prices[1][1] = 33;
    Price(space.m);
    EXPECT_EQ(space.m.Prices[1][1], 33);
}
