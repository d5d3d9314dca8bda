// Faults the battle must not have: each test shows one of them gone.
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

// A rocket destroyed frees its own slot: launches never run out of slots.
TEST(BattleMends, ADestroyedRocketFreesItsOwnSlot) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 5, 1}});
    for (int launch = 1; launch <= 12; ++launch) {
        g.b.NewRocket(2, 1);
        const int rocket = g.b.NextItem - 1;
        ASSERT_EQ(g.Item(rocket).Kind, KindRocket) << launch;
        EXPECT_EQ(g.Item(rocket).Ref, 1) << launch;
        g.b.DamageItem(rocket, 1);
        EXPECT_EQ(g.b.Rockets[1].Life, 0);
    }
}

// Twenty rockets in one battle with an ally and four opponents: every one gets its item;
// a launch beyond the table places nothing, as with every rocket slot busy.
TEST(BattleMends, TwentyLaunchesInOneBattle) {
    BattleGame g;
    g.Open({Foe(5), Foe(5), Foe(5), Foe(5)}, {{10, 8, 1}, {5, 3, 1}, {7, 3, 1}, {9, 3, 1}}, true);
    ASSERT_EQ(g.b.NextItem, 7);
    for (int launch = 1; launch <= 20; ++launch) {
        g.b.NewRocket(1, 2 + (launch - 1) % 4 + 1);
        const int rocket = g.b.NextItem - 1;
        ASSERT_EQ(rocket, 6 + launch);
        ASSERT_EQ(g.Item(rocket).Kind, KindRocket);
        EXPECT_EQ(g.Item(1).Kind, KindPlayer);
        EXPECT_EQ(g.Item(2).Kind, KindAlly);
        g.b.DamageItem(rocket, 1);
    }
    EXPECT_EQ(g.b.NextItem, MaxItems + 1);
    g.m.Ship.RocketRack = {0, -1, 0, 0, 0};
    g.b.ShipMove("F");  // at the opponent two cells ahead
    EXPECT_EQ(g.b.NextItem, MaxItems + 1);
    for (int k = 1; k <= MaxRockets; ++k) EXPECT_EQ(g.b.Rockets[static_cast<size_t>(k)].Life, 0);
    EXPECT_EQ(g.m.Ship.RocketRack[1], 0);
    EXPECT_TRUE(g.view.Logged("Rocket is launched!"));
}

// Clicks while the escape pod's popup waits: the close asks nothing, presses do nothing, and
// the battle ends once.
TEST(BattleMends, ClicksDuringTheRescuePopup) {
    BattleGame g;
    g.UnderWay(Beta, 2, StCombat);
    g.m.Ship.EscapePod = true;
    g.m.Ship.Cash = 5000;
    g.Open({Foe(5)}, {{17, 17, 1}});
    g.PriceRoll();
    g.b.Turn.Shield = 4;
    g.b.NewRocket(2, 2);
    g.Put(3, {10, 9, 1});
    bool closed = false;
    g.view.duringPopup = [&] {
        g.b.Actions(9);
        g.b.EndTurn();
        g.b.Activate();
        closed = g.b.QueryUnload();
        g.b.Actions(4);
    };
    g.b.Actions(9);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(g.view.retreats.empty());
    EXPECT_EQ(g.m.Ship.Cash, 5000);
    EXPECT_EQ(g.view.popups.size(), 1u);
    EXPECT_EQ(g.view.closes, 1);
    EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// A press or the end of turn clicked during an action's pause is ignored.
TEST(BattleMends, PressesDuringAnActionAreIgnored) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.Open({});
    g.b.Turn.Speed = 1;
    g.view.clickAt[1] = [&] {
        g.b.Actions(9);
        g.b.Actions(5);
        g.b.EndTurn();
    };
    g.b.Actions(5);
    EXPECT_EQ(g.Item(1).Y, 8);
    EXPECT_EQ(g.b.Turn.Actions, 2);
    EXPECT_EQ(g.b.Turn.Moves, 1);
    EXPECT_FALSE(g.b.Busy);
    g.b.Actions(9);  // and acted on again once the action is over
    EXPECT_EQ(g.Item(1).Y, 7);
}

