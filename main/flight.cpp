/*
 * Gives free goods from asteroids and wreckage through the tractor scoops. Both events run their
 * attempts through Scoops, which rolls for success, stores one unit through AddScoopItem, logs the
 * name of the goods and spends one hour on each attempt, whether or not it succeeds. Without
 * scoops fitted, neither event spends any time.
 */
#include "main/flight.h"

#include "state/catalogue.h"
#include "state/clock.h"
#include "state/helpers.h"

namespace zv {

void Asteroid(Module1& m) {
    m.screen->DebugTxt("Asteroid", "Астероид", ClrWhite);
    if (m.Ship.TractorScoops) {
        const int n = RandomInt(m, 6);
        // Each attempt costs an hour, so an asteroid that gives six attempts costs six hours.
        for (int i = 0; i < n; ++i) Scoops(m, 3);  // minerals
    } else {
        m.screen->DebugTxt("No Scoops", "Нет притягивающего луча", ClrYellow);
    }
}

void Salvage(Module1& m) {
    if (!m.Ship.TractorScoops) {
        m.screen->DebugTxt("Salvage.No tracktor scoops", "Обломки.Нет притягивающего луча", ClrYellow);
        return;
    }
    const int a = RandomInt(m, 6);
    const int b = RandomInt(m, 6);
    // The two dice must match, a chance of one in six; otherwise nothing is logged and no time
    // passes.
    if (a != b) return;  // the wreck drifts by unseen
    const int n = RandomInt(m, 6) < 4 ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        // The die's face is used directly as the goods number.
        Scoops(m, RandomInt(m, 6));  // common goods only, never contraband
        m.screen->DebugTxt("Salvage", "Подобраны обломки", ClrWhite);
    }
}

void Scoops(Module1& m, int pr) {
    if (RandomInt(m, 6) >= 4) {
        if (AddScoopItem(m, pr)) {
            // Goods outside 1..10 are still stored, but they log an empty name before the "+1".
            const bool known = pr >= 1 && pr <= 10;
            m.screen->DebugTxt(std::string(known ? GoodsName[pr] : Text{}) + " +1",
                               std::string(known ? GoodsNameRus[pr] : Text{}) + " +1", ClrWhite);
        } else {
            m.screen->DebugTxt("Scoop cargo full!", "Контейнер забора груза полон", ClrYellow);
        }
    } else {
        m.screen->DebugTxt("Scoop fault", "Неудачный захват", ClrWhite);
    }
    PassTime(m, 1);
}

}  // namespace zv
