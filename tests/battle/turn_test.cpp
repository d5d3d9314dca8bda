/*
 * Drives one battle turn at a time through the battle kit: players press action buttons, then
 * EndTurn refills the turn's budget and moves allies, rockets, wrecks and opponents. A scripted
 * die queue stands in for chance, and dice.Left() proves how many rolls each path makes. Turn is
 * an aggregate whose brace order, read from the tables, is Shots, an unnamed field, Actions,
 * Moves, Speed, Turns and another unnamed field. Offered() is read as ten buttons, ShowAll clears
 * the per-redraw hiding, and Hover and PathStep only preview.
 */
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

namespace {

// Index 0 is written first, so character i of the result stands for button i.
std::string Shown(const std::array<bool, ButtonCount>& o) {
    std::string s;
    for (bool b : o) s += b ? '1' : '0';
    return s;
}

// A blockade with no ship in it: the end of turn never ends it and rolls no die.
struct Quiet : BattleGame {
    Quiet() {
        m.GameState = StBlocked;
        Open({});
    }
};

}  // namespace

// The three presses spend all three actions and moves and carry the ship from Y 10 to Y 7. Because
// the moves were spent, the next turn starts at speed 2 with the full budget and all ten buttons
// shown.
TEST(BattleTurn, SpeedCarriesOverWhenTheMovesAreSpent) {
    Quiet g;
    g.b.Actions(9);
    g.b.Actions(5);
    g.dice.Face(1, 4);  // the laser's roll
    g.b.Actions(4);
    EXPECT_EQ(g.b.Turn.Actions, 0);
    EXPECT_EQ(g.b.Turn.Moves, 0);
    EXPECT_EQ(g.Item(1).Y, 7);
    g.b.EndTurn();
    EXPECT_EQ(g.b.Turn.Speed, 2);
    EXPECT_EQ(g.b.Turn.Actions, 3);
    EXPECT_EQ(g.b.Turn.Moves, 3);
    EXPECT_EQ(g.b.Turn.Shots, 1);
    EXPECT_EQ(g.b.Turn.Turns, "");
    EXPECT_EQ(Shown(g.b.Offered()), "1111111111");
    EXPECT_FALSE(g.b.BattleOver);
}

// Against the first test, the unused moves stop the ship, lift Moves to 4 instead of 3, and clear
// the queued turns "LL"; the ECM gains one charge, 3 to 4.
TEST(BattleTurn, AnIdleTurnStopsTheShipAndGivesAMoveMore) {
    Quiet g;
    g.b.Turn.Speed = 2;
    g.b.Turn.Turns = "LL";
    g.b.Turn.Shots = 0;
    g.b.Turn.EcmCharge = 3;
    g.m.Ship.Laser = 3;
    g.b.EndTurn();
    EXPECT_EQ(g.b.Turn.Speed, 0);
    EXPECT_EQ(g.b.Turn.Actions, 3);
    EXPECT_EQ(g.b.Turn.Moves, 4);
    EXPECT_EQ(g.b.Turn.Turns, "");
    EXPECT_EQ(g.b.Turn.Shots, 2);
    EXPECT_EQ(g.b.Turn.EcmCharge, 4);
}

// Only charges 1 to 5 rise by one: 6 is the cap and 0 stays empty.
TEST(BattleTurn, TheEcmRechargesUpToSixOnly) {
    for (int16_t charge : {0, 1, 5, 6}) {
        Quiet g;
        g.b.Turn.EcmCharge = charge;
        g.b.EndTurn();
        EXPECT_EQ(g.b.Turn.EcmCharge, charge >= 1 && charge <= 5 ? charge + 1 : charge);
    }
}

// With Actions at 0 the button neither moves the ship from Y 10 nor pauses the view, and Moves
// stays 3.
TEST(BattleTurn, APressWithNoActionLeftDoesNothing) {
    Quiet g;
    g.b.Turn.Actions = 0;
    g.b.Actions(9);
    EXPECT_EQ(g.Item(1).Y, 10);
    EXPECT_EQ(g.view.pauses, 0);
    EXPECT_EQ(g.b.Turn.Moves, 3);
}

