// Discovering sectors on the map: the card grid's numbering, which sectors a pick may open,
// dealing a card to a sector seen for the first time (the escape card after the explosion),
// and the target panel of the picked sector with its arrival planets. Picks cost no fuel,
// no time and no money.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/module1.h"

namespace zv {

constexpr int16_t BlackHoleCard = 21;
constexpr int16_t EscapeCard = 38;
constexpr int16_t FallbackCard = 16;   // dealt when the deck is spent
constexpr int16_t LastDealtCard = 37;  // cards 1..37 (21 aside) are dealt at random
constexpr int GalaxySize = 8;
constexpr int SectorCount = GalaxySize * GalaxySize;

// A sector's card index 1..64 is (row - 1) * 8 + column; column 1 is left, row 1 the top.
constexpr int SectorColumn(int i) { return (i - 1) % GalaxySize + 1; }
constexpr int SectorRow(int i) { return (i - 1) / GalaxySize + 1; }
constexpr int SectorIndex(int column, int row) { return (row - 1) * GalaxySize + column; }

// One arrival planet of the panel (OpTarget(1) or (2)).
struct ArrivalOption {
    bool Visible = false;
    bool Selected = false;
    std::string Caption;  // the planet's name
    std::string Tag;      // its world-table line as text; "" when unused
};

// The panel of the picked sector (frTarget) and the map's memory of the pick. It keeps its
// state while the map is hidden and shown again, and through a jump.
struct TargetPanel {
    bool Visible = false;
    int16_t Card = 0;     // the card of the sector picked
    std::string Caption;  // "Sector 12", written at the pick in the language then in force
    std::array<ArrivalOption, 3> Options{};  // 1 and 2
    bool JumpVisible = false;  // CmdJump
    int16_t SelSector = 0;     // the last neighbour picked; 0 before the first pick
};

// The panel's caption: "Sector 12" / "Сектор 12".
std::string SectorCaption(int16_t card, bool russian);

// True when sector i lies next to the ship's sector: beside it, or also diagonally with the
// navigation system. The ship's own sector counts as well.
bool IsNeighbour(const ShipData& ship, int i);

// The click of card i (1..64): opens the panel for a neighbouring sector, dealing it a card
// when it has none, or hides the panel for the ship's own sector or a distant one. Returns
// the card laid on sector i by this pick (the escape card or a dealt one), 0 when none.
int16_t ISector_Click(Module1& m, TargetPanel& panel, int i);

}  // namespace zv
