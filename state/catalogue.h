// The game's fixed vocabulary and balance data: ranks, ship templates, names in both
// languages, service prices and planet colours. Lists are one-based: element 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/types.h"

namespace zv {

using Text = std::string_view;

extern const std::array<RankRow, 7> Ranks;                 // 1..6
extern const std::array<ShipTemplate, 15> PirateTypes;     // 1..14
extern const std::array<ShipTemplate, 16> ShipTypes;       // 1..15 (13..15 empty)
extern const std::array<ShipTemplate, 5> HunterTypes;      // 1..4
extern const std::array<Text, 11> GoodsName;               // 1..10
extern const std::array<Text, 11> GoodsNameRus;
extern const std::array<Text, 10> StateName;               // 1..9
extern const std::array<Text, 10> StateNameRus;
extern const std::array<Text, 4> LegalName;                // 1..3, by LegalStatus + 1
extern const std::array<Text, 4> LegalNameRus;
// [1] the Russian names, [2] the English ones; each indexed 1..3.
extern const std::array<std::array<Text, 4>, 3> LaserNames;
extern const std::array<std::array<Text, 4>, 3> ShieldNames;
extern const std::array<int32_t, 18> SystemPrice;         // service items 1..17 (no box sells 10)
extern const std::array<Text, 18> SystemItemName;          // the items' English captions
extern const std::array<Text, 18> SystemItemNameRus;       // and Russian ones
extern const std::array<uint32_t, 4> PlanetColor;          // kinds 1..3, as RGB(r, g, b)

// RGB(r, g, b): red in the lowest byte.
constexpr uint32_t RGB(int r, int g, int b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

}  // namespace zv
