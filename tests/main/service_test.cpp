// The service station: prices, the running total, what a reset shows and the purchase.
#include <gtest/gtest.h>

#include <functional>

#include "game.h"
#include "main/service.h"
#include "state/catalogue.h"

using namespace zv;
using namespace zv::test;

namespace {

using Boxes = std::set<int>;

// Ticks the boxes as the player would, so that SystemSum holds their total.
void Tick(Game& g, const Boxes& boxes) {
    // std::set iterates in ascending order, so boxes are always ticked lowest first; each call
    // adds that box's price to SystemSum, which the reset and purchase tests then read back.
    for (int b : boxes) Check1_Click(g.m, b, true);
}

// Looks up the paint of one box in a ServiceLooks, for checks that care about a single box rather
// than the whole list.
BoxPaint Paint(const ServiceLooks& looks, int box) { return looks.Box(box).paint; }

}  // namespace

// Prices in the pattern "## ### cr".
TEST(ServicePrices, Pattern) {
    // The leading group of digits gets no separator, so 500 stays as it is while 1500 becomes "1
    // 500".
    EXPECT_EQ(PriceText(500), "500 cr");
    EXPECT_EQ(PriceText(1500), "1 500 cr");
    EXPECT_EQ(PriceText(4000), "4 000 cr");
    EXPECT_EQ(PriceText(10000), "10 000 cr");
    EXPECT_EQ(PriceText(7500), "7 500 cr");
    // The box numbers have a gap at 10, so the catalogue lookup gives null there.
    EXPECT_EQ(FindServiceItem(10), nullptr);  // there is no box 10
}

// Ticking keeps the total; the label turns red while the total is more than the cash.
TEST(ServiceTotal, TicksTextAndColour) {
    // Worked total with 1500 cash: box 8 adds 1500, which equals the cash and stays green; box 1
    // adds 500 for 2000, which is red; unticking both brings the total back to 0.
    Game g;
    g.m.LangRus = false;
    g.m.Ship.Cash = 1500;
    struct Step {
        int box;
        bool ticked;
        uint32_t boxColour;
        std::string text;
        uint32_t colour;
    } steps[] = {
        {8, true, ClrGreen, "Summa:  1500 cr", ClrGreen},
        {1, true, ClrGreen, "Summa:  2000 cr", ClrRed},
        {8, false, ClrBoxText, "Summa:  500 cr", ClrGreen},
        {1, false, ClrBoxText, "Summa:  0 cr", ClrGreen},
    };
    for (const Step& s : steps) {
        // Check1_Click returns the colour of the box's own text: green when ticked, the plain box
        // colour when unticked.
        EXPECT_EQ(Check1_Click(g.m, s.box, s.ticked), s.boxColour);
        const SumLook sum = SumText(g.m);
        EXPECT_EQ(sum.text, s.text);
        EXPECT_EQ(sum.colour, s.colour);
    }
    // Box 17 alone costs 5000 here, more than the 1500 cash, so the Russian label turns red as
    // well.
    g.m.LangRus = true;
    Check1_Click(g.m, 17, true);
    EXPECT_EQ(SumText(g.m).text, "Сумма:  5000 cr");
    EXPECT_EQ(SumText(g.m).colour, ClrRed);
}

// Which boxes a reset offers: 6 and 13 at a "P" market, 12 and 15 above rank 3, 9 while the
// jump drive is broken; every other box always.
TEST(ServiceReset, Visibility) {
    struct Case {
        std::string kind;
        int16_t rank;
        bool driveOk;
        Boxes hidden;
    } cases[] = {
        {"P", 3, true, {9, 12, 15}},
        {"M", 4, true, {6, 9, 13}},
        {"A", 6, false, {6, 13}},
        {"P", 4, false, {}},
        {"0", 1, true, {6, 9, 12, 13, 15}},
    };
    // The "0" kind is not "P", so both market boxes hide; rank 1 also hides 12 and 15, and the
    // working drive hides 9.
    for (const Case& c : cases) {
        Game g;
        g.m.CurPlanet.Kind = c.kind;
        g.m.Ship.Rank = c.rank;
        g.m.Ship.JumpDriveOk = c.driveOk;
        // An empty set means nothing is ticked, so this reset only decides which boxes are
        // visible.
        const ServiceLooks looks = ResetService(g.m, {});
        Boxes hidden;
        for (const BoxLook& b : looks.boxes)
            if (!b.visible) hidden.insert(b.box);
        EXPECT_EQ(hidden, c.hidden) << c.kind << c.rank << c.driveOk;
    }
}

