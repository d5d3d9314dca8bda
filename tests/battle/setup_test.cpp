/*
 * Checks Battle's Load. It places the player as item 1, then any ally, then the opponents in
 * roster order, sets the turn from the ship and rank, queues the opening log lines and reseeds the
 * dice. Dice are consumed in a fixed order: the ally's die of 8 first, rolled even with no ally,
 * then two dice of 10 and a die of 8 for each opponent.
 */
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

namespace {

// Counts reseeds; hands out what a scripted die would.
class CountingDice : public ScriptedDice {
public:
    // Only the reseed count changes; every die still comes from the script.
    void Reseed() override { ++reseeds; }
    int reseeds = 0;
};

}  // namespace

// An opponent's column comes from u = die - 5 and its row from a second such die with u = 0
// read as 1; the heading is a third die.
TEST(BattleSetup, OpponentPlacesFollowTheirDice) {
    struct Case {
        int die, column, row;
    } cases[] = {
        {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 10, 16},
        {6, 16, 16}, {7, 17, 17}, {8, 18, 18}, {9, 19, 19}, {10, 20, 20},
    };
    // Face 5 is the one case whose column (10) differs from its row (16).
    for (const Case& c : cases) {
        BattleGame g;
        g.m.PirateCount = 1;
        g.m.Pirates[1] = Foe(5);
        g.dice.Face(3, 8);  // the ally's die, rolled with no ally
        g.dice.Face(c.die, 10);
        g.dice.Face(c.die, 10);
        g.dice.Face(6, 8);
        g.b.Load();
        const BattleItem& o = g.Item(2);
        EXPECT_EQ(o.Kind, KindOpponent) << c.die;
        EXPECT_EQ(o.X, c.column) << c.die;
        EXPECT_EQ(o.Y, c.row) << c.die;
        EXPECT_EQ(o.Heading, 6) << c.die;
        EXPECT_EQ(o.Target, 1);
        EXPECT_EQ(o.Ref, 1);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(BattleSetup, TheAllyEntersOnACornerOrAnEdgeFacingTheCentre) {
    struct Case {
        int die, x, y, heading;
    } cases[] = {
        {1, 1, 1, 4}, {2, 10, 1, 5}, {3, 20, 1, 6}, {4, 20, 10, 7},
        {5, 20, 20, 8}, {6, 10, 20, 1}, {7, 1, 20, 2}, {8, 1, 10, 3},
    };
    // Faces run clockwise from the north-west corner, and the heading is the face plus 3, wrapping
    // past 8, so each ship points at the centre: face 6 at (10,20) gets heading 1.
    for (const Case& c : cases) {
        BattleGame g;
        g.m.AlliesCount = 1;
        g.m.Allies[1] = ShipTypes[9];
        g.dice.Face(c.die, 8);
        g.b.Load();
        const BattleItem& a = g.Item(2);
        EXPECT_EQ(a.Kind, KindAlly);
        EXPECT_EQ(a.X, c.x) << c.die;
        EXPECT_EQ(a.Y, c.y) << c.die;
        EXPECT_EQ(a.Heading, c.heading) << c.die;
        EXPECT_EQ(a.Target, 1);
        EXPECT_EQ(a.Ref, 1);
        EXPECT_EQ(g.b.ToolTip[2], " 1.Guppy");
        EXPECT_EQ(g.b.NextItem, 3);
    }
}

TEST(BattleSetup, ThePlayerTheAllyThenTheOpponentsInRosterOrder) {
    BattleGame g;
    g.m.AlliesCount = 1;
    g.m.Allies[1] = ShipTypes[9];
    g.m.PirateCount = 2;
    g.m.Pirates[1] = Foe(5, 1, 0, "Manta", true);
    g.m.Pirates[2] = Foe(5, 1, 0, "Stingray", false);
    // Dice: the ally's 2 of 8, then column, row and heading for opponent 1 (1, 1, 1) and for
    // opponent 2 (10, 10, 8).
    g.dice.Face(2, 8);
    g.dice.Face(1, 10);
    g.dice.Face(1, 10);
    g.dice.Face(1, 8);
    g.dice.Face(10, 10);
    g.dice.Face(10, 10);
    g.dice.Face(8, 8);
    g.b.Load();
    EXPECT_EQ(g.b.NextItem, 5);
    const BattleItem& p = g.Item(1);
    EXPECT_EQ(p.Kind, KindPlayer);
    EXPECT_EQ(p.X, 10);
    EXPECT_EQ(p.Y, 10);
    EXPECT_EQ(p.Heading, 1);
    EXPECT_EQ(p.Target, 0);
    EXPECT_EQ(g.Item(2).Kind, KindAlly);
    EXPECT_EQ(g.Item(3).Ref, 1);
    EXPECT_EQ(g.Item(4).Ref, 2);
    EXPECT_EQ(g.Item(3).EcmCharge, 6);  // fitted with ECM
    EXPECT_EQ(g.Item(4).EcmCharge, 0);
    EXPECT_EQ(g.b.ToolTip[3], " 1.Manta");
    EXPECT_EQ(g.b.ToolTip[4], " 2.Stingray");
    // The player has no tooltip; the others show roster number, then name.
    EXPECT_EQ(g.b.ToolTip[1], "");
    EXPECT_EQ(g.Item(5).Kind, KindNone);
    EXPECT_TRUE(g.m.BattleOpen);
}

TEST(BattleSetup, TurnStartsFromTheShipAndTheRank) {
    struct Case {
        int16_t rank, laser, shield;
        bool ecmOk;
        int16_t shots, actions, ecm;
    } cases[] = {
        {1, 1, 6, true, 1, 3, 6},  {2, 2, 8, true, 1, 3, 6},  {3, 3, 10, false, 2, 4, 0},
        {4, 1, 3, true, 1, 4, 6},  {5, 3, 6, true, 2, 5, 6},  {6, 2, 6, false, 1, 5, 0},
    };
    // Shots are 2 with laser 3, else 1. Actions and moves are 3 at ranks 1 and 2, 4 at ranks 3 and
    // 4, and 5 at ranks 5 and 6. The ECM charge is 6 when EcmOk, else 0.
    for (const Case& c : cases) {
        BattleGame g;
        g.m.Ship.Rank = c.rank;
        g.m.Ship.Laser = c.laser;
        g.m.Ship.Shield = c.shield;
        g.m.Ship.EcmOk = c.ecmOk;
        g.dice.Face(1, 8);
        g.b.Load();
        const TurnState& t = g.b.Turn;
        EXPECT_EQ(t.Shots, c.shots) << c.rank;
        EXPECT_EQ(t.Shield, c.shield) << c.rank;
        EXPECT_EQ(t.Actions, c.actions) << c.rank;
        EXPECT_EQ(t.Moves, c.actions) << c.rank;
        EXPECT_EQ(t.Speed, 0);
        EXPECT_EQ(t.Turns, "");
        EXPECT_EQ(t.EcmCharge, c.ecm) << c.rank;
        EXPECT_EQ(g.b.ViewX, 5);
        EXPECT_EQ(g.b.ViewY, 5);
    }
}

TEST(BattleSetup, OpeningLinesByAllyAndLanguage) {
    struct Case {
        bool ally, russian;
        std::vector<std::string> queued;  // the battle log's slots 1.., as typed
    } cases[] = {
        {false, false, {"Attack!"}},
        {false, true, {"В бой!"}},
        {true, false, {}},
        {true, true, {"Торговец: Прошу помощи! Меня атакуют пираты! ", "Торговец: Защити меня и получишь награду! "}},
    };
    // Only the no-ally lines and the Russian merchant's two lines are queued; with an
    // English-speaking ally nothing is.
    for (const Case& c : cases) {
        BattleGame g;
        g.m.LangRus = c.russian;
        if (c.ally) {
            g.m.AlliesCount = 1;
            g.m.Allies[1] = ShipTypes[10];
        }
        g.dice.Face(1, 8);
        g.b.Load();
        for (size_t k = 0; k < 7; ++k) {
            const std::string want = k < c.queued.size() ? c.queued[k] : "";
            EXPECT_EQ(g.b.Log.Slot(static_cast<int>(k) + 1), want) << c.ally << c.russian << k;
        }
        for (const LogLine& l : g.view.log) EXPECT_EQ(l.clr, ClrWhite);
    }
}

TEST(BattleSetup, LoadReseedsTheDiceAndShowsTheLaserAndShield) {
    Fixture f;
    CountingDice dice;
    f.m.dice = &dice;
    f.m.Ship.Rank = 1;
    f.m.Ship.Laser = 2;
    f.m.Ship.ShieldMax = 8;
    FakeView view;
    Battle b(f.m, view);
    dice.Face(1, 8);
    b.Load();
    EXPECT_EQ(dice.reseeds, 1);
    // The caption is the laser's name over the shield's, joined by CRLF.
    EXPECT_EQ(b.LaserShieldCaption, std::string(LaserNames[2][2]) + "\r\n" + std::string(ShieldNames[2][2]));
}

// A scripted die ignores the reseed, and the real one is seeded anew.
TEST(BattleSetup, RealDiceAreReseededScriptedOnesAreNot) {
    ScriptedDice scripted{0.25f};
    scripted.Reseed();
    EXPECT_FLOAT_EQ(scripted.Next(), 0.25f);

    SeededDice a(7), b(7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Next(), b.Next());
    a.Reseed();
    SeededDice c(8);
    // Here the reseed puts the seed-7 generator on the sequence of a fresh seed-8 one.
    EXPECT_EQ(a.Next(), c.Next());
}

TEST(BattleSetup, WithNoOpponentTheGridHoldsOnlyThePlayer) {
    BattleGame g;
    g.dice.Face(5, 8);
    g.b.Load();
    // Only the ally's die is rolled, and only item 1 is placed.
    EXPECT_EQ(g.b.NextItem, 2);
    EXPECT_EQ(g.dice.Left(), 0u);
}
