/*
 * Holds the service station's item table and the rules around it: each item pairs a box number
 * with an offer rule, an ownership test and an apply action. Ticks move SystemSum by the box's
 * SystemPrice. A purchase takes that sum from the cash, applies the ticked items in table order
 * and then runs ResetService, which takes each ticked price back off the sum and works out which
 * boxes show and which are owned.
 */
#include "main/service.h"

#include "state/catalogue.h"
#include "state/clock.h"
#include "state/numbers.h"

namespace zv {

namespace {

// Ownership test for items that can be bought again at any time, so their box never turns yellow.
bool Never(const ShipData&) { return false; }

// Loads one rocket into the first empty slot of racks 1..4, where 0 means empty and a loaded slot
// holds -1. With all four full nothing changes, and item 1 shows as owned exactly then.
void LoadRocket(Module1& m) {
    for (int i = 1; i <= 4; ++i) {
        if (m.Ship.RocketRack[i] == 0) {
            m.Ship.RocketRack[i] = -1;
            return;
        }
    }
}

// Adds one cell up to a cap of four and refills the energy: 2 of max 3 becomes 4 of 4, and at max
// 4 the purchase only recharges.
void AddEnergyCell(Module1& m) {
    if (m.Ship.EnergyMax < 4) m.Ship.EnergyMax += 1;
    m.Ship.Energy = m.Ship.EnergyMax;
}

// Both the cap and the current shield take the bought size, so buying shields also repairs them.
void Shields(Module1& m, int16_t size) {
    m.Ship.ShieldMax = size;
    m.Ship.Shield = size;
}

// Paying a fine clears an Offender's record at the cost of one rank and the frags above it.
void PayFine(Module1& m) {
    // Only status 1 is touched; with any other status the purchase changes nothing.
    if (m.Ship.LegalStatus != 1) return;
    m.Ship.LegalStatus = 0;
    // A rank 1 commander keeps rank 1. From rank 3 the commander drops to 2 and Frags becomes
    // Ranks[2].MinFrags, which drops any frags above that minimum.
    if (m.Ship.Rank > 1) m.Ship.Rank -= 1;
    if (m.Ship.Rank >= 1 && m.Ship.Rank <= 6) m.Ship.Frags = Ranks[m.Ship.Rank].MinFrags;
}

}  // namespace

const std::array<ServiceItem, 16> ServiceItems{{
    {1, Offered::Always, [](const ShipData& s) { return s.RocketRack[1] && s.RocketRack[2] && s.RocketRack[3] && s.RocketRack[4]; },
     LoadRocket},
    {2, Offered::Always, Never,
     [](Module1& m) {
         m.Ship.EcmOk = true;
         m.Ship.EcmUses = 0;
     }},
    {3, Offered::Always, [](const ShipData& s) { return s.CargoBay; }, [](Module1& m) { m.Ship.CargoBay = true; }},
    {4, Offered::Always, [](const ShipData& s) { return s.TractorScoops; }, [](Module1& m) { m.Ship.TractorScoops = true; }},
    {5, Offered::Always, [](const ShipData& s) { return s.Laser == 2; }, [](Module1& m) { m.Ship.Laser = 2; }},
    {6, Offered::KindP, [](const ShipData& s) { return s.NavSystem; }, [](Module1& m) { m.Ship.NavSystem = true; }},
    {7, Offered::Always, [](const ShipData& s) { return s.FuelCracker; }, [](Module1& m) { m.Ship.FuelCracker = true; }},
    {8, Offered::Always, [](const ShipData& s) { return s.ShieldMax == 8; }, [](Module1& m) { Shields(m, 8); }},
    {9, Offered::DriveBroken, Never, [](Module1& m) { m.Ship.JumpDriveOk = true; }},
    {11, Offered::Always, [](const ShipData& s) { return s.EnergyMax == 4; }, AddEnergyCell},
    {12, Offered::RankAbove3, [](const ShipData& s) { return s.Laser == 3; }, [](Module1& m) { m.Ship.Laser = 3; }},
    {13, Offered::KindP, [](const ShipData& s) { return s.ExploreDrive; }, [](Module1& m) { m.Ship.ExploreDrive = true; }},
    {14, Offered::Always, [](const ShipData& s) { return s.EscapePod; }, [](Module1& m) { m.Ship.EscapePod = true; }},
    {15, Offered::RankAbove3, [](const ShipData& s) { return s.ShieldMax == 10; }, [](Module1& m) { Shields(m, 10); }},
    {16, Offered::Always, Never, [](Module1& m) { m.Ship.LegalStatus = 0; }},
    {17, Offered::Always, Never, PayFine},
}};

// Linear search over the sixteen items; box 10 and any number outside 1..17 give null.
const ServiceItem* FindServiceItem(int box) {
    for (const ServiceItem& item : ServiceItems)
        if (item.box == box) return &item;
    return nullptr;
}

std::string PriceText(int32_t price) {
    if (price < 1000) return Plain(price) + " cr";
    // The thousands group is zero-padded to three digits: 10005 gives low "5", padded to "005", so
    // the result is "10 005 cr".
    std::string low = Plain(price % 1000);
    low.insert(0, 3 - low.size(), '0');
    return Plain(price / 1000) + " " + low + " cr";
}

SumLook SumText(const Module1& m) {
    return {std::string(m.LangRus ? "Сумма: " : "Summa: ") + Str(m.SystemSum) + " cr",
            m.SystemSum > m.Ship.Cash ? ClrRed : ClrGreen};
}

uint32_t Check1_Click(Module1& m, int box, bool ticked) {
    // An unknown box leaves SystemSum alone and keeps the grey colour.
    if (!FindServiceItem(box)) return ClrBoxText;
    const int32_t price = SystemPrice[static_cast<size_t>(box)];
    // Unticking subtracts the same price, so the sum stays the total of the ticked boxes as long
    // as each tick and untick passes through here once.
    m.SystemSum += ticked ? price : -price;
    return ticked ? ClrGreen : ClrBoxText;
}

const BoxLook& ServiceLooks::Box(int box) const {
    for (const BoxLook& b : boxes)
        if (b.box == box) return b;
    return boxes[0];
}

ServiceLooks ResetService(Module1& m, const std::set<int>& ticked) {
    ServiceLooks looks{};
    looks.sumWritten = false;
    for (size_t i = 0; i < ServiceItems.size(); ++i) {
        const ServiceItem& item = ServiceItems[i];
        BoxLook& look = looks.boxes[i];
        look.box = item.box;
        look.paint = BoxPaint::Keep;
        // A ticked box is unticked through Check1_Click so its price leaves SystemSum; after a
        // purchase this takes everything just bought back off the sum.
        if (ticked.count(item.box)) {
            Check1_Click(m, item.box, false);
            look.paint = BoxPaint::Grey;
            looks.sumWritten = true;
        }
        switch (item.offered) {
        case Offered::Always: look.visible = true; break;
        case Offered::KindP: look.visible = m.CurPlanet.Kind == "P"; break;
        case Offered::RankAbove3: look.visible = m.Ship.Rank > 3; break;
        case Offered::DriveBroken: look.visible = !m.Ship.JumpDriveOk; break;
        }
        // This test comes after the grey paint, so a ticked item the ship now owns ends yellow.
        // Because a purchase applies its items before this reset, bought items show yellow
        // straight away.
        if (item.owned(m.Ship)) look.paint = BoxPaint::Yellow;
    }
    return looks;
}

std::optional<ServiceLooks> CmdBuySystem_Click(Module1& m, const std::set<int>& ticked) {
    // Cash equal to the sum is enough. The check comes before any change, so a refusal leaves
    // cash, time and ticks as they were.
    if (m.Ship.Cash < m.SystemSum) {
        m.screen->DebugTxt("Not enough cash!", "Недостаточно денег!", ClrYellow);
        return std::nullopt;
    }
    m.Ship.Cash -= m.SystemSum;
    PassTime(m, 3);
    for (const ServiceItem& item : ServiceItems)
        if (ticked.count(item.box)) item.apply(m);
    m.screen->ShowAll();
    m.screen->DebugTxt("Purchase amount: " + Str(m.SystemSum) + " cr", "Сумма покупки:" + Str(m.SystemSum) + " cr",
                       ClrWhite);
    return ResetService(m, ticked);
}

}  // namespace zv
