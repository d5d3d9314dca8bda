// The market's rules: the purchase and sale sums, the texts of the holds and the cash, and
// the three trades (buy into a hold, sell from it, sell the scooped salvage). The market
// window passes its selection (goods row, hold) and the quantity text in as values and
// colours the quantity box from the result.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "state/module1.h"

namespace zv {

constexpr int HoldLimit = 10;       // units a purchase may bring a hold to
constexpr int ContrabandFactor = 3; // goods above 6 sell at three times the price
constexpr int HaulThreshold = 10;   // a haul counter above this multiplies the sale
constexpr int TradeHours = 6;       // game hours a purchase or a sale takes

// What became of a trade: nothing at all (wrong state, nothing selected, empty hold),
// refused (the quantity turns red, nothing changes), or done.
enum class TradeResult { Ignored, Refused, Done };

// The price column of the planet the ship is at: 1 "P", 2 "M", 3 "A"; 0 when its line
// carries no market kind (or there is no such line), where nothing is traded.
int LocalKind(const Module1& m);
// The price of goods g (1..10) here; 0 when not traded here or g is no goods.
int PriceHere(const Module1& m, int goods);

// The quantity the box's text stands for: its leading number (0 when none, or when it is
// too large for a double).
double Quantity(const std::string& text);
// A sum with a leading blank: " 125", " 2.5", "-150"; at most 15 significant digits, so
// that 0.1 x 30 shows " 3".
std::string SumText(double v);

// The purchase sum of goods row `selGoods` and the sale sum of hold `selSlot` for the
// quantity q, at the local prices. The sale sum carries the haul and contraband factors
// and is rounded (halves to even); neither is limited by the hold's count.
double PurchaseSum(const Module1& m, int selGoods, double q);
double SaleSum(const Module1& m, int selSlot, double q);

// The two sum lines, in the language in force.
struct SumTexts {
    std::string purchase;  // LbSumP: "Purchase amount: 50 cr" / "Сумма покупки:  50 cr"
    std::string sale;      // LbSumS: "Sale amount: 0 cr" / "Сумма продажи:  0 cr"
};
SumTexts ShowSum(const Module1& m, int selGoods, int selSlot, const std::string& qtyText);

// The holds, the cash line and whether the salvage button is offered.
struct CargoTexts {
    std::array<int, 4> cell{};           // holds 1..3: the goods picture, 0 = empty hold
    std::array<std::string, 4> count{};  // holds 1..3: the units, bare
    std::string cash;                    // LbCash: "Cash:  100 cr" / "Деньги:  100 cr"
    bool salvage = false;                // CmdSalvage shown: something in the scoop hold
};
CargoTexts ShowCargo(const Module1& m);

// The quantity text after selecting hold `slot`: its count when it holds units, "10" when
// it is empty, the current text when its count is negative.
std::string QtyForHold(const Module1& m, int slot, const std::string& current);
// The quantity text after selecting a goods row: "10" when the quantity reads 0 and a hold
// is selected, else the current text.
std::string QtyForGoods(int selSlot, const std::string& current);

// Called by a trade once the holds and the cash have changed and before the trade's hours
// pass, so that the window shows the trade even when the clock ends the game.
using TradeShown = std::function<void()>;

// Buys the quantity of goods row `selGoods` into hold `selSlot`. Only while docked and with
// both selected; refused for goods not traded here, for a quantity that is not a whole
// number of at least 1, for a hold holding units of other goods, beyond 10 units and for
// too little cash. Done: the hold and the cash change, `shown` runs, 6 hours pass.
TradeResult BuyCargo(Module1& m, int selGoods, int selSlot, const std::string& qtyText,
                     const TradeShown& shown = {});
// Sells the quantity (at most the hold's count) from hold `selSlot` with the haul and
// contraband factors and clears the hold's haul counter. Only while docked, from a hold
// with goods; refused for goods not traded here and a quantity that is not a whole number
// of at least 1. Done: `shown` runs, 6 hours pass.
TradeResult SellCargo(Module1& m, int selSlot, const std::string& qtyText, const TradeShown& shown = {});
// Sells every scooped item whose goods are traded here at its plain price, in any state
// and at no cost in time; the rest stay. Done when anything was sold, else Ignored.
TradeResult SellSalvage(Module1& m);

}  // namespace zv
