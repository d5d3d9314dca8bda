// The market's rules: the sums, the holds' texts, buying, selling and the salvage sale.
#include <gtest/gtest.h>

#include <functional>

#include "market/trade.h"
#include "state/clock.h"
#include "testkit/fakes.h"

namespace zv {
namespace {

using test::Fixture;
using test::GameEnded;

constexpr int LineP = 2, LineM = 3, LineA = 4, LineNoKind = 5;

// A docked ship at a "P" market with 1000 cr at noon of the first day; every goods costs
// 10 x its number at "P", 7 at "M" and 9 at "A", so a sum shows which column it used.
struct Market : Fixture {
    // Each test builds a fresh Market, so no case sees prices, holds or clock changes left by
    // another.
    Market() {
        // The Kind column is the fourth field: P, M, A and p. The D1 to D4 columns are filled only
        // as the table's shape needs.
        m.Planets = test::Rows({"Card;Num;Name;Kind;Law;Info;Gate;D1;D2;D3;D4",
                                "5;1;Phoulvor;P;3;;1;;2;2;2",
                                "5;2;Sheithxe;M;3;;0;2;;2;4",
                                "5;3;Vaxo;A;3;;0;2;2;;4",
                                "5;4;Nowhere;p;3;;0;2;2;2;"});
        m.Ship.Planet = LineP;
        m.GameState = StDock;
        m.StarDate = StartDate;
        // The hour counts down. A trade's six hours take it from 12 to 6, which the buy and sell
        // cases expect. In the market window test, 1 wraps to 1 - 6 + 24.
        m.DayHour = 12;
        m.Ship.Cash = 1000;
        // Column 1 is the "P" price, 2 the "M" price and 3 the "A" price. For goods 4 and 2 units,
        // that gives 80, 14 and 18 cr, as the local-kind test expects.
        for (int g = 1; g <= 10; ++g) {
            m.Prices[g][1] = static_cast<int16_t>(10 * g);
            m.Prices[g][2] = 7;
            m.Prices[g][3] = 9;
        }
    }
    // Fills one hold in a single call. The values narrow to int16_t like the ship's arrays. dist
    // is the haul counter that multiplies a sale's price.
    void Hold(int h, int goods, int qty, int dist = 0) {
        m.Ship.CargoType[h] = static_cast<int16_t>(goods);
        m.Ship.CargoQty[h] = static_cast<int16_t>(qty);
        m.Ship.CargoDist[h] = static_cast<int16_t>(dist);
    }
};

// Everything a refused or ignored trade must leave alone.
struct Snapshot {
    ShipData s;
    int32_t date;
    int16_t hour;
    // Copies the whole ShipData, but ExpectUnchanged compares only the fields a trade can touch.
    explicit Snapshot(const Module1& m) : s(m.Ship), date(m.StarDate), hour(m.DayHour) {}
    // Covers cargo type, quantity and haul counter, cash, the salvage hold, date and hour. Ship
    // fields outside this list are not checked.
    void ExpectUnchanged(const Module1& m) const {
        EXPECT_EQ(m.Ship.CargoQty, s.CargoQty);
        EXPECT_EQ(m.Ship.CargoType, s.CargoType);
        EXPECT_EQ(m.Ship.CargoDist, s.CargoDist);
        EXPECT_EQ(m.Ship.Cash, s.Cash);
        EXPECT_EQ(m.Ship.ScoopHold, s.ScoopHold);
        EXPECT_EQ(m.StarDate, date);
        EXPECT_EQ(m.DayHour, hour);
    }
};

// ---- Sums ------------------------------------------------------------------------------

struct SumCase {
    const char* what;
    // goods is the row whose purchase sum is shown, and price overrides that row's "P" price for
    // the case.
    int goods, price;                 // the selected goods row and its price at "P"
    // holdGoods 0 leaves hold 1 empty, and its price is then not overridden.
    int holdGoods, holdPrice, dist;   // hold 1: its goods, their price at "P", haul counter
    // The quantity as the player would type it, so it may be fractional, negative, non-numeric or
    // followed by words.
    const char* qty;
    bool russian;
    // The expected labels are exact, including the blank before the figure: it is a sign slot that
    // a minus replaces, as in "Purchase amount:-150 cr".
    const char* purchase;
    const char* sale;
};

TEST(MarketSums, PurchaseAndSaleLines) {
    const SumCase cases[] = {
        {"contraband with haul counter 16", 1, 10, 8, 100, 16, "10", false,
         "Purchase amount: 100 cr", "Sale amount: 18000 cr"},
        {"contraband with haul counter 10", 1, 10, 8, 100, 10, "10", false,
         "Purchase amount: 100 cr", "Sale amount: 3000 cr"},
        {"goods 6 is no contraband", 1, 10, 6, 40, 0, "5", false,
         "Purchase amount: 50 cr", "Sale amount: 200 cr"},
        {"goods 7 is contraband", 1, 10, 7, 40, 0, "5", false,
         "Purchase amount: 50 cr", "Sale amount: 600 cr"},
        {"haul counter 11 multiplies by 1", 1, 10, 2, 40, 11, "5", false,
         "Purchase amount: 50 cr", "Sale amount: 200 cr"},
        {"haul counter 12 doubles", 1, 10, 2, 40, 12, "5", false,
         "Purchase amount: 50 cr", "Sale amount: 400 cr"},
        {"empty hold sells nothing", 3, 30, 0, 0, 16, "10", false,
         "Purchase amount: 300 cr", "Sale amount: 0 cr"},
        {"not a number", 3, 30, 2, 40, 0, "abc", false,
         "Purchase amount: 0 cr", "Sale amount: 0 cr"},
        {"fraction: purchase as typed, sale rounded half to even", 5, 45, 1, 25, 0, "2.5", false,
         "Purchase amount: 112.5 cr", "Sale amount: 62 cr"},
        {"sale half rounded up to even", 5, 50, 1, 35, 0, "2.5", false,
         "Purchase amount: 125 cr", "Sale amount: 88 cr"},
        {"negative quantity", 5, 50, 1, 20, 0, "-3", false,
         "Purchase amount:-150 cr", "Sale amount:-60 cr"},
        {"no binary noise", 3, 30, 1, 10, 0, "0.1", false,
         "Purchase amount: 3 cr", "Sale amount: 1 cr"},
        {"leading number of the text", 5, 50, 1, 10, 0, "2 units", false,
         "Purchase amount: 100 cr", "Sale amount: 20 cr"},
        {"Russian prefixes end with a blank", 5, 50, 1, 10, 0, "1", true,
         "Сумма покупки:  50 cr", "Сумма продажи:  10 cr"},
    };
    // Hold 1 always holds 10 units of holdGoods. So the sale sum is quantity x hold price x
    // factors, and the purchase sum is quantity x the selected row's price.
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.what);
        Market t;
        t.m.LangRus = c.russian;
        t.m.Prices[c.goods][1] = static_cast<int16_t>(c.price);
        if (c.holdGoods) t.m.Prices[c.holdGoods][1] = static_cast<int16_t>(c.holdPrice);
        t.Hold(1, c.holdGoods, 10, c.dist);
        // The slot argument is 1, so the sale line reads hold 1.
        SumTexts s = ShowSum(t.m, c.goods, 1, c.qty);
        EXPECT_EQ(s.purchase, c.purchase);
        EXPECT_EQ(s.sale, c.sale);
    }
}

