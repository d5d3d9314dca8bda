// A small galaxy for the sector map's tests: a new game docked at Alpha in sector 28 (card 5),
// with a card of four planets, three of them arrival planets (card 12), a card without any
// (card 7), the escape card (38) and line 99 as open space.
#pragma once

#include <string>
#include <vector>

#include "sectormap/discovery.h"
#include "state/newgame.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"

namespace zv::test {

inline std::vector<PlanetRow> MapWorld() {
    std::vector<std::string> lines = {
        "Card;Num;Name;Kind;Law;Info;Gate;Dist1;Dist2;Dist3;Dist4",
        "5;1;Alpha;P;1;Docks;1;;1;;",     // line 2
        "5;2;Beta;M;2;Farms;0;1;;;",      // line 3
        "12;1;Kappa;M;2;Mines;1;;2;3;4",  // line 4
        "12;2;Lambda;A;3;Labs;0;2;;2;2",  // line 5: no gate
        "12;3;Mu;P;1;Docks;1;3;2;;1",     // line 6
        "12;4;Nu;A;3;Yards;1;4;2;1;",     // line 7: a third gate, never listed
        "7;1;Omicron;P;2;Farms;0;;;;",    // line 8: card 7 has no arrival planet
        "38;1;Xeinodi;A;3;Drive;1;;;;",   // line 9: the escape sector
    };
    while (lines.size() < 98) lines.push_back("-;0;Filler;P;2;Nothing;0;;;;");
    lines.push_back("0;0;Space;M;2;Open space;0;;;;");
    return Rows(lines);
}

constexpr int Kappa = 4, Mu = 6, Xeinodi = 9;

// A new game in sector 28 on the map world, in English.
struct MapGame : Fixture {
    TargetPanel panel;
    MapGame() {
        m.Planets = MapWorld();
        NewGame(m);
        LoadCurPlanet(m);
    }
    // Lays `card` on sector i without dealing it.
    void Lay(int i, int16_t card) {
        m.Galaxy[SectorRow(i)][SectorColumn(i)] = card;
        m.CardUsed[card] = 1;
    }
    int16_t CardOf(int i) const { return m.Galaxy[SectorRow(i)][SectorColumn(i)]; }
    // Puts the ship in sector i.
    void ShipAt(int i) {
        m.Ship.Sector = static_cast<int16_t>(i);
        m.Ship.SectorX = static_cast<int16_t>(SectorColumn(i));
        m.Ship.SectorY = static_cast<int16_t>(SectorRow(i));
    }
    long Clock() const { return static_cast<long>(m.StarDate) * 24 + m.DayHour; }
};

}  // namespace zv::test
