#include <gtest/gtest.h>

#include "game.h"
#include "main/flight.h"

using namespace zv;
using namespace zv::test;

// Without the scoops nothing is caught and no time passes.
TEST(Flight, WithoutScoopsNothingIsCaught) {
    Game g;
    g.Mark();
    Asteroid(g.m);
    Salvage(g.m);
    EXPECT_EQ(g.Lines(), (Lines{"Asteroid", "No Scoops", "Salvage.No tracktor scoops"}));
    EXPECT_EQ(g.screen.log[1].clr, ClrYellow);
    EXPECT_EQ(g.screen.log[2].mmr, "Обломки.Нет притягивающего луча");
    EXPECT_EQ(g.Hours(), 0);
}

// An asteroid makes 1..6 attempts for minerals, one hour each, even with the hold full.
TEST(Flight, AsteroidAttempts) {
    struct Case {
        std::array<int16_t, 6> hold;
        std::vector<int> rolls;  // one scoop die per attempt
        Lines lines;
        std::array<int16_t, 6> after;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {4, 3, 6}, {"Asteroid", "Minerals +1", "Scoop fault", "Minerals +1"}, {0, 3, 3, 0, 0, 0}},
        {{0, 1, 2, 1, 2, 1}, {5, 6}, {"Asteroid", "Scoop cargo full!", "Scoop cargo full!"}, {0, 1, 2, 1, 2, 1}},
        {{0, 1, 0, 0, 0, 0}, {1}, {"Asteroid", "Scoop fault"}, {0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.Ship.TractorScoops = true;
        g.m.Ship.ScoopHold = c.hold;
        g.dice.Face(static_cast<int>(c.rolls.size()), 6);
        for (int r : c.rolls) g.dice.Face(r, 6);
        g.Mark();
        Asteroid(g.m);
        EXPECT_EQ(g.Lines(), c.lines);
        EXPECT_EQ(g.m.Ship.ScoopHold, c.after);
        EXPECT_EQ(g.Hours(), static_cast<long>(c.rolls.size()));
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// Salvage rolls two dice to catch the wreck, a third for one or two attempts, then for each
// attempt the goods before the scoop die; each attempt's line comes before its "Salvage".
TEST(Flight, SalvageDiceOrder) {
    struct Case {
        std::vector<int> dice;
        Lines lines;
        long hours;
        std::array<int16_t, 6> hold;
    } cases[] = {
        {{1, 2}, {}, 0, {}},
        {{6, 5}, {}, 0, {}},
        {{3, 3, 3, 2, 4}, {"Biosciences +1", "Salvage"}, 1, {0, 2, 0, 0, 0, 0}},
        {{2, 2, 4, 5, 6, 1, 2}, {"Foodstuffs +1", "Salvage", "Scoop fault", "Salvage"}, 2, {0, 5, 0, 0, 0, 0}},
        {{6, 6, 6, 6, 4, 6, 5}, {"Luxuries +1", "Salvage", "Luxuries +1", "Salvage"}, 2, {0, 6, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.Ship.TractorScoops = true;
        for (int d : c.dice) g.dice.Face(d, 6);
        g.Mark();
        Salvage(g.m);
        EXPECT_EQ(g.Lines(), c.lines);
        EXPECT_EQ(g.Hours(), c.hours);
        EXPECT_EQ(g.m.Ship.ScoopHold, c.hold);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(Flight, ScoopLinesInBothLanguages) {
    Game g;
    g.dice.Face(6, 6);
    Scoops(g.m, 3);
    g.dice.Face(1, 6);
    Scoops(g.m, 3);
    ASSERT_EQ(g.screen.log.size(), 2u);
    EXPECT_EQ(g.screen.log[0].mmr, "Минералы +1");
    EXPECT_EQ(g.screen.log[0].clr, ClrWhite);
    EXPECT_EQ(g.screen.log[1].mmr, "Неудачный захват");
}
