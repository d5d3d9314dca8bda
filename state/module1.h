// The shared game state: every variable that more than one screen uses, in one struct
// that the rules take by reference. A run holds exactly one game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/seam.h"
#include "state/types.h"

namespace zv {

// Game states (GameState).
enum : int16_t {
    StDock = 1,
    StJump = 2,
    StMerchant = 4,
    StCombat = 5,
    StBlocked = 7,
    StInSpace = 9,
    StPopup = 111,
};

constexpr int16_t OpenSpaceLine = 99;

// One destination option of the main screen (1..4 the card mates, 5 the other galaxy).
struct DestOption {
    bool Visible = false;
    bool Selected = false;
    std::string Tag;      // the planet's world-table line as text; "" while unused
    std::string Caption;  // the planet's name and the distance as written in the table
};

struct Module1 {
    // Game flow.
    int16_t GameState = 0;
    int16_t TargetOption = 0;  // 0 none, 1..4 a destination option, 100 the other galaxy
    bool LangRus = false;
    std::array<DestOption, 6> Options{};  // the destination chooser, options 1..5
    bool BattleOpen = false;              // a battle window is open
    int16_t PopupsOpen = 0;               // questions waiting, the main screen's and the battle's
    int16_t StateBeforePopup = 0;         // the state the first of them found
    int16_t StateAfterPopup = 0;          // left by a battle that ended while a popup waited (0: none)

    // Ship and planets.
    ShipData Ship;
    PlanetData Target;
    PlanetData CurPlanet;
    std::vector<PlanetRow> Planets;  // one-based: Planets[0] is an empty row

    // Sector map: Galaxy[row][column], rows and columns 1..8.
    std::array<std::array<int16_t, 9>, 9> Galaxy{};
    std::array<int16_t, 41> CardUsed{};  // cards 1..40
    int16_t CardsDealt = 0;

    // Market and service station: Prices[goods 1..10][kind 1..3].
    std::array<std::array<int16_t, 4>, 11> Prices{};
    int32_t SystemSum = 0;

    // Battle roster (rows 1..4; row 0 unused).
    std::array<ShipTemplate, 5> Pirates{};
    std::array<ShipTemplate, 5> Allies{};
    int16_t PirateCount = 0;
    int16_t AlliesCount = 0;
    bool Convoy = false;

    // Bounty hunters 1..4.
    std::array<int16_t, 5> HunterTrack{};

    // Clock and supernova.
    int32_t StarDate = 0;  // days since 30 December 1899
    int16_t DayHour = 0;
    bool StarExploded = false;
    float HoleDays = 0;
    int HoleX = 0, HoleY = 0;
    int ExitX = 0, ExitY = 0;

    // Colours of the queued log lines 1..7, shared by the main screen's and the battle's logs.
    std::array<uint32_t, 8> LogColor{};

    // The seam: set by whoever runs the game (the main screen, or a test).
    Dice* dice = nullptr;
    Screen* screen = nullptr;

    const PlanetRow& Row(int line) const;  // a world-table line; throws when there is none
};

}  // namespace zv
