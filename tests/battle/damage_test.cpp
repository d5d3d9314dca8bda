#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

// One roll per shot: damage = LaserSpread(r + level - 1) + level.
TEST(BattleLaser, DamageByLevelAndDie) {
    const int want[4][5] = {{}, {0, 0, 0, 1, 1}, {0, 1, 2, 2, 3}, {0, 3, 3, 4, 4}};
    for (int level = 1; level <= 3; ++level) {
        for (int r = 1; r <= 4; ++r) {
            BattleGame g;
            g.Open({Foe(10)}, {{10, 8, 1}});
            g.dice.Face(r, 4);
            g.dice.Face(3, 5);  // the die rolled for the opponent met
            g.dice.Face(2, 2);  // its retreat die
            EXPECT_TRUE(g.b.ItemAttack(1, level));
            EXPECT_EQ(g.m.Pirates[1].Shield, 10 - want[level][r]) << level << " " << r;
            EXPECT_EQ(g.view.events[2], "damage 2 " + (want[level][r] ? "-" + std::to_string(want[level][r]) : "0"));
            EXPECT_EQ(g.dice.Left(), 0u);
        }
    }
}

TEST(BattleLaser, AHitIsDrawnDamagedAndWaitedFor) {
    BattleGame g;
    g.Open({Foe(10)}, {{10, 7, 1}});
    g.dice.Face(4, 4);
    g.dice.Face(5, 5);
    g.dice.Face(2, 2);
    const int pauses = g.view.pauses;
    EXPECT_TRUE(g.b.ItemAttack(1, 1));
    EXPECT_EQ(g.view.events,
              (std::vector<std::string>{"beam 10,10-10,7", "boom 2", "damage 2 -1", "hide beam"}));
    EXPECT_EQ(g.view.pauses, pauses + 1);
}

// The beam passes its own side and wrecks, and the first hit ends it.
TEST(BattleLaser, TheFirstHitEndsTheShot) {
    BattleGame g;
    g.Open({Foe(10), Foe(10)}, {{10, 7, 1}, {10, 7, 1}}, true);
    g.Put(2, {10, 9, 1});                        // the ally, one cell ahead
    g.Add(KindWreck, {10, 8, 1}, 0, 3);          // a wreck, two ahead
    g.dice.Face(4, 4);
    g.dice.Face(1, 5);  // the ally: passed
    g.dice.Face(1, 5);  // the wreck: passed
    g.dice.Face(5, 5);  // the first opponent: hit
    g.dice.Face(2, 2);
    EXPECT_TRUE(g.b.ItemAttack(1, 1));
    EXPECT_EQ(g.m.Pirates[1].Shield, 9);
    EXPECT_EQ(g.m.Pirates[2].Shield, 10);
    EXPECT_EQ(g.m.Allies[1].Shield, ShipTypes[9].Shield);
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleLaser, AnOpponentsHitOnTheAllySparesThePlayerBehind) {
    BattleGame g;
    g.Open({Foe(10)}, {{10, 7, 5}}, true);
    g.Put(2, {10, 8, 1});
    g.Put(1, {10, 9, 1});
    g.dice.Face(4, 4);
    g.dice.Face(5, 5);
    EXPECT_TRUE(g.b.ItemAttack(3, 1));
    EXPECT_EQ(g.m.Allies[1].Shield, ShipTypes[9].Shield - 1);
    EXPECT_EQ(g.b.Turn.Shield, 6);
}

TEST(BattleLaser, ABeamThatMeetsNothingDrawsNothing) {
    BattleGame g;
    g.Open({Foe(10)}, {{10, 6, 1}});  // four cells ahead: out of reach
    g.dice.Face(4, 4);
    EXPECT_FALSE(g.b.ItemAttack(1, 3));
    EXPECT_TRUE(g.view.events.empty());
    EXPECT_EQ(g.m.Pirates[1].Shield, 10);
}

