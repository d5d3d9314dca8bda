// The real dice: a generator seeded from the clock.
#pragma once

#include <random>

#include "state/seam.h"

namespace zv {

class ClockDice : public Dice {
public:
    ClockDice();
    float Next() override;
    // Seeds again from the clock (the battle does so each time its window opens).
    void Reseed();

private:
    std::mt19937 gen_;
};

}  // namespace zv
