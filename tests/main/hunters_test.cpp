#include <gtest/gtest.h>

#include "game.h"
#include "main/hunters.h"

using namespace zv;
using namespace zv::test;

// One hunter's counter at a jump start, by its die: it gives up below 10, attacks at 20.
TEST(Hunters, CounterDrift) {
    struct Case {
        int16_t start;
        int roll;
        int16_t end;
        bool attacks;
    } cases[] = {
        {10, 1, 0, false},  {10, 2, 10, false}, {10, 3, 10, false}, {10, 4, 11, false}, {10, 5, 11, false},
        {10, 6, 12, false}, {18, 1, 17, false}, {19, 2, 19, false}, {19, 4, 0, true},   {18, 6, 0, true},
        {18, 5, 19, false},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.Ship.LegalStatus = 1;  // an Offender keeps his hunters but draws no new one
        g.m.HunterTrack = {0, 0, c.start, 0, 0};
        g.dice.Face(c.roll, 6);
        g.dice.Face(1, 9);
        if (c.attacks) g.dice.Face(3, 4);
        Hunters(g.m);
        EXPECT_EQ(g.m.HunterTrack[2], c.end) << c.start << " " << c.roll;
        EXPECT_EQ(g.m.PirateCount, c.attacks ? 1 : 0);
        EXPECT_EQ(g.m.GameState, c.attacks ? StCombat : StDock);
        EXPECT_EQ(g.Lines(), (c.attacks ? Lines{"Hunter attack!", "Hunter Manta"} : Lines{}));
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// A clean record sends every hunter away at once; the nine-sided die is rolled all the same.
TEST(Hunters, CleanRecordEndsThePursuit) {
    Game g;
    g.m.HunterTrack = {0, 15, 0, 12, 19};
    g.dice.Face(1, 9);
    Hunters(g.m);
    EXPECT_EQ(g.m.HunterTrack, (std::array<int16_t, 5>{}));
    EXPECT_TRUE(g.screen.log.empty());
    EXPECT_EQ(g.dice.Left(), 0u);
}

// A Fugitive draws a new hunter on a 1..3 of the nine-sided die, into the first idle counter.
TEST(Hunters, FugitiveDrawsNewHunters) {
    struct Case {
        std::array<int16_t, 5> before;
        int d9;
        std::array<int16_t, 5> after;
        Lines lines;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 3, {0, 10, 0, 0, 0}, {"Hunter 1 began the pursuit"}},
        {{0, 0, 0, 0, 0}, 4, {0, 0, 0, 0, 0}, {}},
        {{0, 12, 0, 0, 0}, 1, {0, 12, 10, 0, 0}, {"Hunter 2 began the pursuit"}},
        {{0, 12, 12, 12, 12}, 1, {0, 12, 12, 12, 12}, {}},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.Ship.LegalStatus = 2;
        g.m.HunterTrack = c.before;
        for (int i = 1; i <= 4; ++i)
            if (c.before[i] > 0) g.dice.Face(2, 6);  // stays
        g.dice.Face(c.d9, 9);
        Hunters(g.m);
        EXPECT_EQ(g.m.HunterTrack, c.after);
        EXPECT_EQ(g.Lines(), c.lines);
        if (!c.lines.empty()) {
            EXPECT_EQ(g.screen.log[0].clr, ClrRed);
        }
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    Game g;
    g.m.HunterTrack = {0, 11, 0, 0, 0};
    AddHunter(g.m);
    EXPECT_EQ(g.screen.log.at(0).mmr, "Охотник 2 начал преследование");
}

TEST(Hunters, TwoAttackTogether) {
    Game g;
    g.m.GameState = StJump;
    g.m.Ship.LegalStatus = 2;
    g.m.HunterTrack = {0, 19, 12, 19, 0};
    g.dice.Face(4, 6);
    g.dice.Face(6, 6);
    g.dice.Face(6, 6);
    g.dice.Face(9, 9);
    g.dice.Face(1, 4);
    g.dice.Face(4, 4);
    Hunters(g.m);
    EXPECT_EQ(g.m.HunterTrack, (std::array<int16_t, 5>{0, 0, 14, 0, 0}));
    EXPECT_EQ(g.m.PirateCount, 2);
    EXPECT_EQ(g.m.Pirates[1].Name, "Hunter Stingray");
    EXPECT_EQ(g.m.Pirates[2].Name, "Hunter Manta");
    EXPECT_EQ(g.m.Pirates[2].Level, 5);
    EXPECT_EQ(g.m.GameState, StCombat);
    EXPECT_EQ(g.Lines(), (Lines{"Hunter attack!", "Hunter Stingray", "Hunter Manta"}));
    EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// The main screen shows each hunter on the trail with the steps it still needs.
TEST(Hunters, IconsAndCounters) {
    Game g;
    g.m.HunterTrack = {0, 10, 19, 0, 14};
    EXPECT_EQ(HunterLabel(g.m, 1), "9");
    EXPECT_EQ(HunterLabel(g.m, 2), "0");
    EXPECT_FALSE(HunterShown(g.m, 3));
    EXPECT_EQ(HunterLabel(g.m, 4), "5");
    EXPECT_FALSE(HunterShown(g.m, 0));
    EXPECT_FALSE(HunterShown(g.m, 5));
}
