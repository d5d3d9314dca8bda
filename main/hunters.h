// Bounty hunters on the trail of a commander with a bad record: four pursuit counters that
// drift at every jump start; a hunter gives up below 10 and attacks at 20.
#pragma once

#include <string>

#include "state/module1.h"

namespace zv {

// Moves every hunter at a jump start, may add a hunter for a Fugitive, and runs the attack.
void Hunters(Module1& m);
// Starts one new hunter in the first idle counter, if there is one.
void AddHunter(Module1& m);
// `n` hunters (1..4) attack. State 5.
void HunterBattle(Module1& m, int n);

// The main screen's hunter icons: hunter i (1..4) is shown while its counter runs, with
// the number of steps it still needs: "9" for a hunter that has just begun.
bool HunterShown(const Module1& m, int i);
std::string HunterLabel(const Module1& m, int i);

}  // namespace zv
