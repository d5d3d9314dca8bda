#include <gtest/gtest.h>

#include "game.h"
#include "main/customs.h"
#include "main/jump.h"
#include "main/view.h"
#include "state/clock.h"

using namespace zv;
using namespace zv::test;

// A start press at distance 1 flies the single step at once and arrives: no flight roll.
TEST(Jump, DistanceOneArrivesInOnePress) {
    Game g;
    g.Choose(2);  // Beta, one step
    g.m.Ship.CargoDist = {0, 4, 4, 4};
    g.dice.Face(5, 9);  // the hunters' die
    g.PriceRoll();
    g.Mark();
    CMD_Start_Click(g.m);

    EXPECT_EQ(g.Lines(), (Lines{"Distance:  1", "Jump to Beta", "Jump complete"}));
    EXPECT_EQ(g.screen.log[2].clr, ClrGreen);
    EXPECT_EQ(g.screen.log[1].mmr, "Прыжок до Beta");
    EXPECT_EQ(g.m.GameState, StInSpace);
    EXPECT_EQ(g.m.Ship.Planet, Beta);
    EXPECT_EQ(g.m.CurPlanet.Id, Beta);
    EXPECT_EQ(g.m.Ship.Fuel, 5);
    EXPECT_EQ(g.Hours(), 6);
    EXPECT_EQ(g.m.Ship.CargoDist, (std::array<int16_t, 4>{0, 11, 11, 11}));
    EXPECT_EQ(g.m.TargetOption, 0);        // the destinations from Beta wait to be chosen
    EXPECT_TRUE(g.m.Options[1].Visible);   // Alpha
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Distance 3: the start press flies the first step, each further press one more.
TEST(Jump, DistanceThreePressByPress) {
    Game g;
    g.Choose(3);  // Gamma, law level 3: a 4 or 5 brings nothing there
    struct Press {
        std::vector<int> flight;  // the flight roll, none at arrival
        int16_t dist, fuel;
        long hours;
        Lines lines;
        int16_t state;
    } presses[] = {
        {{4}, 2, 5, 9, {"Distance:  3", "Jump to Gamma", "Distance:  2"}, StJump},
        {{5}, 1, 4, 9, {"Distance:  1"}, StJump},
        {{}, 0, 3, 6, {"Jump complete"}, StInSpace},
    };
    g.dice.Face(1, 9);  // the hunters' die: a clean record draws no hunter
    for (const Press& p : presses) {
        for (int r : p.flight) g.dice.Face(r, 6);
        if (p.flight.empty()) g.PriceRoll();
        size_t from = g.screen.log.size();
        g.Mark();
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.m.Target.Dist, p.dist);
        EXPECT_EQ(g.m.Ship.Fuel, p.fuel);
        EXPECT_EQ(g.Hours(), p.hours);
        EXPECT_EQ(g.Lines(from), p.lines);
        EXPECT_EQ(g.m.GameState, p.state);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    EXPECT_EQ(g.m.CurPlanet.Law, 3);
}

// The flight roll by law level; with a battle open an encounter only rolls its own die.
TEST(Jump, FlyStepByLawLevel) {
    enum Ev { Nothing, Asteroid, Salvage, Encounter };
    struct Case {
        int law, r;
        Ev ev;
    } cases[] = {
        {1, 1, Asteroid}, {2, 1, Asteroid}, {3, 1, Asteroid}, {1, 2, Salvage},   {3, 2, Salvage},
        {1, 3, Nothing},  {2, 3, Nothing},  {3, 3, Salvage},  {1, 4, Encounter}, {1, 5, Encounter},
        {2, 4, Nothing},  {3, 5, Nothing},  {2, 6, Encounter}, {3, 6, Encounter}, {0, 6, Nothing},
        {4, 1, Nothing},
    };
    for (const Case& c : cases) {
        Game g;
        g.UnderWay(Gamma, 2);
        g.m.Target.Law = static_cast<int16_t>(c.law);
        g.m.BattleOpen = true;
        g.dice.Face(c.r, 6);
        if (c.ev == Encounter) g.dice.Face(1, c.law == 1 ? 5 : 3);
        g.Mark();
        FlyStep(g.m);
        Lines want;
        if (c.ev == Asteroid) want = {"Asteroid", "No Scoops"};
        if (c.ev == Salvage) want = {"Salvage.No tracktor scoops"};
        EXPECT_EQ(g.Lines(), want) << c.law << " " << c.r;
        EXPECT_EQ(g.Hours(), 3) << c.law << " " << c.r;
        EXPECT_EQ(g.dice.Left(), 0u) << c.law << " " << c.r;
    }
}

// An empty tank waits for help (24 hours, a 6 brings a unit) or cracks a unit (6 hours and a
// flight roll); the jump stands still, and the next press with fuel goes on.
TEST(Jump, EmptyTankBothWays) {
    struct Case {
        bool cracker;
        int die;  // the help die, or the flight roll after cracking
        int16_t fuel;
        long hours;
        Lines lines;
        uint32_t clr;
    } cases[] = {
        {false, 5, 0, 24, {"No fuel! Wait help"}, ClrRed},
        {false, 6, 1, 24, {"No fuel! Wait help", "Fuel +1"}, ClrRed},
        {true, 3, 1, 9, {"No fuel! Fuel cracking +1"}, ClrYellow},
    };
    for (const Case& c : cases) {
        Game g;
        g.UnderWay(Beta, 2);
        g.m.Ship.Fuel = 0;
        g.m.Ship.FuelCracker = c.cracker;
        g.dice.Face(c.die, 6);
        g.Mark();
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.Lines(), c.lines);
        EXPECT_EQ(g.screen.log[0].clr, c.clr);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuel);
        EXPECT_EQ(g.Hours(), c.hours);
        EXPECT_EQ(g.m.Target.Dist, 2);
        EXPECT_EQ(g.m.GameState, StJump);
        EXPECT_EQ(g.dice.Left(), 0u);
        if (c.fuel == 0) continue;
        g.dice.Face(3, 6);  // the next press steps on, law level 2: nothing happens
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.m.Target.Dist, 1);
        EXPECT_EQ(g.m.Ship.Fuel, 0);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// Cracking fuel rolls a flight event in any state, so pirates can come even at the dock.
