#include "state/dice.h"

#include <chrono>

namespace zv {

ClockDice::ClockDice() { Reseed(); }

void ClockDice::Reseed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    gen_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

float ClockDice::Next() {
    // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.
    return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace zv
