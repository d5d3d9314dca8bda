// The market's price table, rolled anew on arrival.
#pragma once

#include "state/module1.h"

namespace zv {

// Price codes by goods 1..10 and kind 1..3: tens digit the base / 10, units digit the spread.
extern const std::array<std::array<int, 4>, 11> PriceCode;

// Rolls every price at every kind, leaves gaps at random and bans contraband by CurPlanet's
// law level; in open space nothing changes.
void Price(Module1& m);

}  // namespace zv