// Turn here is Shots 1, Actions 5, Moves 5, Speed 1. Pressing 2 or 3 hides both buttons 2 and 3,
// while pressing 5 hides only 5, until ShowAll shows everything again.
TEST(BattleTurn, ATwoStepManoeuvreIsNotOfferedAgainUntilTheNextRedraw) {
    struct Case {
        int button;
        std::string after;
    } cases[] = {{2, "1100111111"}, {3, "1100111111"}, {5, "1111101111"}};
    for (const Case& c : cases) {
        Quiet g;
        g.m.Ship.Rank = 5;
        g.b.Turn = {1, 6, 5, 5, 1, "", 6};
        g.b.Actions(c.button);
        EXPECT_EQ(Shown(g.b.Offered()), c.after) << c.button;
        g.b.ShowAll();
        EXPECT_EQ(Shown(g.b.Offered()), "1111111111") << c.button;
    }
}

// Read the cases as: an "L" in Turns hides button 0 and an "R" hides 1; speed 0, or a single move
// left, hides 2, 3 and 5; no moves also hides 9; no shots hides 4; no rocket hides 6. No actions
// left still shows all ten.
TEST(BattleTurn, ButtonsOfferedByTheTurn) {
    struct Case {
        std::string turns;
        int16_t speed, moves, shots, actions;
        bool rocket;
        std::string shown;  // Ibtn(0) .. Ibtn(9)
    } cases[] = {
        {"", 0, 3, 1, 3, true, "1100101111"},   {"", 1, 3, 1, 3, true, "1111111111"},
        {"L", 2, 3, 1, 3, true, "0111111111"},  {"R", 2, 3, 1, 3, true, "1011111111"},
        {"L", 1, 3, 1, 3, true, "1111111111"},  {"LL", 0, 3, 1, 3, true, "0000101111"},
        {"RR", 2, 3, 1, 3, true, "0011111111"}, {"", 2, 1, 1, 3, true, "1100101111"},
        {"", 2, 0, 1, 3, true, "1100101110"},   {"", 1, 3, 0, 3, true, "1111011111"},
        {"", 1, 3, 1, 3, false, "1111110111"},  {"", 1, 3, 1, 0, true, "1111111111"},
    };
    for (const Case& c : cases) {
        Quiet g;
        // Only the fourth slot of the rack differs between the cases, -1 with a rocket and 0
        // without.
        g.m.Ship.RocketRack = {0, 0, 0, c.rocket ? int16_t(-1) : int16_t(0), 0};
        g.b.Turn = {c.shots, 6, c.actions, c.moves, c.speed, c.turns, 6};
        EXPECT_EQ(Shown(g.b.Offered()), c.shown) << c.turns << " speed " << c.speed << " moves " << c.moves;
    }
}

// At heading 1 each step lowers Y by one and at heading 3 raises X. M cells come out green and A
// cells plain; an L between two Ms bends the second step to (9, 8). From Y 6 the AAA path stops
// after (10, 5). L alone and EH give no cells.
TEST(BattleTurn, PathPreviews) {
    struct Case {
        int x, y, heading;
        std::string path;
        std::vector<std::array<int, 3>> cells;  // x, y, 1 for green
    } cases[] = {
        {10, 10, 1, "AAA", {{10, 9, 0}, {10, 8, 0}, {10, 7, 0}}},
        {10, 6, 1, "AAA", {{10, 5, 0}}},
        {10, 10, 1, "AAAAA", {{10, 9, 0}, {10, 8, 0}, {10, 7, 0}, {10, 6, 0}, {10, 5, 0}}},
        {10, 10, 1, "MLM", {{10, 9, 1}, {9, 8, 1}}},
        {10, 10, 1, "MRM", {{10, 9, 1}, {11, 8, 1}}},
        {10, 10, 3, "MM", {{11, 10, 1}, {12, 10, 1}}},
        {10, 10, 1, "L", {}},
        {10, 10, 1, "EH", {}},
    };
    for (const Case& c : cases) {
        Quiet g;
        g.Put(1, {c.x, c.y, c.heading});
        std::vector<std::array<int, 3>> got;
        for (const PathCell& p : g.b.PathStep(c.path)) got.push_back({p.X, p.Y, p.Colour == ClrGreen ? 1 : 0});
        EXPECT_EQ(got, c.cells) << c.path;
        // The preview leaves the ship's heading unchanged.
        EXPECT_EQ(g.Item(1).Heading, c.heading);
    }
}

