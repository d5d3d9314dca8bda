// The intersector jump: the map's Jump button checks the state, the fuel and the drive, may
// end in a mishap on a triple roll, and otherwise moves the ship into the picked sector, sets
// the destination six steps away and presses the main screen's Jump, whose cycle flies them.
#pragma once

#include "sectormap/discovery.h"
#include "state/module1.h"

namespace zv {

constexpr int16_t IntersectorDistance = 6;

// The click of CmdJump on the panel of the picked sector.
void CmdJump_Click(Module1& m, TargetPanel& panel);

}  // namespace zv
