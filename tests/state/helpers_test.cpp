/*
 * Checks the model's shared rules: RandomInt and PriceSpread over their ranges, AddScoopItem,
 * UpdateRank, CargoValue, the pirate and rank tables, and NewGame with DefaultShip. Each test uses
 * a bare Fixture whose scripted dice hand out the queued draws in order, one per draw a rule
 * makes. The FakeScreen log shows the messages the rules wrote.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/catalogue.h"
#include "state/helpers.h"
#include "state/newgame.h"
#include "testkit/fakes.h"

using namespace zv;
using namespace zv::test;

TEST(Dice, RandomIntAndPriceSpreadCoverTheirRanges) {
    Fixture f;
    // RandomInt(n) turns a draw u into 1..n, and the results fit ⌊u·n⌋+1: with n 2, 0.4999 gives 1
    // and 0.5 gives 2.
    for (float u : {0.0f, 0.4999f, 0.5f, 0.9999f}) f.dice.Add(u);
    EXPECT_EQ(RandomInt(f.m, 2), 1);
    EXPECT_EQ(RandomInt(f.m, 2), 1);
    EXPECT_EQ(RandomInt(f.m, 2), 2);
    EXPECT_EQ(RandomInt(f.m, 2), 2);
    f.dice.Add(0.7f);
    EXPECT_EQ(RandomInt(f.m, 1), 1);

    std::vector<int> spread;
    // PriceSpread(n) fits 10·(⌊2n·u⌋ − n), running from −10n up to 10(n−1). With n 4, u 0 gives
    // −40, and 0.999 gives ⌊7.99⌋ − 4 = 3, so 30.
    for (float u : {0.0f, 0.49f, 0.5f, 0.99f}) {
        f.dice.Add(u);
        spread.push_back(PriceSpread(f.m, 1));
    }
    EXPECT_EQ(spread, (std::vector<int>{-10, -10, 0, 0}));
    f.dice.Add(0.0f);
    EXPECT_EQ(PriceSpread(f.m, 4), -40);
    f.dice.Add(0.999f);
    EXPECT_EQ(PriceSpread(f.m, 4), 30);
    f.dice.Add(0.5f);
    EXPECT_EQ(PriceSpread(f.m, 0), 0);
}

TEST(Dice, ScoopHoldFillsTheFirstFreeSlot) {
    Fixture f;
    // Slot 0 is never filled: here slot 0 is empty yet 7 goes to slot 2, and a hold full from slot
    // 1 on refuses the item and stays unchanged.
    f.m.Ship.ScoopHold = {0, 3, 0, 4, 0, 0};
    EXPECT_TRUE(AddScoopItem(f.m, 7));
    EXPECT_EQ(f.m.Ship.ScoopHold, (std::array<int16_t, 6>{0, 3, 7, 4, 0, 0}));
    f.m.Ship.ScoopHold = {0, 1, 2, 3, 4, 5};
    EXPECT_FALSE(AddScoopItem(f.m, 9));
    EXPECT_EQ(f.m.Ship.ScoopHold, (std::array<int16_t, 6>{0, 1, 2, 3, 4, 5}));
}

TEST(Dice, RankFollowsTheFragsUpAndDown) {
    struct Case {
        int frags, rank;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {59, 4}, {119, 5}, {120, 6}, {500, 6}};
    for (const Case& c : cases) {
        Fixture f;
        f.m.Ship.Rank = 1;
        f.m.Ship.Frags = static_cast<int16_t>(c.frags);
        UpdateRank(f.m);
        EXPECT_EQ(f.m.Ship.Rank, c.rank) << c.frags;
        EXPECT_EQ(f.screen.log.size(), c.rank == 1 ? 0u : 1u) << c.frags;
    }
    Fixture f;
    f.m.Ship.Rank = 1;
    f.m.Ship.Frags = 5;
    UpdateRank(f.m);
    // Rank also falls when the frags drop below a threshold, and that change is logged too.
    f.m.Ship.Frags = 4;
    UpdateRank(f.m);
    ASSERT_EQ(f.screen.log.size(), 2u);
    EXPECT_EQ(f.screen.log[0].mm, "You have reached the rank Poor");
    EXPECT_EQ(f.screen.log[0].mmr, "Вы достигли ранга Слабый");
    EXPECT_EQ(f.screen.log[1].mm, "You have reached the rank Harmless");
    EXPECT_EQ(f.m.Ship.Rank, 1);
}

TEST(Dice, CargoValueCountsContrabandTenfoldAtTheShipsPlanet) {
    Fixture f;
    // Row 2 is the first planet line, of kind M, so Prices column 2 applies. Ten of good 8 at 50
    // count tenfold, making 5000, while good 2 makes 500. One more of good 8 in slot 3 then adds 1
    // × 50 × 10.
    f.m.Planets = Rows({"h;h;h;h;h;h;h;h;h;h;h", "5;1;A;M;1;x;1;;1;;", "5;2;B;p;1;x;1;1;;;"});
    f.m.Ship.Planet = 2;
    EXPECT_EQ(CargoValue(f.m), 0);
    f.m.Prices[8][2] = 50;
    f.m.Prices[2][2] = 50;
    f.m.Ship.CargoType[1] = 8;
    f.m.Ship.CargoQty[1] = 10;
    EXPECT_EQ(CargoValue(f.m), 5000);
    f.m.Ship.CargoType[1] = 2;
    EXPECT_EQ(CargoValue(f.m), 500);
    f.m.Ship.CargoType[3] = 8;
    f.m.Ship.CargoQty[3] = 1;
    EXPECT_EQ(CargoValue(f.m), 1000);
    f.m.Ship.Planet = 3;  // a small-letter kind has no price column
    EXPECT_EQ(CargoValue(f.m), 0);
}

TEST(Catalogue, PirateDrawFavoursTheRepeatedRows) {
    std::map<std::string_view, int> chances;
    // Rows 1..14 list some names more than once, and these are the counts of each name.
    for (int i = 1; i <= 14; ++i) ++chances[PirateTypes[static_cast<size_t>(i)].Name];
    EXPECT_EQ(chances["Manta"], 5);
    EXPECT_EQ(chances["Stingray"], 3);
    EXPECT_EQ(chances["Harvestr"], 2);
    EXPECT_EQ(chances["Barracuda"], 2);
    EXPECT_EQ(chances["Mining Scat"], 2);
    const int factor[] = {0, 0, 1, 3, 6, 12, 24};
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(Ranks[i].MinFrags, 5 * factor[i]);
}

TEST(NewGame, StartValuesAndTheBaseShip) {
    Fixture f;
    NewGame(f.m);
    const ShipData& s = f.m.Ship;
    EXPECT_EQ(s.Planet, 2);
    EXPECT_EQ(f.m.Target.Id, 2);
    // Sector 28 is (4 − 1) · 8 + 4, the same place as Galaxy[4][4], which holds card 5.
    EXPECT_EQ(s.Sector, 28);
    EXPECT_EQ(f.m.Galaxy[4][4], 5);
    EXPECT_NE(f.m.CardUsed[5], 0);
    EXPECT_EQ(f.m.CardsDealt, 1);
    EXPECT_EQ(s.Cash, 100);
    EXPECT_EQ(s.Rank, 1);
    EXPECT_EQ(s.RocketRack, (std::array<int16_t, 5>{0, -1, 0, 0, 0}));
    EXPECT_EQ(f.m.GameState, StDock);
    EXPECT_EQ(f.m.DayHour, 1);
    EXPECT_EQ(s.Fuel, 6);
    EXPECT_EQ(s.EnergyMax, 2);
    EXPECT_TRUE(s.EcmOk && s.JumpDriveOk);

    // An escape-pod rescue keeps the career and the position but strips the ship.
    f.m.Ship.Cash = 777;
    f.m.Ship.CargoBay = f.m.Ship.GalaxyDrive = f.m.Ship.EscapePod = true;
    f.m.Ship.CargoDist[2] = 12;
    f.m.Ship.ScoopHold[1] = 4;
    f.m.Ship.CargoQty[1] = 5;
    f.m.Ship.LegalStatus = 2;
    f.m.Ship.Laser = 3;
    f.m.Ship.ShieldMax = 10;
    // DefaultShip keeps the cash, cargo bay, galaxy drive, CargoDist and scoop hold. It clears the
    // pod, cargo, legal status and rocket rack, and resets the laser and shield.
    DefaultShip(f.m);
    EXPECT_EQ(s.Cash, 777);
    EXPECT_TRUE(s.CargoBay && s.GalaxyDrive);
    EXPECT_FALSE(s.EscapePod);
    EXPECT_EQ(s.CargoDist[2], 12);
    EXPECT_EQ(s.ScoopHold[1], 4);
    EXPECT_EQ(s.CargoQty[1], 0);
    EXPECT_EQ(s.LegalStatus, 0);
    EXPECT_EQ(s.Laser, 1);
    EXPECT_EQ(s.ShieldMax, 6);
    EXPECT_EQ(s.RocketRack, (std::array<int16_t, 5>{}));
}