// One purchase of 2 units of goods 4 per market line. The local kind picks the price column: 2 x
// 40, 2 x 7, 2 x 9. A line with no kind gives 0.
TEST(MarketSums, UseTheLocalKindsPrices) {
    struct {
        int line;
        const char* purchase;
    } cases[] = {{LineP, "Purchase amount: 80 cr"}, {LineM, "Purchase amount: 14 cr"},
                 {LineA, "Purchase amount: 18 cr"}, {LineNoKind, "Purchase amount: 0 cr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Market t;
        t.m.Ship.Planet = static_cast<int16_t>(c.line);
        t.Hold(1, 4, 2);
        SumTexts s = ShowSum(t.m, 4, 1, "2");
        EXPECT_EQ(s.purchase, c.purchase);
    }
}

// Goods 0 and slot 0 mean nothing is selected, so both sums read 0 even though "5" is typed.
TEST(MarketSums, NothingSelectedOrNoSuchLine) {
    Market t;
    t.Hold(1, 4, 2, 0);
    EXPECT_EQ(ShowSum(t.m, 0, 0, "5").purchase, "Purchase amount: 0 cr");
    EXPECT_EQ(ShowSum(t.m, 0, 0, "5").sale, "Sale amount: 0 cr");
    // With the ship on a line that is not in the table, the sale sum is 0 rather than a read past
    // the table.
    t.m.Ship.Planet = 77;  // a line the table does not have
    EXPECT_EQ(ShowSum(t.m, 4, 1, "5").sale, "Sale amount: 0 cr");
}

// SumText puts a blank sign slot before non-negative figures and a minus before negative ones. It
// prints -0.0 as " 0". It prints 0.7 x 10, which is not exactly 7 in binary, as " 7". It writes
// large values with their fraction and no exponent.
TEST(MarketSums, SumTextFormats) {
    EXPECT_EQ(SumText(0), " 0");
    EXPECT_EQ(SumText(-0.0), " 0");
    EXPECT_EQ(SumText(0.7 * 10), " 7");
    EXPECT_EQ(SumText(123456789012.5), " 123456789012.5");
    EXPECT_EQ(SumText(-2.25), "-2.25");
    // A quantity text that overflows a double parses as 0.
    EXPECT_EQ(Quantity("1e400"), 0);  // too large for a double
}

// ---- Holds and cash --------------------------------------------------------------------

TEST(MarketCargo, HoldsCashAndSalvageButton) {
    Market t;
    t.m.Ship.Cash = 100;
    t.Hold(1, 8, 7);
    t.Hold(2, 0, 0);
    // cell holds each hold's goods number and count its quantity as text. The cash line uses the
    // same sign slot as the sums.
    CargoTexts c = ShowCargo(t.m);
    EXPECT_EQ(c.cell[1], 8);
    EXPECT_EQ(c.cell[2], 0);
    EXPECT_EQ(c.count[1], "7");
    EXPECT_EQ(c.count[2], "0");
    EXPECT_EQ(c.cash, "Cash:  100 cr");
    EXPECT_FALSE(c.salvage);

    // With any item in the salvage hold, the salvage flag turns on. The cash line follows the
    // language and shows a negative balance with its minus.
    t.m.LangRus = true;
    t.m.Ship.ScoopHold[5] = 3;
    t.m.Ship.Cash = -5;
    c = ShowCargo(t.m);
    EXPECT_EQ(c.cash, "Деньги: -5 cr");
    EXPECT_TRUE(c.salvage);
}

// For a hold with units, the quantity box takes the hold's count. An empty hold offers 10. A hold
// with a negative count, such as hold 3, keeps the typed text.
TEST(MarketCargo, QuantityFollowsTheSelection) {
    Market t;
    t.Hold(1, 2, 7);
    t.Hold(2, 0, 0);
    t.Hold(3, 2, -1);
    EXPECT_EQ(QtyForHold(t.m, 1, "3"), "7");
    EXPECT_EQ(QtyForHold(t.m, 2, "3"), "10");
    EXPECT_EQ(QtyForHold(t.m, 3, "3"), "3");
    // For a selected goods row, a typed 0 or non-number becomes 10, and a valid number stays. With
    // no row selected, 0 stays.
    EXPECT_EQ(QtyForGoods(1, "0"), "10");
    EXPECT_EQ(QtyForGoods(1, "abc"), "10");
    EXPECT_EQ(QtyForGoods(1, "4"), "4");
    EXPECT_EQ(QtyForGoods(0, "0"), "0");
}

// ---- Buying ----------------------------------------------------------------------------

struct GuardCase {
    const char* what;
    // Runs on the fresh Market before the snapshot is taken, so the check covers only what
    // BuyCargo or SellCargo itself changes.
    std::function<void(Market&)> setup;
    int goods, slot;
    const char* qty;
    TradeResult expected;
};

// Ignored means the state or the selection rules the trade out. Refused means a selected trade
// fails a market check. The game state is checked before the price, so a case that is both
// undocked and priced at 0 is Ignored. Worked limits: 8 + 3 units passes 10 in one hold, and 99 cr
// falls short of 2 x 50.
TEST(MarketBuy, GuardsChangeNothing) {
    const GuardCase cases[] = {
        {"not docked", [](Market& t) { t.m.GameState = StInSpace; }, 5, 1, "2", TradeResult::Ignored},
        {"a popup is open", [](Market& t) { t.m.GameState = StPopup; }, 5, 1, "2", TradeResult::Ignored},
        {"no goods row", [](Market&) {}, 0, 1, "2", TradeResult::Ignored},
        {"no hold", [](Market&) {}, 5, 0, "2", TradeResult::Ignored},
        {"the state comes before the price",
         [](Market& t) { t.m.GameState = StInSpace; t.m.Prices[5][1] = 0; }, 5, 1, "2", TradeResult::Ignored},
        {"not traded here", [](Market& t) { t.m.Prices[5][1] = 0; }, 5, 1, "2", TradeResult::Refused},
        {"no market kind", [](Market& t) { t.m.Ship.Planet = LineNoKind; }, 5, 1, "2", TradeResult::Refused},
        {"quantity 0", [](Market&) {}, 5, 1, "0", TradeResult::Refused},
        {"negative quantity", [](Market& t) { t.Hold(1, 5, 4); }, 5, 1, "-2", TradeResult::Refused},
        {"fractional quantity", [](Market&) {}, 5, 1, "2.5", TradeResult::Refused},
        {"no number", [](Market&) {}, 5, 1, "abc", TradeResult::Refused},
        {"hold of other goods", [](Market& t) { t.Hold(1, 2, 4); }, 5, 1, "2", TradeResult::Refused},
        {"beyond 10 units", [](Market& t) { t.Hold(1, 5, 8); }, 5, 1, "3", TradeResult::Refused},
        {"cash short", [](Market& t) { t.m.Ship.Cash = 99; }, 5, 1, "2", TradeResult::Refused},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Market t;
        c.setup(t);
        Snapshot before(t.m);
        // Each case must return its result and leave cargo, cash, salvage and the clock exactly as
        // they were.
        EXPECT_EQ(BuyCargo(t.m, c.goods, c.slot, c.qty), c.expected);
        before.ExpectUnchanged(t.m);
    }
}

// Goods 5 costs 50 at "P". Two units cost 100 and three cost 150. "2.0" counts as the whole number
// 2. Every purchase moves the hour from 12 to 6.
TEST(MarketBuy, FillsTheHoldPaysAndTakesSixHours) {
    struct {
        const char* what;
        int cash, holdGoods, holdQty;
        const char* qty;
        int qtyAfter, cashAfter;
    } cases[] = {
        {"to exactly 10 units", 1000, 5, 8, "2", 10, 900},
        {"all the cash", 100, 0, 0, "2", 2, 0},
        {"more of the same goods", 1000, 5, 4, "2", 6, 900},
        {"the leading number of the text", 1000, 0, 0, "3 units", 3, 850},
        {"a whole number written with a point", 1000, 0, 0, "2.0", 2, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Market t;
        t.m.Ship.Cash = c.cash;
        // Hold 2 carries haul counter 14 before the purchase, so the test can see that buying
        // leaves the counter alone.
        t.Hold(2, c.holdGoods, c.holdQty, 14);
        EXPECT_EQ(BuyCargo(t.m, 5, 2, c.qty), TradeResult::Done);
        EXPECT_EQ(t.m.Ship.CargoQty[2], c.qtyAfter);
        EXPECT_EQ(t.m.Ship.CargoType[2], 5);
        EXPECT_EQ(t.m.Ship.Cash, c.cashAfter);
        EXPECT_EQ(t.m.Ship.CargoDist[2], 14);  // a purchase keeps the haul counter
        EXPECT_EQ(t.m.DayHour, 6);
    }
}

TEST(MarketBuy, AnEmptiedHoldTakesNewGoods) {
    Market t;
    t.Hold(1, 2, 0);  // goods number left over, no units
    EXPECT_EQ(BuyCargo(t.m, 5, 1, "2"), TradeResult::Done);
    EXPECT_EQ(t.m.Ship.CargoType[1], 5);
    EXPECT_EQ(t.m.Ship.CargoQty[1], 2);
}

// The callback sees the cash already paid (1000 - 100) while the hour is still 12. The trade is
// shown before the clock moves, and only once.
TEST(MarketBuy, ShowsTheTradeBeforeTheHoursPass) {
    Market t;
    int shown = 0;
    BuyCargo(t.m, 5, 1, "2", [&] {
        ++shown;
        EXPECT_EQ(t.m.Ship.Cash, 900);
        EXPECT_EQ(t.m.DayHour, 12);
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(t.m.DayHour, 6);
}

// The clock's advance throws GameEnded. The cargo and cash checks after the throw show that the
// purchase was already applied and is not rolled back.
TEST(MarketBuy, TheTradeStandsWhenTheClockEndsTheGame) {
    Market t;
    t.m.StarExploded = true;
    t.m.StarDate = Deadline;
    t.m.DayHour = 3;  // six hours roll the calendar past the deadline
    t.m.Ship.SectorX = t.m.Ship.SectorY = 4;
    t.m.Galaxy[4][4] = 21;  // the black hole has reached the ship's sector
    EXPECT_THROW(BuyCargo(t.m, 5, 1, "2"), GameEnded);
    EXPECT_EQ(t.m.Ship.CargoQty[1], 2);
    EXPECT_EQ(t.m.Ship.Cash, 900);
}

// ---- Selling ---------------------------------------------------------------------------

TEST(MarketSell, GuardsChangeNothing) {
    // Selling reads only the slot, so goods is 0 in every case. An empty hold is Ignored even on a
    // line with no market kind, because the hold is checked before the price.
    const GuardCase cases[] = {
        {"not docked", [](Market& t) { t.m.GameState = StInSpace; }, 0, 1, "3", TradeResult::Ignored},
        {"no hold", [](Market&) {}, 0, 0, "3", TradeResult::Ignored},
        {"an empty hold", [](Market& t) { t.Hold(1, 0, 0); }, 0, 1, "3", TradeResult::Ignored},
        {"an empty hold comes before the price",
         [](Market& t) { t.Hold(1, 0, 0); t.m.Ship.Planet = LineNoKind; }, 0, 1, "3", TradeResult::Ignored},
        {"not traded here", [](Market& t) { t.m.Prices[2][1] = 0; }, 0, 1, "3", TradeResult::Refused},
        {"no market kind", [](Market& t) { t.m.Ship.Planet = LineNoKind; }, 0, 1, "3", TradeResult::Refused},
        {"quantity 0", [](Market&) {}, 0, 1, "0", TradeResult::Refused},
        {"negative quantity", [](Market&) {}, 0, 1, "-2", TradeResult::Refused},
        {"fractional quantity", [](Market&) {}, 0, 1, "2.5", TradeResult::Refused},
        {"no number", [](Market&) {}, 0, 1, "", TradeResult::Refused},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Market t;
        // Hold 1 holds 7 units of goods 2 with counter 16 before each setup, so a setup may
        // replace it.
        t.Hold(1, 2, 7, 16);
        c.setup(t);
        Snapshot before(t.m);
        EXPECT_EQ(SellCargo(t.m, c.slot, c.qty), c.expected);
        before.ExpectUnchanged(t.m);
    }
}

// Goods 2 at 20 cr with counter 16 pays 6 times the price, so 7 units pay 840. Asking 20 sells
// only the 7 held. An emptied hold's goods number drops to 0. Every sale resets the haul counter
// to 0.
TEST(MarketSell, SellsAtMostTheHoldAndClearsTheHaulCounter) {
    struct {
        const char* what;
        const char* qty;
        int qtyAfter, typeAfter, cashAfter;
    } cases[] = {
        {"more than the hold holds sells the hold", "20", 0, 0, 1000 + 7 * 20 * 6},
        {"the whole hold", "7", 0, 0, 1000 + 7 * 20 * 6},
        {"part of the hold", "3", 4, 2, 1000 + 3 * 20 * 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Market t;
        t.Hold(3, 2, 7, 16);
        EXPECT_EQ(SellCargo(t.m, 3, c.qty), TradeResult::Done);
        EXPECT_EQ(t.m.Ship.CargoQty[3], c.qtyAfter);
        EXPECT_EQ(t.m.Ship.CargoType[3], c.typeAfter);
        EXPECT_EQ(t.m.Ship.CargoDist[3], 0);
        EXPECT_EQ(t.m.Ship.Cash, c.cashAfter);
        EXPECT_EQ(t.m.DayHour, 6);
    }
}

// Goods 9 at 60 cr, 10 units: a base of 600, tripled as contraband to 1800. Counter 12 doubles
// that to 3600 and 16 multiplies it by 6 to 10800. Counters 10 and 3 add nothing.
TEST(MarketSell, ContrabandAndHaulFactors) {
    struct {
        int dist, paid;
    } cases[] = {{16, 10800}, {12, 3600}, {10, 1800}, {3, 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dist);
        Market t;
        t.m.Ship.Cash = 0;
        t.m.Prices[9][1] = 60;
        t.Hold(1, 9, 10, c.dist);
        EXPECT_EQ(SellCargo(t.m, 1, "10"), TradeResult::Done);
        EXPECT_EQ(t.m.Ship.Cash, c.paid);
    }
}

// ---- Salvage ---------------------------------------------------------------------------

TEST(MarketSalvage, SellsOnlyWhatIsTradedHereInAnyStateAndTakesNoTime) {
    // The salvage sale goes through even in StInSpace. Setting goods 6's local price to 0 leaves
    // the entry at index 3 unsold. The entries at indexes 1 and 4 are sold and cleared for 60 cr,
    // and the hour stays at 12.
    Market t;
    t.m.GameState = StInSpace;  // left open after a failed intersector jump
    t.m.Prices[6][1] = 0;
    t.m.Ship.ScoopHold = {0, 3, 0, 6, 3, 0};
    EXPECT_EQ(SellSalvage(t.m), TradeResult::Done);
    EXPECT_EQ(t.m.Ship.Cash, 1000 + 30 + 30);
    EXPECT_EQ(t.m.Ship.ScoopHold, (std::array<int16_t, 6>{0, 0, 0, 6, 0, 0}));
    EXPECT_EQ(t.m.DayHour, 12);
    EXPECT_TRUE(ShowCargo(t.m).salvage);  // the unsold item keeps the button

    // Only unsellable salvage is left, so a second sale is Ignored and pays nothing.
    EXPECT_EQ(SellSalvage(t.m), TradeResult::Ignored);
    EXPECT_EQ(t.m.Ship.Cash, 1060);
}

// On a line with no market kind, the salvage sale is Ignored rather than Refused, and nothing
// changes.
TEST(MarketSalvage, NothingSellsWithoutAMarketKind) {
    Market t;
    t.m.Ship.Planet = LineNoKind;
    t.m.Ship.ScoopHold = {0, 3, 1, 0, 0, 0};
    Snapshot before(t.m);
    EXPECT_EQ(SellSalvage(t.m), TradeResult::Ignored);
    before.ExpectUnchanged(t.m);
}

}  // namespace
}  // namespace zv
