// A new game and the base ship.
#pragma once

#include "state/module1.h"

namespace zv {

// Fits the base ship: fuel 6/6, energy 2/2, shields 6/6, standard laser, working ECM and
// jump drive, empty holds, no systems or rockets, a clean record. Keeps rank, frags, cash,
// position, haul counters, cargo bay, intergalactic drive and the scoop hold.
void DefaultShip(Module1& m);

// The values of a new game: 10 May 4300 at hour 1, rank 1, the start planet (line 2) in
// sector (4, 4) holding card 5, 100 cr, the base ship with one rocket, docked.
void NewGame(Module1& m);

}  // namespace zv