TEST(BattleMends, PressesDuringTheEndOfTurnAreIgnored) {
    BattleGame g;
    g.m.GameState = StBlocked;
    g.Open({}, {}, true);
    g.Put(2, {20, 20, 1});
    bool disabled = false;
    g.view.clickAt[1] = [&] {
        disabled = g.b.TurnEnding;
        g.b.Actions(9);
        g.b.EndTurn();
    };
    g.b.EndTurn();
    EXPECT_TRUE(disabled);
    EXPECT_FALSE(g.b.TurnEnding);
    EXPECT_EQ(g.Item(1).Y, 10);
    EXPECT_EQ(g.Item(2).Y, 18);  // two steps, not four
}

// The close stays live in a pause: a paid retreat there ends the battle and the action stops.
TEST(BattleMends, ARetreatDuringAnActionStopsIt) {
    BattleGame g;
    g.Open({Foe(5)}, {{17, 17, 1}});
    g.b.Turn.Speed = 1;
    g.view.retreatAnswers = {true};
    g.view.clickAt[1] = [&] { EXPECT_TRUE(g.b.QueryUnload()); };
    g.b.Actions(5);
    EXPECT_TRUE(g.b.BattleOver);
    EXPECT_EQ(g.Item(1).Y, 9);  // the second step never came
    EXPECT_EQ(g.view.pauses, 1);
    EXPECT_EQ(g.view.closes, 1);
    EXPECT_EQ(g.m.Ship.Cash, 0);
    EXPECT_FALSE(g.b.Busy);
    g.b.EndTurn();
    g.b.Actions(9);
    EXPECT_EQ(g.view.pauses, 1);
}

TEST(BattleMends, ARetreatDuringTheEndOfTurnStopsIt) {
    BattleGame g;
    g.m.Ship.Cash = 1000;
    g.Open({Foe(5)}, {{-30, -30, 1}});
    g.view.retreatAnswers = {true};
    g.view.clickAt[2] = [&] { g.b.QueryUnload(); };
    g.dice.Face(1, 4);  // "SAMMS"
    g.dice.Face(2, 2);
    g.dice.Face(1, 4);  // its laser, whose pause brings the close
    const TurnState before = g.b.Turn;
    g.b.EndTurn();
    EXPECT_EQ(g.view.pauses, 2);
    EXPECT_EQ(g.b.Turn.Moves, before.Moves);  // the counters were never renewed
    EXPECT_EQ(g.m.GameState, StJump);
    EXPECT_EQ(g.view.closes, 1);
}

// The push-off repeats without growing the stack, however long the dice keep it at the edge.
TEST(BattleMends, ALongPushOffAtTheEdge) {
    BattleGame g;
    g.Open({Foe(5)}, {{1, 10, 1}});
    g.Put(1, {1, 10, 7});
    for (int i = 0; i < 200000; ++i) g.dice.Face(2, 3);
    g.dice.Face(3, 3);
    g.dice.Face(3, 3);
    g.dice.Face(1, 3);
    g.b.ItemEndpoint(1);
    EXPECT_EQ(g.Item(1).Y, 9);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// The camera is the battle's: it moves at every redraw of the rules, the rocket sight reads
// it, and the window only draws it.
TEST(BattleMends, TheCameraMovesWithTheRules) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 2, 1}});
    g.Put(1, {10, 8, 1});
    EXPECT_EQ(g.b.SearchTarget(), 0);  // row 2 lies beyond the window's edge at row 5
    g.b.ShipMove("M");
    EXPECT_EQ(g.b.ViewY, 2);
    EXPECT_EQ(g.b.SearchTarget(), 2);
    g.Put(1, {18, 7, 1});
    g.b.Activate();
    EXPECT_EQ(g.b.ViewX, 8);
    g.b.Activate();
    EXPECT_EQ(g.b.ViewX, 11);
}