// A box shows yellow while its item is owned; a reset unticks the ticked boxes (grey, their
// prices off the total) and otherwise leaves a box's colour alone.
TEST(ServiceReset, OwnedColoursAndUnticking) {
    struct Case {
        int box;
        std::function<void(ShipData&)> own;
    } cases[] = {
        {1, [](ShipData& s) { s.RocketRack = {0, -1, -1, -1, -1}; }},
        {3, [](ShipData& s) { s.CargoBay = true; }},
        {4, [](ShipData& s) { s.TractorScoops = true; }},
        {5, [](ShipData& s) { s.Laser = 2; }},
        {6, [](ShipData& s) { s.NavSystem = true; }},
        {7, [](ShipData& s) { s.FuelCracker = true; }},
        {8, [](ShipData& s) { s.ShieldMax = 8; }},
        {11, [](ShipData& s) { s.EnergyMax = 4; }},
        {12, [](ShipData& s) { s.Laser = 3; }},
        {13, [](ShipData& s) { s.ExploreDrive = true; }},
        {14, [](ShipData& s) { s.EscapePod = true; }},
        {15, [](ShipData& s) { s.ShieldMax = 10; }},
    };
    // Each case gives the ship one item. Only that item's box may turn yellow, and every other box
    // keeps its colour. With nothing ticked, the total is not rewritten.
    for (const Case& c : cases) {
        Game g;  // the new game's ship owns nothing the station sells
        c.own(g.m.Ship);
        const ServiceLooks looks = ResetService(g.m, {});
        EXPECT_FALSE(looks.sumWritten);
        for (const BoxLook& b : looks.boxes)
            EXPECT_EQ(b.paint, b.box == c.box ? BoxPaint::Yellow : BoxPaint::Keep) << c.box << " " << b.box;
    }
    {
        // Nothing about a working ECM, a working drive or a clean record shows as owned.
        Game g;
        g.m.Ship.LegalStatus = 0;
        const ServiceLooks looks = ResetService(g.m, {});
        for (int box : {2, 9, 16, 17}) EXPECT_EQ(Paint(looks, box), BoxPaint::Keep);
    }
    Game g;
    g.m.Ship.CargoBay = true;
    // Prices from these tests: box 3 costs 2000 and box 8 costs 1500, so box 16 makes up the other
    // 10000 of the 13500 total.
    Tick(g, {3, 8, 16});
    EXPECT_EQ(g.m.SystemSum, 13500);
    const ServiceLooks looks = ResetService(g.m, {3, 8, 16});
    EXPECT_EQ(g.m.SystemSum, 0);
    EXPECT_TRUE(looks.sumWritten);
    // Box 3 stays yellow although it was ticked, because the cargo bay is owned; ownership wins
    // over the grey that unticking gives.
    EXPECT_EQ(Paint(looks, 3), BoxPaint::Yellow);
    EXPECT_EQ(Paint(looks, 8), BoxPaint::Grey);
    EXPECT_EQ(Paint(looks, 16), BoxPaint::Grey);
    EXPECT_EQ(Paint(looks, 1), BoxPaint::Keep);
}

