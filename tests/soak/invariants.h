// What must hold of the shared state between any two actions of the player, whatever they
// were: the gauges within their maxima, the holds within their size, the cash never wrapping,
// the sector and its row and column agreeing, the battle roster's counts matching its rows,
// no battle flagged open without one, the clock only running down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/module1.h"

namespace zv::soak {

// What is broken now; empty when everything holds. `resting`: no popup is waiting, so the
// game state must be one a player can stand in. `battleShown`: a battle window is open.
std::vector<std::string> Broken(const Module1& m, bool resting, bool battleShown);

// The same checks across two moments of one game: the clock never runs forward and the cash
// never jumps as a wrapped number would.
class Watch {
public:
    void Reset(const Module1& m);
    std::vector<std::string> Step(const Module1& m);

private:
    long clock_ = 0;
    int32_t cash_ = 0;
};

// What a player sees change when the game moves on, the clock aside: the state, the position,
// the cash, the ship and its cargo, the encounter. A long run of actions that leaves it as it
// was strands the player.
struct Progress {
    std::vector<long> fields;
    static Progress Of(const Module1& m);
    bool operator==(const Progress& o) const { return fields == o.fields; }
};

}  // namespace zv::soak
