#include "sectormap/discovery.h"

#include <cstdlib>

#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

namespace {

// A card from the deck: at random among those not on the map yet, or the fallback card once
// the deck is spent, so that a deal always ends.
int16_t DealCard(Module1& m) {
    bool left = false;
    for (int c = 1; c <= LastDealtCard; ++c)
        if (c != BlackHoleCard && m.CardUsed[c] == 0) left = true;
    if (m.CardsDealt >= EscapeCard || !left) return FallbackCard;
    for (;;) {
        const int c = RandomInt(m, LastDealtCard);
        if (c != BlackHoleCard && m.CardUsed[c] == 0) return static_cast<int16_t>(c);
    }
}

void LayCard(Module1& m, int column, int row, int16_t card) {
    m.Galaxy[row][column] = card;
    m.CardUsed[card] = 1;
    m.CardsDealt += 1;
}

// The card's first two arrival planets, in table order, into the panel's options.
void ListArrivals(const Module1& m, TargetPanel& panel, int16_t card) {
    int n = 1;
    for (size_t line = 2; line < m.Planets.size() && n < 3; ++line) {
        const PlanetRow& row = m.Planets[line];
        if (Val(row.Card()) != card || Val(row.Gate()) != 1) continue;
        ArrivalOption& o = panel.Options[n];
        o.Caption = row.Name();
        o.Tag = std::to_string(line);
        o.Visible = true;
        ++n;
    }
}

}  // namespace

std::string SectorCaption(int16_t card, bool russian) { return (russian ? "Сектор" : "Sector") + Str(card); }

bool IsNeighbour(const ShipData& ship, int i) {
    const int dx = SectorColumn(i) - ship.SectorX;
    const int dy = SectorRow(i) - ship.SectorY;
    if (std::abs(dx) + std::abs(dy) <= 1) return true;
    return ship.NavSystem && std::abs(dx) < 2 && std::abs(dy) < 2;
}

int16_t ISector_Click(Module1& m, TargetPanel& panel, int i) {
    for (int n = 1; n <= 2; ++n) panel.Options[n] = ArrivalOption{};
    if (i < 1 || i > SectorCount || i == m.Ship.Sector || !IsNeighbour(m.Ship, i)) {
        panel.Visible = false;
        return 0;
    }
    const int c = SectorColumn(i), r = SectorRow(i);
    int16_t card = m.Galaxy[r][c];
    int16_t laid = 0;

    // The escape sector shows its own card at every pick after the explosion, and counts it
    // again each time.
    if (m.StarExploded && c == m.ExitX && r == m.ExitY) {
        card = EscapeCard;
        LayCard(m, c, r, card);
        laid = card;
    }
    if (card == 0) {
        card = DealCard(m);
        LayCard(m, c, r, card);
        laid = card;
    }
    panel.SelSector = static_cast<int16_t>(i);

    ListArrivals(m, panel, card);
    if (!panel.Options[1].Selected && !panel.Options[2].Selected) panel.Options[1].Selected = true;
    panel.Card = card;
    panel.Caption = SectorCaption(card, m.LangRus);
    const bool listed = panel.Options[1].Visible;
    panel.JumpVisible = listed || m.Ship.ExploreDrive;
    panel.Visible = true;
    return laid;
}

}  // namespace zv
