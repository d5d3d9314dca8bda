// What the main screen shows, computed from the shared state: the buttons offered in each
// game state (read by the view and by the keys alike), the date line and the status bar.
// The ship's texts that the battle window shows as well are in state/shiptexts.h.
#pragma once

#include <array>
#include <string>

#include "state/module1.h"

namespace zv {

struct Buttons {
    bool Trade = false;      // CmdTrade
    bool Start = false;      // CMD_Start, Jump
    bool Battle = false;     // CmdBattle
    bool Cargo2 = false;     // CmdCargo2, jettison half the cargo
    bool Docking = false;    // CmdDocking
    bool ServiceS = false;   // CmdServiceS
    bool FuelCrack = false;  // CmdFuelCrack, Energy -> Fuel
    bool BuyFuel = false;    // CmdBuyFuel
    bool Chooser = false;    // the destination chooser and its shade
    bool JumpBackground = false;  // img/jump.jpg in place of img/space.jpg
};

// The one table of buttons per game state.
Buttons OfferedButtons(const Module1& m);

// "01h:10d:19w before the star explosion" and its Russian twin.
std::string DateLine(const Module1& m);

// The status bar's five panels (index 1..5); panel 1 is empty while a popup is open, when
// the panel keeps the text it had.
std::array<std::string, 6> StatusTexts(const Module1& m);

}  // namespace zv
