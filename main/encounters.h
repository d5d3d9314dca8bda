// Encounters on the way: what a jump step meets (pirates, a merchant under attack, a merchant
// asking for an escort, a customs patrol, a police blockade), the routines that fill the
// battle roster for pirates, and the two buttons that answer an encounter.
#pragma once

#include "state/module1.h"

namespace zv {

// Picks the encounter by the destination's law level, the commander's rank and a die.
void Encounters(Module1& m);

// `n` pirates (1..4) attack the ship; an escorted merchant fights beside it. State 5.
void Pirate(Module1& m, int n);
// `n` pirates (1..4) attack a merchant, who pays for help. State 4.
void Torg(Module1& m, int n);
// A merchant asks for an escort to the destination, for 300 cr on arrival.
void ConvoyTorg(Module1& m);

// "Cargo/2": jettisons half of every hold to end the encounter.
void CmdCargo2_Click(Module1& m);
// "Battle (B)": opens the battle window; the fight takes 23 hours.
void CmdBattle_Click(Module1& m);

// What a cell of the encounter table brings.
enum class Meet { None, Pirates, Merchant, Escort, Customs, Blockade };
struct EncounterCell {
    Meet what = Meet::None;
    int n = 0;  // ships, for pirates and a merchant under attack
};
// The cell for law level 1..3, rank 1..6 and a die of 1..5 (law 1) or 1..3 (laws 2, 3);
// anything outside the tables meets nothing.
EncounterCell EncounterAt(int law, int rank, int die);
// Whether a customs check follows every cell of the row (rank 5 at law levels 2 and 3).
bool CustomsFollow(int law, int rank);

}  // namespace zv
