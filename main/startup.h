// Starting the game: what the program's entry point does before it shows the main screen,
// kept here so that the start-up benchmark starts the game exactly the same way.
#pragma once

#include <QDir>
#include <memory>

#include "main/form1.h"
#include "state/dice.h"
#include "state/module1.h"

namespace zv {

// One running game: its dice, its shared state and its main screen (built, not yet shown).
struct Game {
    ClockDice dice;
    Module1 m;
    std::unique_ptr<Form1> form;
};

// Reads the world table and checks the pictures in `dir`, then builds the main screen and a
// new game. A missing or malformed file, or anything else that stops the new game, ends the
// program with a report (naming the file where a file is at fault); it never aborts.
std::unique_ptr<Game> StartGame(const QDir& dir);

}  // namespace zv