// Each item's effect, and the combinations the box order decides. The cash is exactly the
// total, which buys.
TEST(ServicePurchase, ItemsInBoxOrder) {
    // In the rocket cases the rack uses 0 for the slot the case calls empty and -1 for a filled
    // one. Slot 0 is untouched in both cases, and a rack with no later 0 stays as it is.
    struct Case {
        const char* what;
        Boxes boxes;
        std::function<void(ShipData&)> before;
        std::function<void(const ShipData&)> after;
    } cases[] = {
        {"rocket into the first empty slot", {1}, [](ShipData& s) { s.RocketRack = {0, 0, -1, 0, -1}; },
         [](const ShipData& s) { EXPECT_EQ(s.RocketRack, (std::array<int16_t, 5>{0, -1, -1, 0, -1})); }},
        {"rocket with a full rack", {1}, [](ShipData& s) { s.RocketRack = {0, -1, -1, -1, -1}; },
         [](const ShipData& s) { EXPECT_EQ(s.RocketRack, (std::array<int16_t, 5>{0, -1, -1, -1, -1})); }},
        {"ECM fixed", {2},
         [](ShipData& s) {
             s.EcmOk = false;
             s.EcmUses = 7;
         },
         [](const ShipData& s) {
             EXPECT_TRUE(s.EcmOk);
             EXPECT_EQ(s.EcmUses, 0);
         }},
        {"cargo bay", {3}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.CargoBay); }},
        {"scoops", {4}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.TractorScoops); }},
        {"improved lasers over military ones", {5}, [](ShipData& s) { s.Laser = 3; },
         [](const ShipData& s) { EXPECT_EQ(s.Laser, 2); }},
        {"navigation", {6}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.NavSystem); }},
        {"fuel cracker", {7}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.FuelCracker); }},
        {"enhanced shields", {8}, [](ShipData& s) { s.Shield = 3; },
         [](const ShipData& s) {
             // Enhanced shields raise the maximum to 8 and recharge the current shield to it, so 3
             // becomes 8.
             EXPECT_EQ(s.ShieldMax, 8);
             EXPECT_EQ(s.Shield, 8);
         }},
        {"drive repaired", {9}, [](ShipData& s) { s.JumpDriveOk = false; },
         [](const ShipData& s) { EXPECT_TRUE(s.JumpDriveOk); }},
        {"energy cell", {11}, [](ShipData& s) { s.Energy = 0; },
         [](const ShipData& s) {
             // From the new game's ship, one purchase leaves three cells, with the charge filled
             // to match.
             EXPECT_EQ(s.EnergyMax, 3);
             EXPECT_EQ(s.Energy, 3);
         }},
        {"energy cell at four cells", {11},
         [](ShipData& s) {
             // Four cells is the ceiling: the purchase adds no cell but still refills the charge
             // from 1 to 4.
             s.EnergyMax = 4;
             s.Energy = 1;
         },
         [](const ShipData& s) {
             EXPECT_EQ(s.EnergyMax, 4);
             EXPECT_EQ(s.Energy, 4);
         }},
        {"military lasers", {12}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_EQ(s.Laser, 3); }},
        {"exploration drive", {13}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.ExploreDrive); }},
        {"escape pod", {14}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_TRUE(s.EscapePod); }},
        {"military shields", {15}, [](ShipData&) {},
         [](const ShipData& s) {
             EXPECT_EQ(s.ShieldMax, 10);
             EXPECT_EQ(s.Shield, 10);
         }},
        {"transponder for a fugitive", {16}, [](ShipData& s) { s.LegalStatus = 2; },
         [](const ShipData& s) { EXPECT_EQ(s.LegalStatus, 0); }},
        {"fine for an offender of rank 3", {17},
         [](ShipData& s) {
             // Worked fine: an offender (status 1) of rank 3 with 20 frags drops one rank to 2 and
             // is left with 5 frags. At rank 1 with 3 frags the rank stays and the frags go to 0.
             s.LegalStatus = 1;
             s.Rank = 3;
             s.Frags = 20;
         },
         [](const ShipData& s) {
             EXPECT_EQ(s.LegalStatus, 0);
             EXPECT_EQ(s.Rank, 2);
             EXPECT_EQ(s.Frags, 5);
         }},
        {"fine for an offender of rank 1", {17},
         [](ShipData& s) {
             s.LegalStatus = 1;
             s.Frags = 3;
         },
         [](const ShipData& s) {
             EXPECT_EQ(s.LegalStatus, 0);
             EXPECT_EQ(s.Rank, 1);
             EXPECT_EQ(s.Frags, 0);
         }},
        {"fine for a fugitive changes nothing", {17},
         [](ShipData& s) {
             // The fine acts only on status 1, so a fugitive at status 2 keeps status, rank and
             // frags.
             s.LegalStatus = 2;
             s.Rank = 3;
             s.Frags = 20;
         },
         [](const ShipData& s) {
             EXPECT_EQ(s.LegalStatus, 2);
             EXPECT_EQ(s.Rank, 3);
             EXPECT_EQ(s.Frags, 20);
         }},
        {"both lasers end military", {5, 12}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_EQ(s.Laser, 3); }},
        {"both shields end military", {8, 15}, [](ShipData&) {},
         [](const ShipData& s) {
             // Box 15 is applied after box 8, so the military maximum of 10 is the one left; in
             // the same way box 12 after box 5 leaves the lasers at 3.
             EXPECT_EQ(s.ShieldMax, 10);
             EXPECT_EQ(s.Shield, 10);
         }},
        {"transponder clears the record before the fine", {16, 17},
         [](ShipData& s) {
             // Ascending box order runs 16 before 17. The transponder sets the status to 0 first,
             // so the fine then finds no offender and rank and frags stay.
             s.LegalStatus = 1;
             s.Rank = 3;
             s.Frags = 20;
         },
         [](const ShipData& s) {
             EXPECT_EQ(s.LegalStatus, 0);
             EXPECT_EQ(s.Rank, 3);
             EXPECT_EQ(s.Frags, 20);
         }},
        {"nothing ticked", {}, [](ShipData&) {}, [](const ShipData& s) { EXPECT_EQ(s.Laser, 1); }},
    };
    // Cash equal to the sum is always enough. After the purchase the cash is 0, three hours have
    // passed, the total is cleared and one amount line is logged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        c.before(g.m.Ship);
        Tick(g, c.boxes);
        // With nothing ticked the sum is 0 and the purchase still goes ahead. It logs an amount of
        // 0 and spends three hours, while sumWritten stays false.
        const int32_t sum = g.m.SystemSum;
        g.m.Ship.Cash = sum;
        g.screen.calls.clear();
        // Mark starts the hour count that Hours reads after the purchase, and clearing the calls
        // beforehand lets the test count exactly one ShowAll.
        g.Mark();
        const auto looks = CmdBuySystem_Click(g.m, c.boxes);
        ASSERT_TRUE(looks.has_value());
        c.after(g.m.Ship);
        EXPECT_EQ(g.m.Ship.Cash, 0);
        EXPECT_EQ(g.Hours(), 3);
        EXPECT_EQ(g.m.SystemSum, 0);
        EXPECT_EQ(looks->sumWritten, !c.boxes.empty());
        ASSERT_EQ(g.screen.log.size(), 1u);
        // The English line has two spaces after the colon and the Russian line has one.
        EXPECT_EQ(g.screen.log[0].mm, "Purchase amount:  " + std::to_string(sum) + " cr");
        EXPECT_EQ(g.screen.log[0].mmr, "Сумма покупки: " + std::to_string(sum) + " cr");
        EXPECT_EQ(g.screen.calls["ShowAll"], 1);
    }
}

