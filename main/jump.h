// The jump cycle: the Jump button drives a jump press by press (start, steps, arrival, an
// empty tank, the win), and each step ahead of the destination rolls a flight event.
#pragma once

#include "state/module1.h"

namespace zv {

// The fuel an intersector jump takes (the sector map asks for it before it jumps).
constexpr int16_t SectorJumpFuel = 6;

// The Jump button (key J), also called by the sector map to start an intersector jump.
void CMD_Start_Click(Module1& m);

// One flight-event roll after a step: an asteroid, salvage, nothing or an encounter,
// by the destination's law level.
void FlyStep(Module1& m);

// The sector map button (key M): opens the sector map beside the main screen.
void CmdJumpSector_Click(Module1& m);

}  // namespace zv
