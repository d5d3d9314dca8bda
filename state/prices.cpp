/*
 * Rolls every market price from PriceCode, then clears some to 0: goods 8 and 9 at each kind with
 * chance 1 in 6, goods 10 with 3 in 6, and, by CurPlanet's law, goods above 6 at level 1 or above
 * 8 at level 2.
 */
#include "state/prices.h"

#include "state/helpers.h"

namespace zv {

const std::array<std::array<int, 4>, 11> PriceCode{{
    {},
    {0, 43, 62, 63},
    {0, 42, 62, 71},
    {0, 43, 42, 42},
    {0, 54, 43, 53},
    {0, 53, 72, 32},
    {0, 63, 53, 52},
    {0, 54, 52, 52},
    {0, 52, 42, 53},
    {0, 54, 63, 63},
    {0, 53, 63, 81},
}};

void Price(Module1& m) {
    if (m.Ship.Planet == OpenSpaceLine) return;
    for (int i = 1; i <= 10; ++i) {
        for (int k = 1; k <= 3; ++k) {
            int code = PriceCode[i][k];
            // Code 43 gives 40 plus a spread of -30..20, so the price lands in 10..60.
            m.Prices[i][k] = static_cast<int16_t>(10 * (code / 10) + PriceSpread(m, code % 10));
        }
        for (int k = 1; k <= 3; ++k)
            if (RandomInt(m, 6) == 1 && (i == 8 || i == 9)) m.Prices[i][k] = 0;
        for (int k = 1; k <= 3; ++k)
            if (RandomInt(m, 6) < 4 && i == 10) m.Prices[i][k] = 0;
        if ((m.CurPlanet.Law == 1 && i > 6) || (m.CurPlanet.Law == 2 && i > 8))
            for (int k = 1; k <= 3; ++k) m.Prices[i][k] = 0;
    }
}

}  // namespace zv
