/*
 * Implements the market's arithmetic and the three trades on the shared Module1 state. Prices come
 * from the Prices table at the column LocalKind picks for the ship's planet; a price of 0 there
 * means the goods are not traded, and every trade refuses or skips them. Buying and selling check
 * everything before changing anything, then update the hold and the cash and hand over to Finish,
 * which shows the result and passes the trade's hours. Salvage sales change only the cash and the
 * scoop hold.
 */
#include "market/trade.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "state/clock.h"
#include "state/numbers.h"
#include "state/worldtable.h"

namespace zv {

namespace {

bool IsHold(int slot) { return slot >= 1 && slot <= 3; }
bool IsGoods(int goods) { return goods >= 1 && goods <= 10; }

// Buying and selling take a whole number of units, at least one.
bool IsWholeQuantity(double q) { return std::isfinite(q) && q >= 1 && q == std::floor(q); }

// A haul counter of 14 multiplies by 4; counters up to 11 give 1, so the factor grows only from 12
// on.
double HaulFactor(int dist) { return dist > HaulThreshold ? dist - HaulThreshold : 1; }
double ContrabandOf(int goods) { return goods > 6 ? ContrabandFactor : 1; }

void Finish(Module1& m, const TradeShown& shown) {
    if (shown) shown();
    PassTime(m, TradeHours);
}

}  // namespace

int LocalKind(const Module1& m) {
    int line = m.Ship.Planet;
    if (line < 1 || static_cast<size_t>(line) >= m.Planets.size()) return 0;
    return KindIndex(m.Planets[static_cast<size_t>(line)].Kind());
}

int PriceHere(const Module1& m, int goods) {
    int k = LocalKind(m);
    if (k == 0 || !IsGoods(goods)) return 0;
    return m.Prices[static_cast<size_t>(goods)][static_cast<size_t>(k)];
}

double Quantity(const std::string& text) {
    double q = Val(text);
    return std::isfinite(q) ? q : 0;
}

std::string SumText(double v) {
    if (v == 0 || !std::isfinite(v)) v = 0;  // no "-0"
    char buf[40];
    // %G also switches to exponent form for very large or very small sums.
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s = buf;
    // A negative sum keeps its minus in place of the leading blank.
    return v < 0 ? s : " " + s;
}

double PurchaseSum(const Module1& m, int selGoods, double q) {
    return static_cast<double>(PriceHere(m, selGoods)) * q;
}

double SaleSum(const Module1& m, int selSlot, double q) {
    if (!IsHold(selSlot)) return 0;
    int g = m.Ship.CargoType[static_cast<size_t>(selSlot)];
    if (g <= 0) return 0;
    // Example: price 20, quantity 5, haul counter 14, goods 8 gives 20 x 5 x 4 x 3 = 1200.
    double v = static_cast<double>(PriceHere(m, g)) * q * HaulFactor(m.Ship.CargoDist[static_cast<size_t>(selSlot)]) *
               ContrabandOf(g);
    return std::nearbyint(v);  // halves to the even number
}

SumTexts ShowSum(const Module1& m, int selGoods, int selSlot, const std::string& qtyText) {
    double q = Quantity(qtyText);
    std::string buy = SumText(PurchaseSum(m, selGoods, q)) + " cr";
    std::string sell = SumText(SaleSum(m, selSlot, q)) + " cr";
    if (m.LangRus) return {"Сумма покупки: " + buy, "Сумма продажи: " + sell};
    // The English labels end at the colon because SumText supplies the blank; the Russian ones add
    // their own space, giving two.
    return {"Purchase amount:" + buy, "Sale amount:" + sell};
}

CargoTexts ShowCargo(const Module1& m) {
    CargoTexts t;
    for (size_t h = 1; h <= 3; ++h) {
        int g = m.Ship.CargoType[h];
        t.cell[h] = IsGoods(g) ? g : 0;
        t.count[h] = Plain(m.Ship.CargoQty[h]);
    }
    t.cash = (m.LangRus ? "Деньги: " : "Cash: ") + Str(m.Ship.Cash) + " cr";
    for (size_t s = 1; s <= 5; ++s)
        if (m.Ship.ScoopHold[s] != 0) t.salvage = true;
    return t;
}

std::string QtyForHold(const Module1& m, int slot, const std::string& current) {
    if (!IsHold(slot)) return current;
    int qty = m.Ship.CargoQty[static_cast<size_t>(slot)];
    if (qty > 0) return Plain(qty);
    if (qty == 0) return "10";
    return current;
}

std::string QtyForGoods(int selSlot, const std::string& current) {
    if (Quantity(current) == 0 && selSlot > 0) return "10";
    return current;
}

TradeResult BuyCargo(Module1& m, int selGoods, int selSlot, const std::string& qtyText, const TradeShown& shown) {
    // Ignored is decided before price or quantity are looked at, so outside a dock nothing turns
    // red.
    if (m.GameState != StDock || !IsGoods(selGoods) || !IsHold(selSlot)) return TradeResult::Ignored;
    const auto h = static_cast<size_t>(selSlot);
    ShipData& s = m.Ship;
    int p = PriceHere(m, selGoods);
    double q = Quantity(qtyText);
    if (p == 0) return TradeResult::Refused;
    if (!IsWholeQuantity(q)) return TradeResult::Refused;
    // A hold carries one goods at a time: no mixing new goods into units of another.
    if (s.CargoQty[h] > 0 && s.CargoType[h] != 0 && s.CargoType[h] != selGoods) return TradeResult::Refused;
    // Example: 7 units held plus 4 makes 11, beyond HoldLimit, and is refused; 7 plus 3 is
    // accepted.
    if (s.CargoQty[h] + q > HoldLimit) return TradeResult::Refused;
    double cost = q * p;
    // Spending the cash down to exactly 0 is allowed.
    if (s.Cash - cost < 0) return TradeResult::Refused;

    s.CargoQty[h] = ToInt16(s.CargoQty[h] + q);
    // The goods type is written every time, so a hold with a count of 0 takes the new goods
    // whatever type it carried.
    s.CargoType[h] = static_cast<int16_t>(selGoods);
    s.Cash = RoundEven(s.Cash - cost);
    Finish(m, shown);
    return TradeResult::Done;
}

TradeResult SellCargo(Module1& m, int selSlot, const std::string& qtyText, const TradeShown& shown) {
    if (m.GameState != StDock || !IsHold(selSlot)) return TradeResult::Ignored;
    const auto h = static_cast<size_t>(selSlot);
    ShipData& s = m.Ship;
    int g = s.CargoType[h];
    if (g == 0) return TradeResult::Ignored;
    int p = PriceHere(m, g);
    double q = Quantity(qtyText);
    if (p == 0) return TradeResult::Refused;
    if (!IsWholeQuantity(q)) return TradeResult::Refused;

    // u is the smaller of the quantity and the hold's count: asking 10 from a hold of 4 sells 4
    // and empties it.
    double u = s.CargoQty[h] - q > 0 ? q : s.CargoQty[h];
    s.CargoQty[h] = ToInt16(s.CargoQty[h] - u);
    double value = p * u * HaulFactor(s.CargoDist[h]) * ContrabandOf(g);
    if (s.CargoQty[h] == 0) s.CargoType[h] = 0;
    // The haul counter restarts after any sale, partial ones included.
    s.CargoDist[h] = 0;
    s.Cash = RoundEven(s.Cash + value);
    Finish(m, shown);
    return TradeResult::Done;
}

TradeResult SellSalvage(Module1& m) {
    bool sold = false;
    // No docking check and no Finish here, so the hold state and the clock are not consulted.
    for (size_t slot = 1; slot <= 5; ++slot) {
        int g = m.Ship.ScoopHold[slot];
        if (g == 0) continue;
        int p = PriceHere(m, g);
        if (p == 0) continue;  // not traded here: the item stays
        m.Ship.Cash = RoundEven(static_cast<double>(m.Ship.Cash) + p);
        m.Ship.ScoopHold[slot] = 0;
        sold = true;
    }
    return sold ? TradeResult::Done : TradeResult::Ignored;
}

}  // namespace zv