// Laser, step and rocket previews are 3, 1 and 5 cells long. A second hover of button 4 draws
// nothing, and ShowAll resets LastBtn to 0 so button 9 draws again.
TEST(BattleTurn, HoverDrawsEachButtonOnceUntilTheNextRedraw) {
    Quiet g;
    auto laser = g.b.Hover(4);
    ASSERT_TRUE(laser.has_value());
    EXPECT_EQ(laser->size(), 3u);
    EXPECT_FALSE(g.b.Hover(4).has_value());
    auto step = g.b.Hover(9);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->size(), 1u);
    g.b.ShowAll();
    EXPECT_EQ(g.b.LastBtn, 0);
    EXPECT_TRUE(g.b.Hover(9).has_value());
    auto rocket = g.b.Hover(6);
    ASSERT_TRUE(rocket.has_value());
    EXPECT_EQ(rocket->size(), 5u);
}

// The third argument to Open brings an ally in. Heading 7 carries it from X 20 to X 2 in nine
// turns, two cells each, and the tenth takes it to X 1 and off the battle. Only then are the
// royalty, three frags and the Russian log line granted.
TEST(BattleTurn, TheAllyCrossesTheGridAndEscapesForItsReward) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.m.Ship.Frags = 3;
    g.m.LangRus = true;
    g.Open({}, {}, true);
    g.Put(2, {20, 10, 7});
    g.Put(1, {10, 15, 1});
    for (int turn = 1; turn <= 9; ++turn) g.b.EndTurn();
    EXPECT_EQ(g.Item(2).Kind, KindAlly);
    EXPECT_EQ(g.Item(2).X, 2);
    EXPECT_TRUE(g.view.log.empty());
    g.b.EndTurn();
    EXPECT_EQ(g.Item(2).Kind, KindNone);
    EXPECT_EQ(g.Item(2).X, 1);
    EXPECT_EQ(g.m.Ship.Cash, 100 + ShipTypes[9].Royalty);
    EXPECT_EQ(g.m.Ship.Frags, 6);
    EXPECT_EQ(g.m.Ship.Rank, 1);  // not recomputed here
    EXPECT_EQ(g.m.AlliesCount, 0);
    EXPECT_EQ(g.m.Allies[1].Shield, 0);
    ExpectOneLine(g.view, "Success mission: + 200Cr", "Торговец в безопасности. Ваша плата  200Cr", ClrGreen);
    EXPECT_EQ(g.b.Log.Slot(3), "Торговец в безопасности. Ваша плата  200Cr");
    // A further end of turn pays nothing, so the reward is given once.
    g.b.EndTurn();  // gone for good
    EXPECT_EQ(g.m.Ship.Cash, 100 + ShipTypes[9].Royalty);
}

// The ally, heading 3 from (5, 5), steps onto the wreck at (6, 5). Its one shield point is lost on
// the first die and it becomes a wreck there. With the queue empty afterwards, no die is rolled
// for a second step.
TEST(BattleTurn, AnAllyDestroyedByItsFirstStepMakesNoSecond) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.Open({}, {}, true);
    g.m.Allies[1].Shield = 1;
    g.Put(2, {5, 5, 3});
    g.Add(KindWreck, {6, 5, 1}, 0, 3);
    g.dice.Face(1, 2);  // the ally takes 1
    g.dice.Face(1, 2);  // the wreck takes nothing
    g.b.EndTurn();
    EXPECT_EQ(g.Item(2).Kind, KindWreck);
    EXPECT_EQ(g.Item(2).X, 6);
    EXPECT_EQ(g.m.AlliesCount, 0);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// With no opponent present, only a fight of an encounter (states 4 and 5) ends by itself.
TEST(BattleTurn, TheAutomaticEndOnlyInStatesFourAndFive) {
    // A fight that ends sets the state to StJump and closes the view exactly once; in every state
    // Busy is left false.
    for (int16_t state : {StJump, StMerchant, StCombat, StBlocked, StInSpace}) {
        BattleGame g;
        g.m.GameState = state;
        g.Open({Foe(5)}, {{3, 3, 1}});
        g.Item(2).Kind = KindWreck;
        g.Item(2).Ref = 3;
        g.b.EndTurn();
        const bool ends = state == StMerchant || state == StCombat;
        EXPECT_EQ(g.b.BattleOver, ends) << state;
        EXPECT_EQ(g.m.GameState, ends ? int16_t{StJump} : state);
        EXPECT_EQ(g.view.closes, ends ? 1 : 0);
        EXPECT_FALSE(g.b.Busy);
    }
}

