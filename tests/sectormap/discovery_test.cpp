// Picking sectors on the map: which picks open the panel, the deal of new cards, the escape
// card, the arrival planets and the Jump button.
#include <gtest/gtest.h>

#include "map_world.h"

using namespace zv;
using namespace zv::test;

TEST(SectorGrid, IndexToColumnAndRow) {
    struct Case {
        int i, column, row;
    } cases[] = {{1, 1, 1}, {8, 8, 1}, {9, 1, 2}, {16, 8, 2}, {28, 4, 4}, {29, 5, 4}, {57, 1, 8}, {64, 8, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(SectorColumn(c.i), c.column) << c.i;
        EXPECT_EQ(SectorRow(c.i), c.row) << c.i;
        EXPECT_EQ(SectorIndex(c.column, c.row), c.i);
    }
}

// Only the sectors next to the ship open the panel; the diagonal ones need the navigation
// system; the ship's own sector and the rows' ends never do.
TEST(PickSector, NeighbourRule) {
    struct Case {
        int ship, pick;
        bool nav, opens;
    } cases[] = {
        {28, 20, false, true},  {28, 27, false, true},  {28, 29, false, true}, {28, 36, false, true},
        {28, 28, false, false}, {28, 19, false, false}, {28, 30, false, false}, {28, 37, false, false},
        {28, 19, true, true},   {28, 37, true, true},   {28, 30, true, false}, {28, 28, true, false},
        {28, 12, true, false},
        // sector 8 ends row 1 and sector 9 begins row 2: they are not neighbours
        {16, 8, false, true},   {16, 9, false, false},  {1, 9, false, true},   {1, 8, false, false},
        {9, 8, true, false},    {9, 16, true, false},   {9, 2, true, true},
    };
    for (const Case& c : cases) {
        MapGame g;
        g.ShipAt(c.ship);
        for (int i = 1; i <= SectorCount; ++i)
            if (g.CardOf(i) == 0) g.Lay(i, 7);  // every card dealt: no draws
        g.m.Ship.NavSystem = c.nav;
        g.panel.Visible = true;  // open from an earlier pick
        g.panel.SelSector = 99;
        ISector_Click(g.m, g.panel, c.pick);
        EXPECT_EQ(g.panel.Visible, c.opens) << c.ship << " -> " << c.pick << (c.nav ? " with nav" : "");
        EXPECT_EQ(g.panel.SelSector, c.opens ? c.pick : 99) << c.ship << " -> " << c.pick;
    }
}

// A new neighbour is dealt a card nobody has yet, never the black hole; a second pick deals
// nothing.
TEST(PickSector, DealsANewCardOnce) {
    MapGame g;
    g.Lay(1, 12);  // card 12 is on the map already
    g.dice.Face(21, 37);
    g.dice.Face(5, 37);   // the start card
    g.dice.Face(12, 37);
    g.dice.Face(7, 37);
    const long clock = g.Clock();

    EXPECT_EQ(ISector_Click(g.m, g.panel, 29), 7);
    EXPECT_EQ(g.CardOf(29), 7);
    EXPECT_NE(g.m.CardUsed[7], 0);
    EXPECT_EQ(g.m.CardsDealt, 2);
    EXPECT_EQ(g.dice.Left(), 0u);

    EXPECT_EQ(ISector_Click(g.m, g.panel, 29), 0);  // no draw left: a draw would fail the test
    EXPECT_EQ(g.CardOf(29), 7);
    EXPECT_EQ(g.m.CardsDealt, 2);
    EXPECT_EQ(g.panel.Card, 7);
    // Picks cost nothing.
    EXPECT_EQ(g.Clock(), clock);
    EXPECT_EQ(g.m.Ship.Fuel, 6);
    EXPECT_EQ(g.m.Ship.Cash, 100);
    EXPECT_TRUE(g.screen.log.empty());
}

// When the deck is spent, or the count has reached 38, the sector gets card 16 without a draw.
TEST(PickSector, FallbackCardWhenTheDeckIsSpent) {
    struct Case {
        const char* what;
        bool deckSpent;
        int16_t dealt;
    } cases[] = {{"every card on the map", true, 37}, {"38 cards counted", false, 38}};
    for (const Case& c : cases) {
        MapGame g;
        if (c.deckSpent)
            for (int card = 1; card <= 37; ++card) g.m.CardUsed[card] = 1;
        g.m.CardUsed[21] = 0;  // the black hole's card is never dealt, used or not
        g.m.CardsDealt = c.dealt;
        EXPECT_EQ(ISector_Click(g.m, g.panel, 20), FallbackCard) << c.what;
        EXPECT_EQ(g.CardOf(20), FallbackCard) << c.what;
        EXPECT_EQ(g.m.CardsDealt, c.dealt + 1) << c.what;
        EXPECT_EQ(g.panel.Card, FallbackCard) << c.what;
    }
}

// After the explosion the escape sector shows the escape card at every pick, over a card it
// had before, and every pick counts one more card.
TEST(PickSector, EscapeSectorCountsACardAtEveryPick) {
    MapGame g;
    g.ShipAt(SectorIndex(7, 7));
    const int exit = SectorIndex(8, 7);
    g.Lay(exit, 12);
    g.m.CardsDealt = 2;
    g.m.StarExploded = true;
    g.m.ExitX = 8;
    g.m.ExitY = 7;
    for (int pick = 1; pick <= 3; ++pick) {
        EXPECT_EQ(ISector_Click(g.m, g.panel, exit), EscapeCard);
        EXPECT_EQ(g.CardOf(exit), EscapeCard);
        EXPECT_EQ(g.m.CardsDealt, 2 + pick);
    }
    EXPECT_NE(g.m.CardUsed[EscapeCard], 0);
    EXPECT_NE(g.m.CardUsed[12], 0);  // the card it covered stays marked
    EXPECT_EQ(g.panel.Options[1].Caption, "Xeinodi");
    EXPECT_EQ(g.panel.Options[1].Tag, std::to_string(Xeinodi));
    EXPECT_FALSE(g.panel.Options[2].Visible);
    EXPECT_EQ(SectorCaption(g.panel.Card, false), "Sector 38");

    // Before the explosion the same sector is an ordinary one.
    MapGame before;
    before.ShipAt(SectorIndex(7, 7));
    before.Lay(exit, 12);
    before.m.ExitX = 8;
    before.m.ExitY = 7;
    EXPECT_EQ(ISector_Click(before.m, before.panel, exit), 0);
    EXPECT_EQ(before.CardOf(exit), 12);
}

// A card with three arrival planets lists the first two in table order, the first chosen.
TEST(PickSector, ListsTheFirstTwoArrivalPlanets) {
    for (bool russian : {false, true}) {
        MapGame g;
        g.m.LangRus = russian;
        g.Lay(29, 12);
        ISector_Click(g.m, g.panel, 29);
        const ArrivalOption& a = g.panel.Options[1];
        const ArrivalOption& b = g.panel.Options[2];
        EXPECT_TRUE(a.Visible && b.Visible);
        EXPECT_EQ(a.Caption, "Kappa");
        EXPECT_EQ(a.Tag, "4");
        EXPECT_EQ(b.Caption, "Mu");
        EXPECT_EQ(b.Tag, "6");
        EXPECT_TRUE(a.Selected);
        EXPECT_FALSE(b.Selected);
        EXPECT_TRUE(g.panel.JumpVisible);
        EXPECT_EQ(g.panel.Caption, russian ? "Сектор 12" : "Sector 12");
    }
}

// A sector without arrival planets: no options; Jump only with the exploration drive.
TEST(PickSector, NoArrivalPlanetJumpOnlyWithTheExplorationDrive) {
    for (bool drive : {false, true}) {
        MapGame g;
        g.Lay(29, 12);
        ISector_Click(g.m, g.panel, 29);  // options from an earlier pick
        g.Lay(27, 7);
        g.m.Ship.ExploreDrive = drive;
        ISector_Click(g.m, g.panel, 27);
        EXPECT_TRUE(g.panel.Visible);
        for (int n = 1; n <= 2; ++n) {
            EXPECT_FALSE(g.panel.Options[n].Visible);
            EXPECT_EQ(g.panel.Options[n].Caption, "");
            EXPECT_EQ(g.panel.Options[n].Tag, "");
        }
        EXPECT_TRUE(g.panel.Options[1].Selected);  // chosen, though hidden
        EXPECT_FALSE(g.panel.Options[2].Selected);
        EXPECT_EQ(g.panel.JumpVisible, drive);
    }
}

// A pick of a distant sector clears the options as well as hiding the panel.
TEST(PickSector, DistantPickClearsThePanel) {
    MapGame g;
    g.Lay(29, 12);
    ISector_Click(g.m, g.panel, 29);
    ISector_Click(g.m, g.panel, 1);
    EXPECT_FALSE(g.panel.Visible);
    EXPECT_FALSE(g.panel.Options[1].Visible);
    EXPECT_EQ(g.panel.Options[1].Tag, "");
    EXPECT_EQ(g.panel.SelSector, 29);  // the last neighbour picked stays
    EXPECT_EQ(g.CardOf(1), 0);         // nothing dealt there
}