TEST(BattleMends, CameraScrollsByThreeAndStaysOnTheGrid) {
    struct Case {
        int viewX, x, to;
    } cases[] = {{5, 10, 5}, {5, 12, 8}, {5, 7, 2}, {1, 1, 1}, {11, 20, 11}, {11, 13, 8}, {2, 4, 1}};
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({});
        g.b.ViewX = c.viewX;
        g.Put(1, {c.x, 10, 1});
        g.b.ShowAll();
        EXPECT_EQ(g.b.ViewX, c.to) << c.viewX << " " << c.x;
        EXPECT_EQ(g.b.ViewY, 5);
    }
}

// With no opponent left on the grid, leaving costs the full price when the cash covers it. A
// commander short of it would be held in a fight that cannot end by itself (a blockade's, or one
// under a question): the close then asks a price of 0, and OK ends the battle for nothing.
TEST(BattleMends, NoOneLeftToFleeFrom) {
    struct Case {
        int16_t state;
        bool retreatingOffGrid, ok;
        int32_t cash;
        std::string asked;
        int32_t after;
    } cases[] = {{StBlocked, false, true, 5000, " 2400", 2600},
                 {StBlocked, false, true, 2400, " 2400", 0},
                 {StBlocked, false, true, 2399, " 0", 2399},
                 {StBlocked, true, true, 0, " 0", 0},
                 {StCombat, true, true, 3000, " 2400", 600},
                 {StPopup, false, true, 100, " 0", 100},
                 {StPopup, false, true, 9000, " 2400", 6600},
                 {StMerchant, false, true, 0, " 0", 0},
                 {StBlocked, false, false, 0, " 0", 0},
                 {StBlocked, false, false, 5000, " 2400", 5000}};
    for (const Case& c : cases) {
        BattleGame g;
        g.m.GameState = c.state;
        g.m.Ship.Rank = 6;
        g.m.Ship.Cash = c.cash;
        g.Open({Foe(6, 3, 2, "Police"), Foe(6, 3, 2, "Police"), Foe(6, 3, 2, "Police"), Foe(6, 3, 2, "Police")});
        for (int k = 1; k <= 3; ++k) g.Item(g.Opponent(k)).Kind = KindWreck;
        if (c.retreatingOffGrid) {
            g.Put(g.Opponent(4), {21, 5, 1});
            g.Item(g.Opponent(4)).Retreat = -1;
        } else {
            g.Item(g.Opponent(4)).Kind = KindNone;
        }
        g.view.retreatAnswers = {c.ok};
        const std::string at = std::to_string(c.state) + " " + std::to_string(c.cash);
        EXPECT_EQ(g.b.QueryUnload(), c.ok) << at;
        ASSERT_EQ(g.view.retreats.size(), 1u);
        EXPECT_EQ(g.view.retreats[0].text, "You want to get out of the fight by paying " + c.asked + "Cr ?") << at;
        if (c.state == StPopup)  // the question waits on; the jump goes on once it is answered
            EXPECT_EQ(g.m.StateAfterPopup, c.ok ? int16_t{StJump} : 0) << at;
        else
            EXPECT_EQ(g.m.GameState, c.ok ? int16_t{StJump} : c.state) << at;
        EXPECT_EQ(g.b.BattleOver, c.ok);
        EXPECT_EQ(g.m.Ship.Cash, c.after) << at;
        EXPECT_EQ(g.view.closes, c.ok ? 1 : 0);
        EXPECT_TRUE(g.view.log.empty());  // no "No cash"
    }
    // An opponent off the grid that is not retreating is still there to flee from, and a short
    // purse is refused as ever.
    BattleGame g;
    g.m.GameState = StBlocked;
    g.m.Ship.Cash = 50;
    g.Open({Foe(6, 3, 2, "Police")}, {{-4, 5, 1}});
    g.view.retreatAnswers = {true};
    EXPECT_FALSE(g.b.QueryUnload());
    ASSERT_EQ(g.view.retreats.size(), 1u);
    EXPECT_EQ(g.view.retreats[0].text, "You want to get out of the fight by paying  100Cr ?");
    EXPECT_EQ(g.m.Ship.Cash, 50);
    EXPECT_FALSE(g.b.BattleOver);
    ExpectOneLine(g.view, "No cash", "Нет денег", ClrWhite);
}