// The opponents' rockets fly before the fight is found over; the player's rockets and the
// wrecks' ageing come after it and do not run.
TEST(BattleTurn, TheEndComesAfterTheOpponentsRocketsAndBeforeThePlayers) {
    // The opponent's rocket goes three cells, from Y 3 to Y 6, and its life drops from 6 to 5. The
    // player's rocket and the wreck's Ref stay where they were.
    BattleGame g;
    g.Open({Foe(5)}, {{3, 3, 1}});
    g.Item(2).Kind = KindWreck;
    g.Item(2).Ref = 3;
    const int theirs = g.Add(KindRocket, {10, 3, 5}, 1, 1);
    g.b.Rockets[1] = {2, 6};
    const int mine = g.Add(KindRocket, {3, 15, 1}, 2, 2);
    g.b.Rockets[2] = {1, 6};
    g.b.EndTurn();
    EXPECT_TRUE(g.b.BattleOver);
    EXPECT_EQ(g.Item(theirs).Y, 6);
    EXPECT_EQ(g.b.Rockets[1].Life, 5);
    EXPECT_EQ(g.Item(mine).Y, 15);
    EXPECT_EQ(g.Item(2).Ref, 3);
}

// Counted before its script: an opponent that retreats off the grid in this end of turn
// keeps the fight going until the next one.
TEST(BattleTurn, ARetreatOffTheGridEndsTheFightAtTheNextEndOfTurn) {
    // The opponent leaves the grid at X -1, Y 3 within this end of turn. Each turn's script takes
    // three dice, so six in all are used.
    BattleGame g;
    g.Open({Foe(5)}, {{1, 5, 7}});
    g.Item(2).Retreat = -1;
    g.dice.Face(1, 4);  // "SAMMS"
    g.dice.Face(1, 2);  // the ECM decision's die
    g.dice.Face(1, 4);  // the laser's roll: nothing in the beam
    g.b.EndTurn();
    EXPECT_FALSE(g.b.BattleOver);
    EXPECT_EQ(g.Item(2).X, -1);
    EXPECT_EQ(g.Item(2).Y, 3);
    EXPECT_EQ(g.Item(2).Heading, 7);
    g.dice.Face(1, 4);
    g.dice.Face(1, 2);
    g.dice.Face(1, 4);
    g.b.EndTurn();
    EXPECT_TRUE(g.b.BattleOver);
    EXPECT_EQ(g.m.GameState, StJump);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Starting at X -5 the opponent moves to (-3, 3) heading 3, and its presence alone keeps the fight
// running.
TEST(BattleTurn, AnOpponentOffTheGridKeepsFightingAndTheFightGoesOn) {
    BattleGame g;
    g.Open({Foe(5)}, {{-5, 5, 1}});
    g.dice.Face(3, 4);  // "SMMSF"
    g.dice.Face(2, 2);
    g.b.EndTurn();
    EXPECT_FALSE(g.b.BattleOver);
    EXPECT_EQ(g.Item(2).X, -3);
    EXPECT_EQ(g.Item(2).Y, 3);
    EXPECT_EQ(g.Item(2).Heading, 3);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// After four ends of turn the wreck is gone, yet the blockade keeps the battle open.
TEST(BattleTurn, ABlockadeWithEveryPoliceShipDestroyedGoesOn) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.Open({Foe(6, 3, 2, "Police"), Foe(6, 3, 2, "Police")});
    for (int i : {2, 3}) {
        g.Item(i).Kind = KindWreck;
        g.Item(i).Ref = 3;
    }
    for (int turn = 0; turn < 4; ++turn) g.b.EndTurn();
    EXPECT_FALSE(g.b.BattleOver);
    EXPECT_EQ(g.Item(2).Kind, KindNone);  // the wrecks have aged away
}

// The Manta's charge rises from 5 to 6 even though it sits off the grid at (-20, -20).
TEST(BattleTurn, OpponentsRechargeTheirEcm) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.Open({Foe(5, 1, 0, "Manta", true)}, {{-20, -20, 1}});
    g.Item(2).EcmCharge = 5;
    g.dice.Face(3, 4);  // "SMMSF"
    g.dice.Face(2, 2);
    g.b.EndTurn();
    EXPECT_EQ(g.Item(2).EcmCharge, 6);
}
