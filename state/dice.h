// The real dice: a generator seeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "state/seam.h"

namespace zv {

class ClockDice : public Dice {
public:
    ClockDice();
    float Next() override;
    // Seeds again from the clock (the battle does so each time its window opens).
    void Reseed() override;
    // Seeds with a fixed value (a test that replays real dice).
    void Seed(uint32_t seed) { gen_.seed(seed); }

private:
    std::mt19937 gen_;
};

}  // namespace zv
