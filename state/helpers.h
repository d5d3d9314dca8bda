// Small helpers of the shared state: the dice, the price spread, the scoop hold, the rank
// and the value of the cargo.
#pragma once

#include <string>

#include "state/module1.h"

namespace zv {

// A whole number from 1 to n, each equally likely (n >= 1): the game's die.
int RandomInt(Module1& m, int n);
// A multiple of 10 from -10n to 10n - 10; 0 when n is 0.
int PriceSpread(Module1& m, int n);
// Puts one unit of goods `id` into the first free scoop slot; false when all five are taken.
bool AddScoopItem(Module1& m, int id);
// Sets the rank from the frags and logs a change.
void UpdateRank(Module1& m);
// The holds' value at the current prices of the ship's planet, contraband ten times.
int16_t CargoValue(const Module1& m);

// The game state across the popups, the main screen's and the battle's: 111 while any of them
// waits, in whatever order they are answered. A battle that ends while a popup waits leaves the
// state the game goes on in for later (BattleEndState): the question stays a question until its
// answer. When the last popup closes, the game goes on in the state the first one found, or in
// the one a battle's end left meanwhile.
// PopupCloses is true when its close put back the state a battle's end left.
void PopupOpens(Module1& m);
bool PopupCloses(Module1& m);
void BattleEndState(Module1& m, int16_t st);

// Kept for completeness of the shared helpers; the game does not call them.
int16_t CountChar(const std::string& text, char ch);
int16_t CommandIconCell(char letter);
char RandomCommandLetter(Module1& m);

}  // namespace zv
