// The police: a customs patrol that may stop the ship, take a bribe and search the holds for
// contraband, and a blockade of the destination that asks for a fine.
#pragma once

#include "state/module1.h"

namespace zv {

// A customs patrol, by the law level of the planet last reached.
void CustomTest(Module1& m);
// A police blockade of the destination: four police ships bar docking until the fine is paid.
void Block(Module1& m);

// The blockade's fine for a cargo worth `value` cr at law level `law`; 0 at a level outside 1..3.
int BlockFine(int law, int value);

}  // namespace zv
