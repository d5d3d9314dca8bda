/*
 * Tests the encounter rules: the table that picks what a flight meets from the target's law level,
 * the ship's rank and one die, and the routines that set up each encounter (`Pirate`, `Torg`,
 * `ConvoyTorg`, `Block`) together with the Cargo/2 and Battle buttons. Each test builds a fresh
 * `Game`, scripts every die face with `g.dice.Face(face, sides)` and every yes/no answer through
 * `g.screen.answers`, and then calls the routine. It then checks the game state, the rosters, the
 * log lines and the time passed. `g.dice.Left()` and an empty answer queue afterwards prove that
 * the code used exactly the dice and answers the test expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game.h"
#include "main/customs.h"
#include "main/encounters.h"
#include "main/hunters.h"
#include "state/catalogue.h"

using namespace zv;
using namespace zv::test;

// The encounter die comes first, then the dice of what it brings. Each case scripts exactly
// the dice and answers its cell needs, so a wrong cell shows as a wrong die count.
TEST(Encounters, TableCells) {
    // `law`, `rank` and `die` pick one table cell. `what` and `n` are the encounter and the ship
    // count expected there. `thenCustoms` marks cells after which a customs check rolls its own
    // die.
    struct Case {
        int law, rank, die;
        Meet what;
        int n;
        bool thenCustoms;
    } cases[] = {
        {1, 1, 1, Meet::Pirates, 2, false},  {1, 1, 2, Meet::Merchant, 2, false}, {1, 1, 3, Meet::Merchant, 2, false},
        {1, 1, 4, Meet::Escort, 0, false},   {1, 1, 5, Meet::Escort, 0, false},   {1, 2, 1, Meet::Pirates, 3, false},
        {1, 2, 3, Meet::Pirates, 2, false},  {1, 2, 5, Meet::Pirates, 1, false},  {1, 3, 1, Meet::Merchant, 4, false},
        {1, 3, 4, Meet::Pirates, 2, false},  {1, 4, 3, Meet::Pirates, 4, false},  {1, 4, 4, Meet::Merchant, 3, false},
        {1, 5, 5, Meet::Pirates, 3, false},  {1, 6, 1, Meet::Pirates, 4, false},  {1, 6, 5, Meet::Pirates, 4, false},
        {2, 1, 1, Meet::Pirates, 1, false},  {2, 1, 3, Meet::Merchant, 1, false}, {2, 2, 1, Meet::Merchant, 1, false},
        {2, 2, 2, Meet::Pirates, 2, false},  {2, 3, 3, Meet::Merchant, 2, false}, {2, 4, 2, Meet::Pirates, 3, false},
        {2, 4, 3, Meet::Merchant, 3, false}, {2, 5, 1, Meet::Customs, 0, true},   {2, 5, 2, Meet::Pirates, 4, true},
        {2, 5, 3, Meet::Merchant, 3, true},  {2, 6, 1, Meet::Blockade, 0, false}, {2, 6, 2, Meet::Customs, 0, false},
        {2, 6, 3, Meet::Pirates, 4, false},  {3, 2, 1, Meet::Merchant, 1, false}, {3, 2, 2, Meet::Pirates, 1, false},
        {3, 4, 3, Meet::Merchant, 2, false}, {3, 5, 1, Meet::Pirates, 2, true},   {3, 5, 3, Meet::Merchant, 2, true},
        {3, 6, 1, Meet::Blockade, 0, false}, {3, 6, 2, Meet::Customs, 0, false},  {3, 6, 3, Meet::Pirates, 3, false},
    };
    // A new `Game` per case keeps state, dice and log from leaking between cells.
    for (const Case& c : cases) {
        Game g;
        g.UnderWay(Beta, 2);
        g.m.Target.Law = static_cast<int16_t>(c.law);
        g.m.CurPlanet.Law = 2;  // customs and blockades follow the planet left
        g.m.Ship.Rank = static_cast<int16_t>(c.rank);
        g.m.Ship.Cash = 0;
        // The law 1 table has five columns and the law 2 and 3 tables have three, so the encounter
        // die has 5 or 3 sides.
        g.dice.Face(c.die, c.law == 1 ? 5 : 3);
        switch (c.what) {
        case Meet::Pirates:
            // Each pirate takes one 14-sided die for its type; face 1 is scripted for every ship.
            for (int i = 0; i < c.n; ++i) g.dice.Face(1, 14);
            break;
        case Meet::Merchant:
            // A merchant cell first rolls the attacking pirates, then one 4-sided die for the
            // merchant itself.
            for (int i = 0; i < c.n; ++i) g.dice.Face(1, 14);
            g.dice.Face(1, 4);
            break;
        case Meet::Escort:
            // The escort offer consumes exactly one answer; `false` declines it.
            g.screen.answers = {false};
            break;
        case Meet::Customs:
            g.dice.Face(6, 6);  // the patrol lets the ship pass
            break;
        case Meet::Blockade:
            // The blockade rolls four 8-sided dice before its question.
            for (int i = 0; i < 4; ++i) g.dice.Face(1, 8);
            g.screen.answers = {false};  // refused at law level 2: the ship waits
            break;
        case Meet::None:
            break;
        }
        // At the cells that `CustomsFollow` marks (law 2 or 3, rank 5), a 6 on the customs die
        // lets the ship pass after the first encounter.
        if (c.thenCustoms) g.dice.Face(6, 6);
        Encounters(g.m);

        const std::string where = std::to_string(c.law) + "/" + std::to_string(c.rank) + "/" + std::to_string(c.die);
        // Any die left over, or a die missing, means the code read a different cell than the one
        // scripted.
        EXPECT_EQ(g.dice.Left(), 0u) << where;
        EXPECT_TRUE(g.screen.answers.empty()) << where;
        // The array is indexed by the `Meet` value as an int, so its order must follow the enum.
        // Pirates end in StCombat, a merchant in StMerchant, a blockade in StBlocked, and the
        // other cells stay in StJump.
        const int16_t state[] = {StJump, StCombat, StMerchant, StJump, StJump, StBlocked};
        EXPECT_EQ(g.m.GameState, state[static_cast<int>(c.what)]) << where;
        if (c.what == Meet::Pirates || c.what == Meet::Merchant) {
            // For a merchant cell, `PirateCount` counts the attackers.
            EXPECT_EQ(g.m.PirateCount, c.n) << where;
        }
        if (c.what == Meet::Escort) {
            EXPECT_EQ(g.screen.popups.at(0).title, "Convoy") << where;
        }
        if (c.what == Meet::Customs) {
            EXPECT_TRUE(g.screen.log.empty()) << where;
        }
    }
}

// Laws 0, 4 and -1 have no table, so the flight meets nothing, logs nothing and stays in StJump.
TEST(Encounters, LawLevelOutsideTheTablesBringsNothing) {
    for (int law : {0, 4, -1}) {
        Game g;
        g.UnderWay(Beta, 2);
        g.m.Target.Law = static_cast<int16_t>(law);
        g.m.Ship.Rank = 5;
        Encounters(g.m);
        EXPECT_TRUE(g.screen.log.empty());
        EXPECT_EQ(g.m.GameState, StJump);
    }
    // Rank 7 lies past the six rows of every table.
    EXPECT_EQ(EncounterAt(2, 7, 1).what, Meet::None);
    // Die 6 lies past the five columns of the law 1 table.
    EXPECT_EQ(EncounterAt(1, 1, 6).what, Meet::None);
}

// Pirates enter with shield 1; an escorted merchant joins with shield 2 and a royalty of 300.
TEST(Encounters, PirateAttack) {
    for (bool convoy : {false, true}) {
        Game g;
        g.UnderWay(Beta, 2);
        g.m.Convoy = convoy;
        g.m.AlliesCount = 1;  // a merchant left from an earlier encounter
        g.m.Allies[1] = ShipTypes[10];
        // Face 7 of 14 is a Stingray and face 14 is a Manta, as the expected lines show.
        g.dice.Face(7, 14);  // Stingray, shield 6 in the catalogue
        g.dice.Face(14, 14);
        if (convoy) g.dice.Face(1, 4);  // Guppy
        Pirate(g.m, 2);
        EXPECT_EQ(g.m.GameState, StCombat);
        EXPECT_EQ(g.m.PirateCount, 2);
        EXPECT_EQ(g.m.Pirates[1].Name, "Stingray");
        // `Pirate` overrides the shield with 1 on its copy of the row, while the catalogue still
        // holds 6 for the same row.
        EXPECT_EQ(g.m.Pirates[1].Shield, 1);
        EXPECT_EQ(g.m.Pirates[1].Royalty, 600);
        EXPECT_EQ(g.m.Pirates[2].Shield, 1);
        EXPECT_EQ(PirateTypes[7].Shield, 6);  // the catalogue row stays as it was
        // The ally roster is rebuilt. With no convoy the leftover merchant is dropped, leaving 0;
        // with a convoy the Guppy takes slot 1, leaving 1.
        EXPECT_EQ(g.m.AlliesCount, convoy ? 1 : 0);
        Lines want = {"Pirate attack!", "Stingray", "Manta"};
        if (convoy) {
            want.push_back("Guppy");
            EXPECT_EQ(g.m.Allies[1].Shield, 2);
            EXPECT_EQ(g.m.Allies[1].Royalty, 300);
            EXPECT_EQ(g.screen.log.back().clr, ClrGreen);
        }
        EXPECT_EQ(g.Lines(), want);
        // Entry 0 is the header; entry 1, the first pirate's name, is red.
        EXPECT_EQ(g.screen.log[1].clr, ClrRed);
        EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// A merchant under attack keeps its own shield and pays 100 a pirate plus 100.
TEST(Encounters, MerchantUnderAttack) {
    Game g;
    g.UnderWay(Beta, 2);
    // Four attackers, each a Stingray from face 7 of 14.
    for (int i = 0; i < 4; ++i) g.dice.Face(7, 14);
    g.dice.Face(4, 4);  // Stingray merchant
    Torg(g.m, 4);
    EXPECT_EQ(g.m.GameState, StMerchant);
    EXPECT_EQ(g.m.PirateCount, 4);
    // Under `Torg` the pirates keep the catalogue shield of 6, unlike the 1 that `Pirate` gives.
    EXPECT_EQ(g.m.Pirates[4].Shield, 6);
    EXPECT_EQ(g.m.AlliesCount, 1);
    // The royalty for four pirates is 4 × 100 + 100 = 500.
    EXPECT_EQ(g.m.Allies[1].Royalty, 500);
    EXPECT_EQ(g.m.Allies[1].Shield, 6);
    EXPECT_EQ(g.Lines().front(), "Attack on a merchant!");
    EXPECT_EQ(g.screen.log.back().mm, "Stingray");
    EXPECT_EQ(g.screen.log.back().clr, ClrGreen);
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(Encounters, EscortOffer) {
    // `lines` is the log size after the offer. Only an accepted offer logs a line. A refusal never
    // clears a convoy already taken, as the last case shows.
    struct Case {
        bool before, answer, after;
        size_t lines;
    } cases[] = {{false, false, false, 0}, {false, true, true, 1}, {true, true, true, 1}, {true, false, true, 0}};
    for (const Case& c : cases) {
        Game g;
        g.UnderWay(Beta, 2);
        g.m.Convoy = c.before;
        g.screen.answers = {c.answer};
        ConvoyTorg(g.m);
        EXPECT_EQ(g.m.Convoy, c.after);
        ASSERT_EQ(g.screen.popups.size(), 1u);
        EXPECT_EQ(g.screen.popups[0].text, "Merchant are looking for escorts to the planet for 300 Cr. Do you agree?");
        EXPECT_EQ(g.screen.popups[0].size, 0);
        EXPECT_EQ(g.screen.log.size(), c.lines);
        EXPECT_EQ(g.m.GameState, StJump);
    }
}

// Cargo/2 keeps q - q/2 of every hold; any cargo kept ends the encounter, even when
// nothing was thrown away.
TEST(Encounters, JettisonHalfTheCargo) {
    // For 10 units, 10 − 10/2 = 5 are kept; for 7, 7 − 3 = 4; for 1, 1 − 0 = 1, so nothing is
    // thrown away and yet the encounter still ends.
    struct Case {
        std::array<int16_t, 4> qty, kept;
        bool ends;
    } cases[] = {
        {{0, 10, 7, 1}, {0, 5, 4, 1}, true},
        {{0, 1, 0, 1}, {0, 1, 0, 1}, true},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Game g;
        // The third argument starts the game in StCombat, as if pirates were waiting.
        g.UnderWay(Beta, 2, StCombat);
        g.m.Convoy = true;
        g.m.Ship.CargoQty = c.qty;
        g.m.Ship.CargoType = {0, 1, 8, 2};
        g.m.PirateCount = 2;
        g.m.AlliesCount = 1;
        g.m.Pirates[1] = PirateTypes[1];
        g.m.Allies[1] = ShipTypes[9];
        // `Hours()` and `Lines()` then count only what happens after this mark.
        g.Mark();
        CmdCargo2_Click(g.m);
        EXPECT_EQ(g.m.Ship.CargoQty, c.kept);
        EXPECT_EQ(g.m.Ship.CargoType, (std::array<int16_t, 4>{0, 1, 8, 2}));
        EXPECT_TRUE(g.m.Convoy);
        if (c.ends) {
            EXPECT_EQ(g.Lines(), (Lines{"You jettisoning half you cargo. Continue jump"}));
            EXPECT_EQ(g.m.GameState, StJump);
            EXPECT_EQ(g.m.PirateCount, 0);
            EXPECT_EQ(g.m.AlliesCount, 0);
            EXPECT_TRUE(g.m.Pirates[1].Name.empty());
            EXPECT_TRUE(g.m.Allies[1].Name.empty());
            // Jettisoning takes 3 hours; with no cargo no time passes.
            EXPECT_EQ(g.Hours(), 3);
        } else {
            EXPECT_EQ(g.Lines(), (Lines{"No cargo"}));
            EXPECT_EQ(g.screen.log[0].clr, ClrYellow);
            EXPECT_EQ(g.m.GameState, StCombat);
            EXPECT_EQ(g.m.PirateCount, 2);
            EXPECT_EQ(g.Hours(), 0);
        }
        EXPECT_GE(g.screen.calls["ShowAll"], 1);
    }
}

TEST(Encounters, BattleButtonTakes23HoursAtEveryPress) {
    Game g;
    g.UnderWay(Beta, 2, StCombat);
    g.Mark();
    CmdBattle_Click(g.m);
    CmdBattle_Click(g.m);
    // Two presses at 23 hours each give 46.
    EXPECT_EQ(g.Hours(), 46);
    EXPECT_EQ(g.screen.calls["ShowBattle"], 2);
}

// While a battle window is open, no encounter rewrites its roster and Cargo/2 does nothing.
TEST(Encounters, NothingRewritesTheRosterOfARunningBattle) {
    // Each of these five starters must leave a roster alone while `BattleOpen` is set.
    const std::vector<std::pair<const char*, std::function<void(Module1&)>>> starts = {
        {"Pirate", [](Module1& m) { Pirate(m, 2); }},
        {"Torg", [](Module1& m) { Torg(m, 3); }},
        {"HunterBattle", [](Module1& m) { HunterBattle(m, 1); }},
        {"Block", [](Module1& m) { Block(m); }},
        {"CmdCargo2", [](Module1& m) { CmdCargo2_Click(m); }},
    };
    for (const auto& [name, start] : starts) {
        Game g;
        g.UnderWay(Beta, 2, StCombat);
        g.m.BattleOpen = true;
        g.m.Ship.CargoQty = {0, 4, 0, 0};
        g.m.Ship.CargoType = {0, 1, 0, 0};
        g.m.PirateCount = 1;
        g.m.Pirates[1] = PirateTypes[5];
        g.m.Convoy = true;
        start(g.m);
        EXPECT_EQ(g.m.GameState, StCombat) << name;
        EXPECT_EQ(g.m.PirateCount, 1) << name;
        EXPECT_EQ(g.m.Pirates[1].Name, "Stingray") << name;
        // The 4 units in hold 1 are not halved, so Cargo/2 did nothing.
        EXPECT_EQ(g.m.Ship.CargoQty[1], 4) << name;
        EXPECT_FALSE(g.m.Target.Blocked) << name;
        EXPECT_TRUE(g.screen.log.empty()) << name;
        EXPECT_TRUE(g.screen.popups.empty()) << name;
    }
    // The encounter die is still rolled, and a customs check that follows still comes.
    Game g;
    g.UnderWay(Beta, 2);
    g.m.BattleOpen = true;
    g.m.Target.Law = 2;
    g.m.CurPlanet.Law = 2;
    g.m.Ship.Rank = 5;
    g.m.Ship.Cash = 0;
    // Law 2, rank 5, die 2 is the P4 cell. Because the battle is open, no pirate dice are scripted
    // for it; the cell still brings a customs check.
    g.dice.Face(2, 3);  // four pirates: nothing
    g.dice.Face(1, 6);  // the customs patrol stops the ship
    Encounters(g.m);
    EXPECT_EQ(g.Lines(), (Lines{"Custom patrol", "You clean"}));
    // The roster stays empty: the pirate cell was skipped, not filled.
    EXPECT_EQ(g.m.PirateCount, 0);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Every cell of the three encounter tables, as the game's design gives them: P pirates,
// T a merchant under attack (with the ships' count), C an escort offer, X customs, B a blockade.
TEST(Encounters, EveryCellOfTheTables) {
    // Rows are ranks 1 to 6 and columns are die faces, so entry [rank − 1][die − 1] is the cell
    // `EncounterAt` must return.
    const char* law1[6][5] = {{"P2", "T2", "T2", "C", "C"},   {"P3", "P2", "P2", "P1", "P1"},
                              {"T4", "P3", "P3", "P2", "P2"}, {"P4", "P4", "P4", "T3", "T3"},
                              {"P4", "P4", "P4", "P3", "P3"}, {"P4", "P4", "P4", "P4", "P4"}};
    const char* law2[6][3] = {{"P1", "P1", "T1"}, {"T1", "P2", "P1"}, {"P2", "P2", "T2"},
                              {"P2", "P3", "T3"}, {"X", "P4", "T3"},  {"B", "X", "P4"}};
    const char* law3[6][3] = {{"P1", "P1", "T1"}, {"T1", "P1", "P1"}, {"P2", "P2", "T2"},
                              {"P2", "P3", "T2"}, {"P2", "P2", "T2"}, {"B", "X", "P3"}};
    // Turns a cell into the letter code the tables above use, so one failure message shows the
    // whole cell.
    auto code = [](EncounterCell c) -> std::string {
        switch (c.what) {
        case Meet::Pirates: return "P" + std::to_string(c.n);
        case Meet::Merchant: return "T" + std::to_string(c.n);
        case Meet::Escort: return "C";
        case Meet::Customs: return "X";
        case Meet::Blockade: return "B";
        case Meet::None: return "-";
        }
        return "?";
    };
    for (int rank = 1; rank <= 6; ++rank) {
        for (int die = 1; die <= 5; ++die)
            EXPECT_EQ(code(EncounterAt(1, rank, die)), law1[rank - 1][die - 1]) << "law 1 rank " << rank << " die " << die;
        for (int die = 1; die <= 3; ++die) {
            EXPECT_EQ(code(EncounterAt(2, rank, die)), law2[rank - 1][die - 1]) << "law 2 rank " << rank << " die " << die;
            EXPECT_EQ(code(EncounterAt(3, rank, die)), law3[rank - 1][die - 1]) << "law 3 rank " << rank << " die " << die;
        }
        // Customs follows only at rank 5 of the law 2 and 3 tables, the same cells marked
        // `thenCustoms` in the first test.
        for (int law = 1; law <= 3; ++law) EXPECT_EQ(CustomsFollow(law, rank), law != 1 && rank == 5) << law << rank;
    }
}
