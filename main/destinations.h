// The destinations of the ship's card, the choice of one, and the texts of the destination
// panel and the planet view.
#pragma once

#include <string>

#include "state/module1.h"

namespace zv {

// Rebuilds the destination options from world-table line `id` (every caller passes
// Ship.Planet; 99 is open space), forgets the chosen destination (TargetOption 0) and has
// the screen redraw the chooser. Target itself is not changed.
void Show_Target(Module1& m, int id);

// The click of option `index` (1..5). Returns false when it did nothing.
bool ChooseTarget(Module1& m, int index);

// The destination panel's text: "Name: ...", "Distance: n", each line ended by CR LF.
std::string TargetInfoText(const Module1& m);
// The panel's text while no destination is chosen.
std::string ChooseTargetText(const Module1& m);

// The planet disc's size in pixels: 500 at the planet, 200 less a step, 10 from three steps.
int PlanetDiscSize(int dist);

}  // namespace zv
