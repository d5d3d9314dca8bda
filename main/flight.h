// Flight events that give goods for free: an asteroid to mine and wreckage to salvage, both
// caught with the tractor scoops into the scoop hold.
#pragma once

#include "state/module1.h"

namespace zv {

// An asteroid: 1..6 scoop attempts for minerals when the scoops are fitted.
void Asteroid(Module1& m);
// Wreckage: caught one time in six, then one or two attempts for random common goods.
void Salvage(Module1& m);
// One scoop attempt for goods `pr` (1..10): an even chance, one hour either way.
void Scoops(Module1& m, int pr);

}  // namespace zv
