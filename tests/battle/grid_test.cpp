/*
 * Checks the battle grid's rules for stepping and its bounds, compass turns, homing, rockets and
 * rams meeting items, scooping wrecks, what blocks a step, the push-off at the edge, and the two
 * target searches. Each case builds a fresh BattleGame with Open, which takes the opponents, their
 * positions and whether an ally is present. It places items with Put or Add, queues dice with
 * dice.Face(face, sides), then calls one method on g.b. Results are read back from item fields,
 * shields, the view's log and events, and dice.Left(), which is zero once every queued die has
 * been drawn.
 */
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

// Headings run clockwise from 1 for north: 2 takes (5,5) to (6,4), 3 adds one to x, and 6 takes
// (-3,25) to (-4,26). A player or ally step that would leave the grid is refused and reports
// false, as at (5,1) facing north. Opponents and rockets step off the grid freely, to y 0 or x -4.
TEST(BattleGrid, OnlyThePlayerAndTheAllyAreHeldInsideTheGrid) {
    struct Case {
        int kind, x, y, heading;
        bool moved;
        int toX, toY;
    } cases[] = {
        {KindPlayer, 5, 1, 1, false, 5, 1},      {KindPlayer, 20, 20, 4, false, 20, 20},
        {KindPlayer, 5, 5, 2, true, 6, 4},       {KindAlly, 1, 10, 7, false, 1, 10},
        {KindAlly, 1, 10, 3, true, 2, 10},       {KindOpponent, 5, 1, 1, true, 5, 0},
        {KindOpponent, -3, 25, 6, true, -4, 26}, {KindRocket, 20, 7, 3, true, 21, 7},
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({});
        // Item 1 is the player; any other kind is added, and Add returns its index.
        int item = c.kind == KindPlayer ? 1 : g.Add(c.kind, {c.x, c.y, c.heading});
        g.Put(item, {c.x, c.y, c.heading});
        EXPECT_EQ(g.b.ItemStep(item), c.moved) << c.kind << " " << c.x << "," << c.y;
        EXPECT_EQ(g.Item(item).X, c.toX);
        EXPECT_EQ(g.Item(item).Y, c.toY);
    }
}

// Headings wrap at both ends: 8 turned by one gives 1, and 1 turned back gives 8. A turn of 0
// leaves the heading as it was.
TEST(BattleGrid, TurnsWrapAroundTheCompass) {
    BattleGame g;
    g.Open({});
    struct Case {
        int from, by, to;
    } cases[] = {{8, 1, 1}, {1, -1, 8}, {3, 0, 3}, {4, 1, 5}, {4, -1, 3}};
    for (const Case& c : cases) {
        g.Item(1).Heading = static_cast<int16_t>(c.from);
        g.b.ItemRotate(1, c.by);
        EXPECT_EQ(g.Item(1).Heading, c.to) << c.from << " by " << c.by;
    }
}

// An item at (10, 10) turns one step toward its target, by the signs of the differences
// alone; a retreating one turns the other way unless it already faces the target.
TEST(BattleGrid, HomingTurnByTheShorterWay) {
    // When the target is on the item's own cell, the cases turn as if it lay north: 3 goes to 2
    // and 6 goes to 7, while a retreating 3 goes to 4. Heading 1 toward (10,5) stays 1 whether
    // retreating or not.
    struct Case {
        int heading, tx, ty;
        bool retreat;
        int to;
    } cases[] = {
        {1, 15, 9, false, 2},   {1, 10, 15, false, 8},  {5, 10, 5, false, 6},  {1, 10, 5, false, 1},
        {3, 15, 11, false, 4},  {8, 11, 10, false, 1},  {2, 1, 1, false, 1},   {6, 20, 20, false, 5},
        {1, 15, 9, true, 8},    {1, 10, 15, true, 2},   {5, 10, 5, true, 4},   {1, 10, 5, true, 1},
        {3, 10, 10, false, 2},  {7, 10, 10, false, 8},  {5, 10, 10, false, 4}, {6, 10, 10, false, 7},
        {3, 10, 10, true, 4},   {7, 10, 10, true, 6},
    };
    for (const Case& c : cases) {
        BattleGame g;
        // The opponent is item 2 on (10,10), and the player, item 1, is moved onto the target
        // cell. A Retreat of -1 marks the opponent as retreating.
        g.Open({Foe(5)}, {{10, 10, c.heading}});
        g.Put(1, {c.tx, c.ty, 1});
        g.Item(2).Retreat = c.retreat ? -1 : 0;
        g.b.ItemRotateToTarget(2);
        EXPECT_EQ(g.Item(2).Heading, c.to) << c.heading << " to " << c.tx << "," << c.ty << " retreat " << c.retreat;
    }
}