// A rocket in the beam falls on a five-sided 1, except that an opponent never shoots down a
// rocket aimed at the player.
TEST(BattleLaser, ShootingDownRockets) {
    struct Case {
        bool playerFires;
        int rocketTarget, die;
        bool down;
        int more;  // dice of what the beam meets beyond a rocket left flying
    } cases[] = {
        {true, 2, 1, true, 0}, {true, 2, 2, false, 2}, {true, 1, 1, true, 0},  // the player's own rocket too
        {false, 1, 1, false, 1}, {false, 2, 1, true, 0}, {false, 2, 3, false, 1},
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(10)}, {{10, 13, 1}}, true);  // the opponent fires north at the player
        g.Put(2, {3, 3, 1});
        g.Put(1, {10, 10, 5});
        const int rocket = g.Add(KindRocket, {10, 11, 1}, c.rocketTarget, 4);
        g.b.Rockets[4] = {3, 5};
        const int shooter = c.playerFires ? 1 : 3;
        g.dice.Face(1, 4);
        g.dice.Face(c.die, 5);
        if (c.more >= 1) g.dice.Face(5, 5);  // the ship behind the rocket is hit
        if (c.more >= 2) g.dice.Face(2, 2);  // an opponent's retreat die
        const bool hit = g.b.ItemAttack(shooter, 1);
        EXPECT_EQ(g.Item(rocket).Kind, c.down ? KindNone : KindRocket) << c.playerFires << c.rocketTarget << c.die;
        EXPECT_EQ(g.b.Rockets[4].Life, c.down ? 0 : 5);
        EXPECT_TRUE(hit);  // the rocket, or the ship behind it
        if (c.down) {
            // The beam's explosion, then the rocket's own; no damage label for a rocket.
            const std::string beam = c.playerFires ? "beam 10,10-10,11" : "beam 10,13-10,11";
            EXPECT_EQ(g.view.events, (std::vector<std::string>{beam, "boom 4", "boom 4", "hide beam"}));
        }
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(BattleDamage, OpponentOutcomes) {
    struct Case {
        int16_t shield, royalty;
        int d, retreatDie;
        bool retreats, wreck;
        std::vector<std::string> lines;
        int32_t cash;
    } cases[] = {
        {2, 300, 1, 1, true, false, {"Manta is retreat!"}, 100},
        {2, 300, 1, 2, false, false, {}, 100},
        {1, 300, 0, 1, true, false, {"Manta is retreat!"}, 100},  // a zero hit on shield 1 still may
        {3, 300, 1, 1, false, false, {}, 100},
        {1, 300, 1, 1, false, true, {"Manta destroyed!"}, 400},
        {2, 0, 4, 2, false, true, {"Manta destroyed!"}, 100},  // police and hunters pay nothing
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(c.shield, 1, 0, "Manta", false, c.royalty)}, {{5, 5, 1}});
        g.dice.Face(c.retreatDie, 2);
        g.b.DamageItem(2, c.d);
        EXPECT_EQ(g.Item(2).Retreat, c.retreats ? -1 : 0) << c.shield << " " << c.d;
        EXPECT_EQ(g.Item(2).Kind, c.wreck ? KindWreck : KindOpponent);
        EXPECT_EQ(g.view.Lines(), c.lines);
        EXPECT_EQ(g.m.Ship.Cash, c.cash);
        EXPECT_EQ(g.m.Ship.Frags, c.wreck ? 1 : 0);
        if (c.wreck) {
            EXPECT_EQ(g.Item(2).Ref, 3);
            EXPECT_EQ(g.m.Pirates[1].Shield, 0);
            EXPECT_EQ(g.view.log[0].clr, ClrRed);
        }
        if (c.retreats) {
            EXPECT_EQ(g.view.log[0].clr, ClrYellow);
        }
    }
}

TEST(BattleDamage, RussianRetreatHasTwoBlanks) {
    BattleGame g;
    g.m.LangRus = true;
    g.Open({Foe(2, 1, 0, "Stingray")}, {{5, 5, 1}});
    g.dice.Face(1, 2);
    g.b.DamageItem(2, 1);
    EXPECT_EQ(g.b.Log.Slot(2), "Stingray  отступает!");  // after the opening line
}

TEST(BattleDamage, ADestroyedOpponentMayRaiseTheRank) {
    BattleGame g;
    g.m.Ship.Frags = 4;
    g.Open({Foe(1)}, {{5, 5, 1}});
    g.dice.Face(2, 2);
    g.b.DamageItem(2, 3);
    EXPECT_EQ(g.m.Ship.Rank, 2);
    EXPECT_EQ(g.screen.log.back().mm, "You have reached the rank Poor");
}

TEST(BattleDamage, TheAllyLostIsAWreckAndNoFrag) {
    BattleGame g;
    g.Open({Foe(5)}, {{17, 17, 1}}, true);
    g.m.Allies[1].Shield = 2;
    const int pauses = g.view.pauses, panels = g.view.panels;
    g.b.DamageItem(2, 2);
    EXPECT_EQ(g.Item(2).Kind, KindWreck);
    EXPECT_EQ(g.Item(2).Ref, 3);
    EXPECT_EQ(g.m.AlliesCount, 0);
    EXPECT_EQ(g.m.Allies[1].Shield, 0);
    EXPECT_EQ(g.m.Ship.Frags, 0);
    EXPECT_EQ(g.view.Lines(), (std::vector<std::string>{"Guppy destroyed!"}));
    EXPECT_EQ(g.view.pauses, pauses + 1);
    EXPECT_EQ(g.view.panels, panels + 1);  // its panel hides at once
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"damage 2 -2", "boom 2"}));
}

TEST(BattleDamage, WrecksAndRemovedItemsTakeNothing) {
    BattleGame g;
    g.Open({});
    const int wreck = g.Add(KindWreck, {3, 3, 1}, 0, 2);
    const int gone = g.Add(KindNone, {4, 4, 1});
    g.b.DamageItem(wreck, 4);
    g.b.DamageItem(gone, 4);
    EXPECT_TRUE(g.view.events.empty());
    EXPECT_EQ(g.view.panels, 2);  // the panels are redrawn after every damage all the same
    EXPECT_EQ(g.Item(wreck).Ref, 2);
    EXPECT_EQ(g.Item(wreck).Kind, KindWreck);
}

TEST(BattleDamage, ThePlayersShieldFallsAndTheLabelShowsIt) {
    BattleGame g;
    g.Open({});
    g.b.DamageItem(1, 5);
    EXPECT_EQ(g.b.Turn.Shield, 1);
    EXPECT_EQ(g.m.Ship.Shield, 6);  // the ship's own shield is never written
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"damage 1 -5"}));
    EXPECT_EQ(g.view.panels, 1);
}

TEST(BattleDamage, AWreckLastsThreeEndsOfTurn) {
    BattleGame g;
    g.Open({});
    const int wreck = g.Add(KindWreck, {3, 3, 1}, 0, 3);
    for (int left : {2, 1}) {
        g.b.SalvageFly();
        EXPECT_EQ(g.Item(wreck).Kind, KindWreck);
        EXPECT_EQ(g.Item(wreck).Ref, left);
    }
    g.b.SalvageFly();
    EXPECT_EQ(g.Item(wreck).Kind, KindNone);
    EXPECT_EQ(g.Item(wreck).Ref, 0);
}
