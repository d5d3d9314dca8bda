// The game clock: hours count down, the calendar runs back from 10 May 4300, the star
// explodes when it passes 1 January 4300 and a black hole then grows over the sector grid.
#pragma once

#include "state/module1.h"

namespace zv {

constexpr int32_t StartDate = 876713;  // 10 May 4300, days since 30 December 1899
constexpr int32_t Deadline = 876584;   // 1 January 4300

// Passes 1..24 game hours. May roll the date back a day, explode the star, grow the hole
// and end the game (through the screen's EndGame, which does not return).
void PassTime(Module1& m, int hours);
void Supernova(Module1& m);
void GrowBlackHole(Module1& m);

// Calendar of a day count: year, month 1..12, day of the month 1..31, and the week of the
// year (weeks begin on Sunday; week 1 holds 1 January).
struct CalendarDay {
    int year;
    int month;
    int day;
    int week;
};
CalendarDay Calendar(int32_t starDate);
int32_t DayNumber(int year, int month, int day);

}  // namespace zv