TEST(BattleGrid, NoTargetNoTurn) {
    BattleGame g;
    g.Open({});
    g.Put(1, {3, 3, 6});
    g.b.ItemRotateToTarget(1);  // the player aims at nothing
    EXPECT_EQ(g.Item(1).Heading, 6);
}

TEST(BattleGrid, ARocketDoesFourToWhatItMeetsAndIsGone) {
    BattleGame g;
    g.Open({Foe(6)}, {{10, 8, 5}});
    g.b.NewRocket(2, 2);  // the opponent's rocket, placed on (10, 9)
    const int rocket = 3;
    ASSERT_EQ(g.Item(rocket).Kind, KindRocket);
    ASSERT_EQ(g.Item(rocket).Y, 9);
    g.b.ShipMove("M");  // the player steps onto it
    // The player's shield drops from 6 to 2, the rocket's four points. The rocket's item is
    // cleared, and rocket slot 1 has both Life and Owner back at 0.
    EXPECT_EQ(g.b.Turn.Shield, 2);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
    EXPECT_EQ(g.b.Rockets[1].Life, 0);
    EXPECT_EQ(g.b.Rockets[1].Owner, 0);
}

TEST(BattleGrid, ARocketOnAWreckIsGoneAndTheWreckStays) {
    BattleGame g;
    g.Open({Foe(6)}, {{10, 5, 1}});
    const int wreck = g.Add(KindWreck, {10, 3, 1}, 0, 3);
    g.b.NewRocket(wreck, 2);  // placed on the wreck's cell, no strike at launch
    const int rocket = wreck + 1;
    // The rocket is moved just south of the wreck, so its northward step lands on the wreck's
    // cell, which ItemStolk then resolves.
    g.Put(rocket, {10, 4, 1});
    g.b.ItemStep(rocket);
    g.b.ItemStolk(rocket);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
    EXPECT_EQ(g.Item(wreck).Kind, KindWreck);
    EXPECT_EQ(g.Item(wreck).Ref, 3);
}

TEST(BattleGrid, ARocketExplodesOnTheFirstOfTwoAndSparesTheSecond) {
    BattleGame g;
    // Both opponents share (5,5) as items 2 and 3, and the rocket below steps north onto that
    // cell. Pirate 1 drops from 6 to 2 while pirate 2 keeps 6, so only the first one found is
    // struck.
    g.Open({Foe(6), Foe(6)}, {{5, 5, 1}, {5, 5, 1}});
    const int rocket = g.Add(KindRocket, {5, 6, 1}, 2, 1);
    g.b.Rockets[1] = {1, 6};
    g.b.ItemStep(rocket);
    g.dice.Face(2, 2);  // the retreat die of the opponent hit
    g.b.ItemStolk(rocket);
    EXPECT_EQ(g.m.Pirates[1].Shield, 2);
    EXPECT_EQ(g.m.Pirates[2].Shield, 6);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
}

