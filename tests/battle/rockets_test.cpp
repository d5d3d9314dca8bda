/*
 * Checks the battle's rockets through the BattleGame harness. Fire claims a rocket slot by hand
 * and adds a rocket item bound to it. RocketsFly then moves one side's rockets a phase at a time,
 * ECM destroys rockets within reach of an item, and TESTECM reports whether a rocket aimed at an
 * item is near it. g.b.Rockets and the item table must stay in step: a strike or a
 * self-destruction sets the item to KindNone and empties its slot for the next launch.
 */
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

namespace {

// The player's rocket flying at opponent `target`, in slot `slot`.
int Fire(BattleGame& g, std::array<int, 3> at, int target, int slot, int owner = 1) {
    // Life 6 is what a fresh launch gets, and the owner defaults to item 1, the player; the item's
    // Ref ties it to this slot.
    g.b.Rockets[static_cast<size_t>(slot)] = {static_cast<int16_t>(owner), 6};
    return g.Add(KindRocket, at, target, slot);
}

}  // namespace

TEST(BattleRockets, AStrikeEndsTheFlightAndFreesTheSlot) {
    BattleGame g;
    g.Open({Foe(10)}, {{12, 3, 1}});
    // From (10,5) facing north the rocket reaches the opponent at (12,3) on the second of the
    // phase's three steps.
    const int rocket = Fire(g, {10, 5, 1}, 2, 1);
    g.dice.Face(2, 2);  // the opponent's retreat die
    g.b.RocketsFly(true);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
    EXPECT_EQ(g.m.Pirates[1].Shield, 6);
    EXPECT_EQ(g.b.Rockets[1].Life, 0);
    EXPECT_TRUE(g.view.log.empty());  // no self-destruction
    // Reloading rack entry 1 and putting the opponent three cells ahead lets an F launch; the new
    // rocket gets Ref 1, which shows the strike emptied slot 1.
    g.m.Ship.RocketRack = {0, -1, 0, 0, 0};
    g.Put(2, {10, 7, 1});
    g.b.ShipMove("F");
    EXPECT_EQ(g.Item(rocket + 1).Ref, 1);  // the very next launch takes the freed slot
}

TEST(BattleRockets, EachSideFliesInItsOwnPhase) {
    BattleGame g;
    g.Open({Foe(10)}, {{-30, -30, 1}});
    const int mine = Fire(g, {3, 15, 1}, 2, 1);
    const int theirs = Fire(g, {15, 3, 5}, 1, 2, 2);
    // false flies only the rocket owned by item 2: the player's stays at row 15 with Life 6, while
    // the opponent's moves and drops to Life 5.
    g.b.RocketsFly(false);
    EXPECT_EQ(g.Item(mine).Y, 15);
    EXPECT_EQ(g.b.Rockets[1].Life, 6);
    EXPECT_NE(g.Item(theirs).Y, 3);
    EXPECT_EQ(g.b.Rockets[2].Life, 5);
    g.b.RocketsFly(true);
    EXPECT_NE(g.Item(mine).Y, 15);
    EXPECT_EQ(g.b.Rockets[1].Life, 5);
}

TEST(BattleRockets, APhaseIsTurnStepThreeTimesWithATickEach) {
    BattleGame g;
    g.Open({Foe(10)}, {{20, 0, 1}});
    const int rocket = Fire(g, {10, 5, 1}, 2, 1);
    const int pauses = g.view.pauses;
    g.b.RocketsFly(true);
    // (10,5) north: turn to north-east, (11,4), (12,3), (13,2)
    EXPECT_EQ(g.Item(rocket).X, 13);
    EXPECT_EQ(g.Item(rocket).Y, 2);
    EXPECT_EQ(g.Item(rocket).Heading, 2);
    // Three turn-and-step rounds with two pauses each.
    EXPECT_EQ(g.view.pauses - pauses, 6);
}

TEST(BattleRockets, SixPhasesThenItDestroysItself) {
    BattleGame g;
    g.Open({Foe(10)}, {{10, -60, 1}});
    const int rocket = Fire(g, {10, 9, 1}, 2, 1);
    // Each phase steps three cells north toward the opponent at row -60 and costs one Life, so
    // five phases leave Life 1 and Y at 9 - 15.
    for (int phase = 1; phase <= 5; ++phase) g.b.RocketsFly(true);
    EXPECT_EQ(g.Item(rocket).Kind, KindRocket);
    EXPECT_EQ(g.b.Rockets[1].Life, 1);
    EXPECT_EQ(g.Item(rocket).Y, 9 - 15);
    g.b.RocketsFly(true);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
    EXPECT_EQ(g.b.Rockets[1].Life, 0);
    EXPECT_EQ(g.b.Rockets[1].Owner, 0);
    ExpectOneLine(g.view, "Rocket destroyed!", "Рекета самоуничтожилась!", ClrYellow);
}

// A rocket homes on a wreck; once the wreck has vanished or been scooped it destroys itself
// at its next phase without moving. An escaped ally or a ship off the grid is never gone.
TEST(BattleRockets, ATargetGone) {
    struct Case {
        int16_t kind, ref;
        bool gone;
    } cases[] = {{KindWreck, 1, false}, {KindNone, 0, true}, {KindNone, 1, false}, {KindOpponent, 1, false}};
    // Only KindNone with Ref 0 counts as gone; KindNone with Ref 1 and an opponent at (30,30), off
    // the 20-cell grid, still draw the rocket on.
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(10)}, {{30, 30, 1}});
        g.Item(2).Kind = c.kind;
        g.Item(2).Ref = c.ref;
        const int rocket = Fire(g, {3, 3, 1}, 2, 1);
        g.b.RocketsFly(true);
        EXPECT_EQ(g.Item(rocket).Kind, c.gone ? KindNone : KindRocket) << c.kind << c.ref;
        // A gone target destroys the rocket before it steps, so X stays at 3.
        EXPECT_EQ(g.Item(rocket).X != 3, !c.gone);
        EXPECT_EQ(g.view.Logged("Rocket destroyed!"), c.gone);
    }
}

