// A small world for the main screen's tests: a new game docked at Alpha, planet 1 of card 5,
// with Beta one step away and Gamma three, and line 99 as open space.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "main/destinations.h"
#include "state/newgame.h"
#include "state/numbers.h"
#include "state/worldtable.h"
#include "testkit/fakes.h"

namespace zv::test {

//  line 2 Alpha: law 1, P;  line 3 Beta: law 2, M;  line 4 Gamma: law 3, A.
inline std::vector<PlanetRow> SmallWorld() {
    std::vector<std::string> lines = {
        "Card;Num;Name;Kind;Law;Info;Gate;Dist1;Dist2;Dist3;Dist4",
        "5;1;Alpha;P;1;Docks;1;;1;3;",
        "5;2;Beta;M;2;Farms;0;1;;2;",
        "5;3;Gamma;A;3;Mines;1;3;2;;",
    };
    while (lines.size() < 98) lines.push_back("9;1;Filler;P;2;Nothing;0;;;;");
    lines.push_back("0;0;Space;M;2;Open space;0;;;;");
    return Rows(lines);
}

constexpr int16_t Alpha = 2, Beta = 3, Gamma = 4;

struct Game : Fixture {
    Game() {
        m.Planets = SmallWorld();
        NewGame(m);
        LoadCurPlanet(m);
        Show_Target(m, m.Ship.Planet);
    }
    // Picks destination option i (Beta 2, Gamma 3) from the dock, as the player would.
    void Choose(int i) {
        if (!ChooseTarget(m, i)) throw std::logic_error("no such destination");
    }
    // Puts the ship under way to `planet` with `dist` steps to go.
    void UnderWay(int16_t planet, int16_t dist, int16_t state = StJump) {
        m.GameState = state;
        m.Ship.Planet = planet;
        m.Target.Id = planet;
        m.Target.Dist = dist;
        m.Target.Law = ToInt16(Val(m.Row(planet).Law()));
        m.TargetOption = 2;
    }
    // Game hours gone since the call of Mark().
    void Mark() { mark = Clock(); }
    long Hours() const { return mark - Clock(); }
    long Clock() const { return static_cast<long>(m.StarDate) * 24 + m.DayHour; }
    // The 90 draws of the price roll at arrival: no spread, no gaps.
    void PriceRoll() {
        for (int i = 0; i < 90; ++i) dice.Add(0.5f);
    }
    std::vector<std::string> Lines(size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < screen.log.size(); ++i) out.push_back(screen.log[i].mm);
        return out;
    }
    long mark = 0;
};

using Lines = std::vector<std::string>;

}  // namespace zv::test