TEST(Jump, FuelCrackingAtTheDockStillRollsAnEvent) {
    Game g;
    g.Choose(2);
    g.m.Target.Law = 1;
    g.m.Ship.Fuel = 0;
    g.m.Ship.FuelCracker = true;
    g.dice.Face(6, 6);   // the flight roll: an encounter
    g.dice.Face(1, 5);   // law level 1, rank 1, die 1: two pirates
    g.dice.Face(1, 14);
    g.dice.Face(2, 14);
    CMD_Start_Click(g.m);
    EXPECT_EQ(g.m.GameState, StCombat);
    EXPECT_EQ(g.m.PirateCount, 2);
    EXPECT_EQ(g.m.Ship.Planet, Alpha);
    EXPECT_EQ(g.m.Ship.Fuel, 1);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Arrival pays an escort's 300 cr once and adds 10 to every haul counter.
TEST(Jump, ArrivalWithAndWithoutEscort) {
    Game g;
    g.m.Convoy = true;
    g.m.Ship.Cash = 100;
    g.m.Ship.CargoDist = {0, 6, 6, 6};
    for (int pass = 0; pass < 2; ++pass) {
        g.UnderWay(Beta, 1);
        g.m.Target.Blocked = true;
        g.PriceRoll();
        size_t from = g.screen.log.size();
        CMD_Start_Click(g.m);
        Lines want = {"Jump complete"};
        if (pass == 0) want.push_back("Reward for accompanying: 300 Cr");
        EXPECT_EQ(g.Lines(from), want);
        EXPECT_EQ(g.m.Ship.Cash, 400);
        EXPECT_FALSE(g.m.Convoy);
        EXPECT_FALSE(g.m.Target.Blocked);
        EXPECT_EQ(g.m.GameState, StInSpace);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    EXPECT_EQ(g.m.Ship.CargoDist, (std::array<int16_t, 4>{0, 26, 26, 26}));
    EXPECT_EQ(g.screen.log[1].clr, ClrGreen);
}

// At the ends of their 16 bits neither the route nor the haul counters wrap: a route of -32768
// arrives at the first step, as every route of 0 or less does, and a counter near the top stops
// there on arrival instead of turning negative.
TEST(Jump, SixteenBitEndsNeverWrap) {
    const struct {
        int16_t dist, distAfter, haul, haulAfter;
    } cases[] = {
        {0, -1, 6, 16},
        {-5, -6, 32757, 32767},
        {INT16_MIN, INT16_MIN, 32760, 32767},
        {1, 0, INT16_MAX, INT16_MAX},
        {1, 0, INT16_MIN, INT16_MIN + 10},
    };
    for (const auto& c : cases) {
        Game g;
        g.UnderWay(Beta, c.dist);
        g.m.Ship.CargoDist = {0, c.haul, c.haul, c.haul};
        g.PriceRoll();
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.m.GameState, StInSpace) << c.dist;
        EXPECT_EQ(g.m.Target.Dist, c.distAfter) << c.dist;
        EXPECT_EQ(g.m.Ship.CargoDist, (std::array<int16_t, 4>{0, c.haulAfter, c.haulAfter, c.haulAfter})) << c.haul;
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// Arrival in open space rolls no prices and lists no destination.
TEST(Jump, ArrivalInOpenSpace) {
    Game g;
    g.UnderWay(OpenSpaceLine, 1);
    g.m.Target.Law = 2;
    CMD_Start_Click(g.m);
    EXPECT_EQ(g.m.GameState, StInSpace);
    EXPECT_EQ(g.m.CurPlanet.Id, Alpha);  // the planet left stays the current one
    EXPECT_FALSE(g.m.Options[1].Visible);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Open space lists no destination and a sector jump arrives there with the tank dry: a press
// of a ship at rest there short of a sector jump's fuel makes a unit or waits for help, as on an
// empty tank, so that the ship is not stranded with the clock stopped; with no flight under way,
// cracking rolls no flight event. With the fuel for the map's jump, held at a blockade there, and
// anywhere else without a destination, the press only asks for one and takes no time.
TEST(Jump, InOpenSpaceShortOfASectorJumpThePressMakesFuelOrWaits) {
    struct Case {
        int16_t planet, fuel;
        bool cracker;
        std::vector<int> dice;  // the help die
        int16_t fuelAfter;
        long hours;
        Lines lines;
        int16_t state = StInSpace;
    } cases[] = {
        {OpenSpaceLine, 0, false, {6}, 1, 24, {"No fuel! Wait help", "Fuel +1"}},
        {OpenSpaceLine, 3, false, {2}, 3, 24, {"No fuel! Wait help"}},
        {OpenSpaceLine, 5, true, {}, 6, 6, {"No fuel! Fuel cracking +1"}},
        {OpenSpaceLine, 6, false, {}, 6, 0, {"Choose destination! "}},
        {Beta, 0, false, {}, 0, 0, {"Choose destination! "}},
        {OpenSpaceLine, 0, false, {}, 0, 0, {"Choose destination! "}, StBlocked},
        {OpenSpaceLine, 3, true, {}, 3, 0, {"Choose destination! "}, StBlocked},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = c.state;
        g.m.Ship.Planet = c.planet;
        g.m.TargetOption = 0;
        g.m.Ship.Fuel = c.fuel;
        g.m.Ship.FuelCracker = c.cracker;
        for (int d : c.dice) g.dice.Face(d, 6);
        g.Mark();
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.Lines(), c.lines) << c.planet << " " << c.fuel;
        EXPECT_EQ(g.m.Ship.Fuel, c.fuelAfter) << c.planet << " " << c.fuel;
        EXPECT_EQ(g.Hours(), c.hours) << c.planet << " " << c.fuel;
        EXPECT_EQ(g.m.GameState, c.state);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// Every press refills the shield and clears the opponents before any check; the checks
// come in the order destination, drive, the win, the tank. The other galaxy wins in every
// state, under way too: chosen at a blockade in the escape sector, it wins at the first press
// after the fight there.
TEST(Jump, ChecksAndTheWin) {
    struct Case {
        int16_t option;
        bool drive;
        int16_t fuel, state;
        bool won;
        Lines lines;
    } cases[] = {
        {0, false, 6, StDock, false, {"Choose destination! "}},
        {100, false, 6, StDock, false, {"Jump drive is broken! "}},
        {2, false, 6, StInSpace, false, {"Jump drive is broken! "}},
        {100, true, 6, StDock, true, {}},
        {100, true, 0, StInSpace, true, {}},
        {100, true, 6, StBlocked, true, {}},
        {100, true, 6, StJump, true, {}},
        {100, true, 0, StMerchant, true, {}},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = c.state;
        g.m.TargetOption = c.option;
        g.m.Ship.JumpDriveOk = c.drive;
        g.m.Ship.Fuel = c.fuel;
        g.m.Ship.Shield = 2;
        g.m.PirateCount = 3;
        g.screen.answers = {true};
        if (c.won) {
            EXPECT_THROW(CMD_Start_Click(g.m), GameEnded);
            ASSERT_EQ(g.screen.popups.size(), 1u);
            EXPECT_EQ(g.screen.popups[0].title, "Congratulation!");
            EXPECT_EQ(g.screen.popups[0].text, "You win!");
            EXPECT_EQ(g.screen.popups[0].size, 1);
        } else {
            CMD_Start_Click(g.m);
            EXPECT_TRUE(g.screen.popups.empty());
            EXPECT_EQ(g.m.GameState, c.state);
        }
        EXPECT_EQ(g.Lines(), c.lines);
        EXPECT_EQ(g.m.Ship.Shield, 6);
        EXPECT_EQ(g.m.PirateCount, 0);
        EXPECT_EQ(g.screen.calls["HideMarket"], 1);
        EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuel);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    Game g;
    g.m.LangRus = true;
    g.m.TargetOption = 100;
    g.screen.answers = {true};
    EXPECT_THROW(CMD_Start_Click(g.m), GameEnded);
    EXPECT_EQ(g.screen.popups[0].title, "Успех!");
    EXPECT_EQ(g.screen.popups[0].text, "Поздравляю Вас!\r\nВы улетели в другую галактику и спаслись!");
}

// Under way a press steps on towards Target with no choice or a planet chosen (the other
// galaxy wins instead), and a step that reaches or passes the destination arrives.
TEST(Jump, UnderWayThePressAlwaysStepsOn) {
    struct Case {
        int16_t state, option, dist;
    } cases[] = {
        {StJump, 0, 2}, {StMerchant, 0, 2}, {StMerchant, 1, 2}, {StJump, 0, 0}, {StJump, 3, -2},
    };
    for (const Case& c : cases) {
        Game g;
        g.UnderWay(Beta, c.dist, c.state);
        g.m.TargetOption = c.option;
        const bool arrives = c.dist <= 1;
        if (arrives)
            g.PriceRoll();
        else
            g.dice.Face(3, 6);  // law level 2: nothing
        CMD_Start_Click(g.m);
        EXPECT_TRUE(g.screen.popups.empty());
        EXPECT_EQ(g.m.Ship.Fuel, 5);
        EXPECT_EQ(g.m.GameState, arrives ? int16_t{StInSpace} : c.state) << c.state << " " << c.option << " " << c.dist;
        EXPECT_EQ(g.m.Target.Dist, c.dist - 1);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// A blockade refused at law level 2 clears the choice; a battle ended by a paid retreat then
// leaves state 2. The next press still reaches the planet, and docking is offered there.
TEST(Jump, ARetreatAfterABlockadeDoesNotStrandTheShip) {
    Game g;
    g.UnderWay(Beta, 2);
    g.m.CurPlanet.Law = 2;
    for (int i = 0; i < 4; ++i) g.dice.Face(1, 8);
    g.screen.answers = {false};
    Block(g.m);
    ASSERT_EQ(g.m.GameState, StBlocked);
    ASSERT_EQ(g.m.TargetOption, 0);

    g.m.GameState = StJump;  // the battle's end after a paid retreat
    g.m.PirateCount = 0;
    g.dice.Face(3, 6);
    CMD_Start_Click(g.m);
    EXPECT_EQ(g.m.Target.Dist, 1);
    g.PriceRoll();
    CMD_Start_Click(g.m);
    EXPECT_EQ(g.m.GameState, StInSpace);
    EXPECT_EQ(g.m.Ship.Planet, Beta);
    EXPECT_FALSE(g.m.Target.Blocked);
    EXPECT_TRUE(OfferedButtons(g.m).Docking);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Hunters that attack at the start take the first step's place.
TEST(Jump, HuntersAttackingAtTheStartStopTheFirstStep) {
    Game g;
    g.Choose(3);
    g.m.Ship.LegalStatus = 2;
    g.m.HunterTrack = {0, 19, 0, 0, 0};
    g.dice.Face(6, 6);  // hunter 1 closes in: 21
    g.dice.Face(9, 9);  // no new hunter
    g.dice.Face(2, 4);  // the attacker's ship
    g.Mark();
    CMD_Start_Click(g.m);
    EXPECT_EQ(g.m.GameState, StCombat);
    EXPECT_EQ(g.m.PirateCount, 1);
    EXPECT_EQ(g.m.Target.Dist, 3);
    EXPECT_EQ(g.m.Ship.Fuel, 6);
    EXPECT_EQ(g.Hours(), 0);
    EXPECT_EQ(g.m.Ship.Planet, Gamma);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// The sector map's button, offered in every state, asks the screen for the map and does
// nothing else: no time, no dice, no line, no other redraw.
TEST(Jump, SectorMapButtonAsksTheScreenForTheMap) {
    for (int16_t state : {StDock, StJump, StMerchant, StCombat, StBlocked, StInSpace, StPopup}) {
        Game g;
        g.m.GameState = state;
        g.screen.calls.clear();
        g.Mark();
        CmdJumpSector_Click(g.m);
        EXPECT_EQ(g.screen.calls, (std::map<std::string, int>{{"ShowSectorMap", 1}})) << state;
        EXPECT_TRUE(g.screen.log.empty()) << state;
        EXPECT_EQ(g.m.GameState, state);
        EXPECT_EQ(g.Hours(), 0) << state;
    }
}

// Arrival loads the planet reached before it rolls the prices, so that the new planet's law
// level decides what is banned: Alpha (law 1) bans goods 7 to 10, Beta (law 2) only 9 and 10.
TEST(Jump, ArrivalRollsThePricesOfThePlanetReached) {
    struct Case {
        int16_t from, to;
        bool goods7, goods9;
    } cases[] = {{Alpha, Beta, true, false}, {Beta, Alpha, false, false}, {Alpha, Gamma, true, true}};
    for (const Case& c : cases) {
        Game g;
        g.m.Ship.Planet = c.from;
        LoadCurPlanet(g.m);
        g.UnderWay(c.to, 1);
        g.PriceRoll();
        CMD_Start_Click(g.m);
        ASSERT_EQ(g.m.CurPlanet.Id, c.to);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(g.m.Prices[7][k] != 0, c.goods7) << c.from << "->" << c.to << " kind " << k;
            EXPECT_EQ(g.m.Prices[9][k] != 0, c.goods9) << c.from << "->" << c.to << " kind " << k;
        }
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// A flight roll throws its die before its hours pass: on the day the star explodes, the
// explosion's dice come after the flight's.
TEST(Jump, TheFlightDieComesBeforeItsHours) {
    Game g;
    g.UnderWay(Beta, 2);  // law level 2
    g.m.StarDate = Deadline;
    g.m.DayHour = 2;      // three hours roll the calendar past 1 January
    g.dice.Face(1, 6);    // the flight: an asteroid
    g.dice.Face(2, 2);    // the hole's corner: 9, 9
    g.dice.Face(2, 2);
    g.dice.Face(1, 2);    // the escape sector: 1, 1
    g.dice.Face(1, 2);
    FlyStep(g.m);
    EXPECT_EQ(g.Lines(), (Lines{"Ths star exploded!", "You need to find and buy an ", "intergalactic engine!",
                                "Asteroid", "No Scoops"}));
    EXPECT_EQ(g.m.HoleX, 9);
    EXPECT_EQ(g.m.HoleY, 9);
    EXPECT_EQ(g.m.ExitX, 1);
    EXPECT_EQ(g.m.ExitY, 1);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// A Jump press beside an open battle (the sector map's jump, a key) returns at once: the
// opponents stay counted, the ship does not move, no die is rolled and no time passes.
TEST(Jump, APressBesideAnOpenBattleDoesNothing) {
    for (int16_t state : {StMerchant, StBlocked, StJump}) {
        Game g;
        g.UnderWay(Gamma, 3, state);
        g.m.PirateCount = 2;
        g.m.Ship.Shield = 3;
        g.m.BattleOpen = true;
        g.Mark();
        CMD_Start_Click(g.m);
        EXPECT_EQ(g.m.PirateCount, 2) << state;
        EXPECT_EQ(g.m.Target.Dist, 3) << state;
        EXPECT_EQ(g.m.GameState, state);
        EXPECT_EQ(g.m.Ship.Shield, 3) << state;
        EXPECT_EQ(g.Hours(), 0) << state;
        EXPECT_TRUE(g.screen.log.empty()) << state;
        EXPECT_EQ(g.screen.calls["HideMarket"], 0) << state;
    }
}
