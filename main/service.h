// The service station's rules: the sixteen items with their prices, when each is offered
// and when it shows as already owned, the running total of the ticked items, and the
// purchase that applies them all in box order. The ticked boxes come in as a value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "state/module1.h"

namespace zv {

// When an item's box is offered.
enum class Offered : uint8_t {
    Always,       // no code changes the box's visibility
    KindP,        // only at a planet whose market kind is "P"
    RankAbove3,   // only for a commander of rank 4 or higher
    DriveBroken,  // only while the jump drive is broken
};

// One item of the station, by the index of its box (1..9 and 11..17; there is no box 10).
struct ServiceItem {
    int16_t box;
    Offered offered;
    bool (*owned)(const ShipData&);  // the box shows yellow while this holds
    void (*apply)(Module1&);         // what buying the item does
};

// The items in box order, the order a purchase applies them in.
extern const std::array<ServiceItem, 16> ServiceItems;

// The item of box `box`; null for a number that has no box.
const ServiceItem* FindServiceItem(int box);

// Colours of the station's texts.
constexpr uint32_t ClrBoxText = 0xE0E0E0;  // light grey: an unticked box
constexpr uint32_t ClrOwned = ClrYellow;   // a box whose item the ship already has

// A price in the pattern "## ### cr": "500 cr", "1 500 cr", "10 000 cr".
std::string PriceText(int32_t price);

// The total label: "Summa:  1500 cr" (or "Сумма:  1500 cr"), red while the total is more
// than the cash, green otherwise.
struct SumLook {
    std::string text;
    uint32_t colour;
};
SumLook SumText(const Module1& m);

// A box ticked or unticked by the player: keeps SystemSum and returns the box's new text
// colour (green ticked, light grey unticked). The total label then shows SumText.
uint32_t Check1_Click(Module1& m, int box, bool ticked);

// How a reset leaves a box's text colour.
enum class BoxPaint : uint8_t {
    Keep,    // as it was (a yellow box stays yellow until it is next ticked or unticked)
    Grey,    // unticked just now
    Yellow,  // owned
};

// The look of one box after a reset: always unticked.
struct BoxLook {
    int16_t box;
    bool visible;
    BoxPaint paint;
};

// The look of the whole station after a reset.
struct ServiceLooks {
    std::array<BoxLook, 16> boxes;  // in box order
    bool sumWritten;                // a box was unticked, so the total label shows SumText
    const BoxLook& Box(int box) const;
};

// Unticks every box (each ticked one taking its price off SystemSum), and says which boxes
// are offered and which show as owned.
ServiceLooks ResetService(Module1& m, const std::set<int>& ticked);

// The Buy button: with the cash for SystemSum, takes it, passes 3 hours, applies the ticked
// items in box order, redraws the main screen, logs the amount and resets the station
// (the looks returned). With too little cash it logs so and changes nothing (no looks).
std::optional<ServiceLooks> CmdBuySystem_Click(Module1& m, const std::set<int>& ticked);

}  // namespace zv
