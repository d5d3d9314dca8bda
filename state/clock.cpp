/*
 * Converts between the game's day counts and calendar dates through std::chrono, and runs the
 * countdown. PassTime takes hours off DayHour, steps StarDate back a day on each wrap, and calls
 * Supernova on every pass once StarDate is below the deadline. The first such call explodes the
 * star; each later one regrows the hole from HoleDays and ends the game when the ship's sector is
 * covered.
 */
#include "state/clock.h"

#include <chrono>
#include <cmath>

#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

namespace {

namespace chr = std::chrono;
// 30 December 1899 is day 0 of the game calendar.
const chr::sys_days Epoch = chr::year{1899} / chr::December / 30;

}  // namespace

CalendarDay Calendar(int32_t starDate) {
    chr::sys_days d = Epoch + chr::days{starDate};
    chr::year_month_day ymd{d};
    chr::sys_days jan1 = ymd.year() / chr::January / 1;
    // Weeks are counted from the Sunday-based week that holds 1 January: when that day is a
    // Saturday (6), 2 January, day 1, gives (1 + 6) / 7 + 1 = 2.
    int jan1Weekday = static_cast<int>(chr::weekday{jan1}.c_encoding());  // 0 = Sunday
    int dayOfYear = static_cast<int>((d - jan1).count());
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), (dayOfYear + jan1Weekday) / 7 + 1};
}

int32_t DayNumber(int year, int month, int day) {
    chr::sys_days d = chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::day{static_cast<unsigned>(day)};
    return static_cast<int32_t>((d - Epoch).count());
}

void PassTime(Module1& m, int hours) {
    m.DayHour = static_cast<int16_t>(m.DayHour - hours);
    // DayHour 1 less 3 hours is -2, which becomes hour 22 of the day before. With DayHour in 0..23
    // and at most 24 hours passed, one wrap is enough.
    if (m.DayHour < 0) {
        m.DayHour = static_cast<int16_t>(m.DayHour + 24);
        m.StarDate -= 1;
        if (m.StarExploded) {
            m.HoleDays += 1;
            std::string days = Plain(static_cast<long long>(m.HoleDays));
            m.screen->DebugTxt(days, days, ClrWhite);
        }
    }
    if (m.StarDate < Deadline) Supernova(m);
}

void Supernova(Module1& m) {
    if (m.StarExploded) {
        GrowBlackHole(m);
        if (m.Galaxy[m.Ship.SectorY][m.Ship.SectorX] == 21)
            m.screen->EndGame("Game Over! Ship in Black Hole!", "Вы проиграли. Ваш корабль пропал в черной дыре");
        return;
    }
    m.StarExploded = true;
    // HoleX and HoleY are each 0 or 9, just outside the grid's 1..8, so the hole starts beyond a
    // corner. The exit gets 1..2 opposite a 9 and 7..8 opposite a 0, which puts it in the far
    // corner.
    m.HoleX = 9 * (RandomInt(m, 2) - 1);
    m.HoleY = 9 * (RandomInt(m, 2) - 1);
    m.ExitX = RandomInt(m, 2) + (m.HoleX == 0 ? 6 : 0);
    m.ExitY = RandomInt(m, 2) + (m.HoleY == 0 ? 6 : 0);
    m.screen->DebugTxt("Ths star exploded!", "Звезда взорвалась!", ClrRed);
    m.screen->DebugTxt("You need to find and buy an ", "Вам нужно найти и купить ", ClrWhite);
    m.screen->DebugTxt("intergalactic engine!", "межгалактический двигатель!", ClrWhite);
}

void GrowBlackHole(Module1& m) {
    // Ring i has radius i / 2 around the hole. A hole at (0, 0) first reaches cell (1, 1) at ring
    // 3, where radius 1.5 at angle 0.8 gives about (1.05, 1.08).
    for (int i = 0; i <= m.HoleDays; ++i) {
        double r = i / 2.0;
        for (double a = 0; a <= 6.28; a += 0.05) {
            int x = static_cast<int>(std::floor(m.HoleX + std::cos(a) * r));
            int y = static_cast<int>(std::floor(m.HoleY + std::sin(a) * r));
            if (x >= 1 && x <= 8 && y >= 1 && y <= 8) m.Galaxy[y][x] = 21;
        }
    }
}

}  // namespace zv