// The arriving item's die is drawn and applied first, then the other's.
TEST(BattleGrid, ARamCostsEachSideZeroOrOneArrivingDieFirst) {
    // Each ram die has two sides: face 1 costs one shield point and face 2 costs none, as the
    // opponent's 5 going to 4 and the player's 6 staying show. Each damage event carries the item
    // and the change, -1 or 0.
    BattleGame g;
    g.Open({Foe(5)}, {{10, 11, 1}});
    g.b.ItemStep(2);  // onto the player
    g.dice.Face(1, 2);  // the opponent takes 1
    g.dice.Face(2, 2);  // its retreat die
    g.dice.Face(2, 2);  // the player takes 0
    g.b.ItemStolk(2);
    EXPECT_EQ(g.m.Pirates[1].Shield, 4);
    EXPECT_EQ(g.b.Turn.Shield, 6);
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"damage 2 -1", "damage 1 0"}));
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleGrid, ThePlayerOnAWreckScoopsIt) {
    struct Case {
        std::vector<std::pair<int, int>> dice;  // face, sides
        bool removed;
        std::vector<std::string> lines;
        int16_t stored;
    } cases[] = {
        {{{1, 6}, {3, 6}, {4, 6}}, true, {"Minerals +1"}, 3},
        {{{3, 6}, {2, 6}, {3, 6}}, false, {"Scoop fault"}, 0},
        // Two tries: a success then a failure leaves the wreck for another scoop.
        {{{4, 6}, {1, 6}, {6, 6}, {2, 6}, {1, 6}}, false, {"Mashinery +1", "Scoop fault"}, 1},
        {{{6, 6}, {1, 6}, {1, 6}, {5, 6}, {5, 6}}, true, {"Scoop fault", "Foodstuffs +1"}, 5},
    };
    for (const auto& c : cases) {
        BattleGame g;
        g.Open({});
        const int wreck = g.Add(KindWreck, {10, 9, 1}, 0, 2);
        // Each case queues exactly the dice its tries draw. The wreck is removed, with its Ref
        // cleared, only when the last try succeeds: a success then a fault leaves it, a fault then
        // a success takes it. ScoopHold[1] stays 0 after a lone fault.
        for (auto [face, n] : c.dice) g.dice.Face(face, n);
        // The player starts on (10,10) facing north, so this step lands on the wreck.
        g.b.ItemStep(1);
        g.b.ItemStolk(1);
        EXPECT_EQ(g.Item(wreck).Kind, c.removed ? KindNone : KindWreck);
        EXPECT_EQ(g.Item(wreck).Ref, c.removed ? 0 : 2);
        EXPECT_EQ(g.view.Lines(), c.lines);
        EXPECT_EQ(g.m.Ship.ScoopHold[1], c.stored);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(BattleGrid, AFullHoldLeavesTheWreck) {
    BattleGame g;
    g.Open({});
    // Filling slots 1 to 5 of ScoopHold leaves no room, so the wreck stays and a single yellow
    // warning is the only log line.
    for (int i = 1; i <= 5; ++i) g.m.Ship.ScoopHold[static_cast<size_t>(i)] = 1;
    const int wreck = g.Add(KindWreck, {10, 10, 1}, 0, 3);
    for (int f : {1, 2, 6}) g.dice.Face(f, 6);
    g.b.ItemStolk(1);  // a refused step at the edge scans the player's own cell the same way
    EXPECT_EQ(g.Item(wreck).Kind, KindWreck);
    ASSERT_EQ(g.view.log.size(), 1u);
    EXPECT_EQ(g.view.log[0].mm, "Scoop cargo full!");
    EXPECT_EQ(g.view.log[0].clr, ClrYellow);
}

TEST(BattleGrid, WhatHoldsAnOpponentsStepBack) {
    struct Case {
        int kind;
        bool blocks;
    } cases[] = {{KindOpponent, true}, {KindRocket, true}, {KindPlayer, false}, {KindAlly, false}, {KindWreck, false}};
    for (const Case& c : cases) {
        BattleGame g;
        // The opponent on (4,4) faces east, so the checked cell is (5,4): another opponent or a
        // rocket there holds it, while the player, an ally or a wreck does not.
        g.Open({Foe(5)}, {{4, 4, 3}});
        if (c.kind == KindPlayer) g.Put(1, {5, 4, 1});
        else g.Add(c.kind, {5, 4, 1}, 2, c.kind == KindAlly ? 1 : 3);
        EXPECT_EQ(g.b.ItemStolkTest(2), c.blocks) << c.kind;
    }
}

TEST(BattleGrid, PushOffAtTheEdgeTurnsByTheDieUntilAStepSucceeds) {
    BattleGame g;
    g.Open({Foe(5)}, {{1, 10, 1}});
    g.Put(1, {1, 10, 7});  // facing out of the grid, on the opponent's cell
    // On these three-sided dice, face 2 turns by 0 and face 3 by +1, so heading 7 stays 7, then
    // becomes 8, then 1.
    g.dice.Face(2, 3);  // turn 0: still west
    g.dice.Face(3, 3);  // +1: north-west, still out
    g.dice.Face(3, 3);  // +1: north
    g.dice.Face(1, 3);  // drawn before the step north, which succeeds
    g.b.ItemEndpoint(1);
    EXPECT_EQ(g.Item(1).X, 1);
    EXPECT_EQ(g.Item(1).Y, 9);
    EXPECT_EQ(g.Item(1).Heading, 1);
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleGrid, PushOffIgnoresRocketsAndWrecksAndStrikesNothing) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 10, 1}});
    g.Add(KindWreck, {10, 9, 1}, 0, 3);
    g.dice.Face(2, 3);
    g.b.ItemEndpoint(1);  // pushed north onto the wreck: no scoop, no dice
    EXPECT_EQ(g.Item(1).Y, 9);
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleGrid, SearchIdTakesTheNearestLowerIndexOnATie) {
    struct Case {
        int allyX, allyY, found;
    } cases[] = {{10, 14, 1}, {10, 6, 1}, {10, 13, 2}, {14, 10, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        BattleGame g;
        // With the ally flag set, the ally is item 2 and the opponent item 3, and the player on
        // (10,6) is four cells from the opponent. An ally three cells away at (10,13) wins; at
        // four cells, on (10,14) or (14,10), the tie goes to the player.
        g.Open({Foe(5)}, {{10, 10, 1}}, true);
        g.Put(1, {10, 6, 1});
        g.Put(2, {c.allyX, c.allyY, 1});
        g.Put(3, {10, 10, 1});
        EXPECT_EQ(g.b.SearchID(3), c.found) << c.allyX << "," << c.allyY;
    }
    BattleGame alone;
    alone.Open({Foe(5)}, {{20, 20, 1}});
    EXPECT_EQ(alone.b.SearchID(2), 1);
}

// The sight looks up to five cells ahead, and no cell beyond the first outside the window.
TEST(BattleGrid, TheRocketSightEndsAtTheWindow) {
    // With ViewX 5, an eastward look from x 12 sees x 15 but not x 16, though both are within five
    // cells. With ViewX 1, a westward look from x 1 sees x 0 but not x -1. Heading 4 looks
    // diagonally, reaching (13,13) three steps out.
    struct Case {
        int px, py, heading, viewX, ox, oy;
        bool found;
    } cases[] = {
        {10, 10, 1, 5, 10, 7, true},   {10, 10, 1, 5, 10, 5, true},   {10, 10, 1, 5, 10, 4, false},
        {12, 10, 3, 5, 15, 10, true},  {12, 10, 3, 5, 16, 10, false}, {1, 10, 7, 1, 0, 10, true},
        {1, 10, 7, 1, -1, 10, false},  {10, 10, 4, 5, 13, 13, true},
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(5)}, {{c.ox, c.oy, 1}});
        g.Put(1, {c.px, c.py, c.heading});
        g.b.ViewX = c.viewX;
        // SearchTarget returns the opponent's item index, 2, or 0 when nothing is seen.
        EXPECT_EQ(g.b.SearchTarget(), c.found ? 2 : 0) << c.px << "," << c.py << " to " << c.ox << "," << c.oy;
    }
}

TEST(BattleGrid, TheSightLooksPastTheAllyRocketsAndWrecks) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 6, 1}}, true);
    // The ally (10,9), a wreck (10,8), a rocket (10,7) and the opponent, item 3 at (10,6), all lie
    // in the player's northward sight; the search passes over the first three.
    g.Put(2, {10, 9, 1});
    g.Add(KindWreck, {10, 8, 1}, 0, 3);
    g.Add(KindRocket, {10, 7, 1}, 3, 1);
    EXPECT_EQ(g.b.SearchTarget(), 3);
}