TEST(BattleRockets, AWreckThatAgesAwayLeavesItsRocketNothing) {
    BattleGame g;
    g.Open({Foe(1)}, {{30, 30, 1}});
    g.dice.Face(2, 2);
    // The face-2 die answers the retreat roll of the hit that leaves item 2 a wreck; three
    // SalvageFly calls then age the wreck away.
    g.b.DamageItem(2, 1);
    const int rocket = Fire(g, {3, 3, 1}, 2, 1);
    for (int turn = 0; turn < 3; ++turn) g.b.SalvageFly();
    g.b.RocketsFly(true);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
}

TEST(BattleRockets, ALaunchPlacesTheRocketAheadWithoutAStrike) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 9, 1}});
    g.b.NewRocket(2, 1);
    // The rocket lands on the opponent's cell, one ahead of the player at (10,10), yet placing it
    // does not strike: the shield stays at 5.
    EXPECT_EQ(g.Item(3).X, 10);
    EXPECT_EQ(g.Item(3).Y, 9);
    EXPECT_EQ(g.m.Pirates[1].Shield, 5);
    EXPECT_EQ(g.view.showAlls, 1);
}

// With every rocket slot busy nothing is placed, yet the rack is spent and the launch logged.
TEST(BattleRockets, AnEleventhRocketIsSpentInVain) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 7, 1}});
    for (int k = 1; k <= 10; ++k) Fire(g, {-40, -40 - k, 1}, 2, k);
    const int16_t next = g.b.NextItem;
    const int shown = g.view.showAlls;
    g.b.NewRocket(2, 1);
    EXPECT_EQ(g.b.NextItem, next);
    EXPECT_EQ(g.view.showAlls, shown + 1);
    // The F still spends rack entry 1 and logs the launch, though no item is added.
    g.m.Ship.RocketRack = {0, -1, 0, 0, 0};
    g.b.ShipMove("F");
    EXPECT_EQ(g.b.NextItem, next);
    EXPECT_EQ(g.m.Ship.RocketRack[1], 0);
    EXPECT_TRUE(g.view.Logged("Rocket is launched!"));
}

TEST(BattleRockets, ThePulseDestroysEveryRocketInReach) {
    BattleGame g;
    g.Open({Foe(5)}, {{30, 30, 1}});
    const int mine = Fire(g, {15, 15, 1}, 2, 1);      // 5 and 5 away: in reach, the player's own
    const int near = Fire(g, {5, 10, 1}, 1, 2, 2);    // 5 west
    const int far = Fire(g, {16, 10, 1}, 1, 3, 2);    // 6 east
    const int below = Fire(g, {10, 16, 1}, 1, 4, 2);  // 6 south
    const int pauses = g.view.pauses;
    // The player's pulse from (10,10) reaches 5 cells along each axis, its own rocket included; 6
    // in either direction is out of reach.
    g.b.ECM(1);
    EXPECT_EQ(g.Item(mine).Kind, KindNone);
    EXPECT_EQ(g.Item(near).Kind, KindNone);
    EXPECT_EQ(g.Item(far).Kind, KindRocket);
    EXPECT_EQ(g.Item(below).Kind, KindRocket);
    EXPECT_EQ(g.view.pauses - pauses, 4);
    EXPECT_EQ(g.view.events.front(), "ecm 1");
    ASSERT_EQ(g.view.log.size(), 2u);
    EXPECT_EQ(g.view.log[0].mm, "Rocket destroyed!");
    EXPECT_EQ(g.view.log[0].mmr, "Ракета уничтожена!");
}

TEST(BattleRockets, APulseOffTheGridAndAPulseWithNothingInReach) {
    BattleGame g;
    g.Open({Foe(5)}, {{-8, 2, 1}});
    const int rocket = Fire(g, {-3, -3, 1}, 2, 1);
    // The opponent pulses from (-8,2), off the grid, and still reaches the rocket 5 over and 5 up;
    // the player's later pulse finds nothing and logs only its event.
    g.b.ECM(2);
    EXPECT_EQ(g.Item(rocket).Kind, KindNone);
    g.view.events.clear();
    g.view.log.clear();
    g.b.ECM(1);
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"ecm 1"}));
    EXPECT_TRUE(g.view.log.empty());
}

TEST(BattleRockets, TheThreatTestSeesOnlyRocketsAimedAtTheShip) {
    BattleGame g;
    g.Open({Foe(5), Foe(5)}, {{5, 5, 1}, {6, 5, 1}});
    Fire(g, {6, 6, 1}, 3, 1);  // aimed at the other opponent, right beside
    // TESTECM(i) counts only rockets whose target is i, so the rocket beside item 2 but aimed at
    // item 3 does not count for it.
    EXPECT_FALSE(g.b.TESTECM(2));
    EXPECT_TRUE(g.b.TESTECM(3));
    Fire(g, {11, 11, 1}, 2, 2);
    EXPECT_FALSE(g.b.TESTECM(2));  // 6 away
    // Item 5 is the second rocket; moved to (10,10) it is 5 from item 2 at (5,5) and comes into
    // reach.
    g.Put(5, {10, 10, 1});
    EXPECT_TRUE(g.b.TESTECM(2));
}