// Too little cash buys nothing and keeps the ticks and the total.
TEST(ServicePurchase, CashChecks) {
    struct Case {
        Boxes boxes;
        int32_t cash;
        bool buys;
    } cases[] = {{{3}, 1999, false}, {{3}, 2000, true}, {{1, 16}, 10499, false}, {{}, 0, true}, {{}, -5, false}};
    // Worked limits: box 3 costs 2000, so 1999 fails and 2000 buys. Boxes 1 and 16 cost 10500, one
    // more than 10499. An empty order costs 0, which a cash of 0 covers but a cash of -5 does not.
    for (const Case& c : cases) {
        Game g;
        Tick(g, c.boxes);
        const int32_t sum = g.m.SystemSum;
        g.m.Ship.Cash = c.cash;
        g.screen.calls.clear();
        g.Mark();
        const auto looks = CmdBuySystem_Click(g.m, c.boxes);
        EXPECT_EQ(looks.has_value(), c.buys) << c.cash;
        if (c.buys) {
            EXPECT_EQ(g.m.Ship.Cash, c.cash - sum);
            continue;
        }
        // A refused purchase writes only the yellow warning and changes nothing else: cash, total,
        // items, hours and screen calls all stay as they were.
        EXPECT_EQ(g.Lines(), Lines{"Not enough cash!"});
        EXPECT_EQ(g.screen.log[0].mmr, "Недостаточно денег!");
        EXPECT_EQ(g.screen.log[0].clr, ClrYellow);
        EXPECT_EQ(g.m.Ship.Cash, c.cash);
        EXPECT_EQ(g.m.SystemSum, sum);
        EXPECT_FALSE(g.m.Ship.CargoBay);
        EXPECT_EQ(g.Hours(), 0);
        EXPECT_TRUE(g.screen.calls.empty());
    }
}

// Three energy cells one after another from the start: 3, then 4, then 4 again; the box
// turns yellow once the fourth cell is in.
TEST(ServicePurchase, EnergyCellsInARow) {
    Game g;
    g.m.Ship.Cash = 12000;
    const int16_t expected[] = {3, 4, 4};
    // Each purchase unticks box 11 and clears the total, so the box is ticked again before every
    // buy; the three purchases together spend the full 12000.
    for (int16_t cells : expected) {
        Tick(g, {11});
        const auto looks = CmdBuySystem_Click(g.m, {11});
        ASSERT_TRUE(looks.has_value());
        EXPECT_EQ(g.m.Ship.EnergyMax, cells);
        EXPECT_EQ(g.m.Ship.Energy, cells);
        // The box is grey below four cells because the purchase just unticked it, and yellow once
        // the fourth cell makes it count as owned.
        EXPECT_EQ(Paint(*looks, 11), cells == 4 ? BoxPaint::Yellow : BoxPaint::Grey);
    }
    EXPECT_EQ(g.m.Ship.Cash, 0);
}
