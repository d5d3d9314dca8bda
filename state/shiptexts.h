// The texts about ships that the main screen and the battle window both show: the player's
// laser and shield, the gauges, and an opponent's panel.
#pragma once

#include <string>

#include "state/module1.h"

namespace zv {

// "Laser name\r\nShield name".
std::string LaserShieldText(const Module1& m);
// " 6/6": value with a leading blank, "/", maximum plain.
std::string GaugeText(int value, int max);

// An encounter panel: caption " 1.Manta" and its five lines.
std::string PirateCaption(const Module1& m, int i);
std::string PirateShowText(const Module1& m, int i);

}  // namespace zv
