// The station business of the main screen outside trading and the service station:
// docking at the planet reached (with the sale of the intergalactic drive in the escape
// sector), buying fuel, turning an energy cell into fuel, and opening the market.
#pragma once

#include <cstdint>
#include <functional>

#include "state/module1.h"

namespace zv {

constexpr int32_t GalaxyDrivePrice = 50000;
constexpr int16_t EscapeSectorCard = 38;
constexpr int32_t FuelUnitPrice = 50;          // a unit of fuel at the dock or in space
constexpr int32_t FuelUnitPriceBlocked = 100;  // a unit of fuel at a police blockade

// The Docking button (key D): docks only while the ship waits in space at a planet
// (state 9). `autoRefuel` reads the player's standing order to fill the tank at every
// docking (the "Auto refueling" box); it is read after the drive offer and the customs
// check, whose popups leave the box in the player's hands meanwhile.
void CmdDocking_Click(Module1& m, const std::function<bool()>& autoRefuel);
void CmdDocking_Click(Module1& m, bool autoRefuel);

// The offer of the intergalactic drive, made at every docking in the escape sector.
void OfferGalaxyDrive(Module1& m);

// Buys n units of fuel, all of them or none; a full tank buys nothing.
void Refuel(Module1& m, int n);

// The "1 Fuel (F)" button.
void CmdBuyFuel_Click(Module1& m);

// The "Energy -> Fuel" button: one energy cell fills the tank.
void CmdFuelCrack_Click(Module1& m);

// The Trade button (key T), offered only while docked: shows the market beside the main
// screen. It makes no test of its own: the market refuses trades outside the dock.
void CmdTrade_Click(Module1& m);

}  // namespace zv
