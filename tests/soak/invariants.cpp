/*
 * Checks a Module1 snapshot against fixed rules and reports each breach as text, and compares
 * clock and cash between two moments. Broken runs every rule through Faults, which keeps a message
 * with the offending value for each rule that fails; the rules tied to the game state apply only
 * when `resting`. Watch keeps the hour count and cash from its last call, so Reset must come
 * before the first Step of a game, and each Step compares with the call before it. Progress::Of
 * flattens the fields a player sees change into one vector, and its order must stay fixed for
 * equality to mean anything.
 */
#include "soak/invariants.h"

#include <cstdlib>

#include "state/clock.h"

namespace zv::soak {

namespace {

// Collects the broken ones with the values that broke them.
struct Faults {
    std::vector<std::string> list;
    // Appends `what` with the value in parentheses only when `ok` is false; the value is whatever
    // the caller passes, not always the field that `what` names.
    void Need(bool ok, const std::string& what, long value) {
        if (!ok) list.push_back(what + " (" + std::to_string(value) + ")");
    }
};

// Inclusive at both ends.
bool Between(long v, long lo, long hi) { return v >= lo && v <= hi; }

bool PlanetLine(const Module1& m, int line) {
    return line == OpenSpaceLine || (line >= 2 && static_cast<size_t>(line) < m.Planets.size());
}

}  // namespace

std::vector<std::string> Broken(const Module1& m, bool resting, bool battleShown) {
    Faults f;
    const ShipData& s = m.Ship;

    const int16_t st = m.GameState;
    // Only a resting game must stand in one of these six states; under a popup any state passes.
    if (resting)
        f.Need(st == StDock || st == StJump || st == StMerchant || st == StCombat || st == StBlocked || st == StInSpace,
               "a game state a player can stand in", st);
    // The fight pending offers only Battle and Cargo/2: with nobody to fight it is a fight against
    // nobody. (A merchant left behind keeps state 4 with no opponent counted, and a Jump press at
    // a blockade state 7 with none: both go on with Jump.)
    if (resting && st == StCombat) f.Need(m.PirateCount >= 1, "combat pending only with opponents waiting", m.PirateCount);
    if (resting) f.Need(m.StateAfterPopup == 0, "no state left for a popup that is gone", m.StateAfterPopup);
    if (resting) f.Need(m.PopupsOpen == 0, "no popup counted once all are answered", m.PopupsOpen);

    f.Need(Between(s.FuelMax, 1, 6), "FuelMax within the six gauge cells", s.FuelMax);
    f.Need(Between(s.Fuel, 0, s.FuelMax), "Fuel within 0..FuelMax", s.Fuel);
    f.Need(Between(s.EnergyMax, 2, 4), "EnergyMax 2..4", s.EnergyMax);
    f.Need(Between(s.Energy, 0, s.EnergyMax), "Energy within 0..EnergyMax", s.Energy);
    f.Need(s.ShieldMax == 6 || s.ShieldMax == 8 || s.ShieldMax == 10, "ShieldMax 6, 8 or 10", s.ShieldMax);
    f.Need(Between(s.Shield, 0, s.ShieldMax), "Shield within 0..ShieldMax", s.Shield);
    // Slots 1..4 only, each 0 or -1; index 0 is not read here.
    for (int i = 1; i <= 4; ++i)
        f.Need(s.RocketRack[i] == 0 || s.RocketRack[i] == -1, "rack slot " + std::to_string(i) + " loaded or empty",
               s.RocketRack[i]);

    for (int h = 1; h <= 3; ++h) {
        const std::string hold = "hold " + std::to_string(h);
        f.Need(Between(s.CargoQty[h], 0, 10), hold + " within 0..10 units", s.CargoQty[h]);
        f.Need(Between(s.CargoType[h], 0, 10), hold + " holds goods 0..10", s.CargoType[h]);
        // Quantity is zero exactly when type is zero, so 3 units of type 0 and 0 units of type 5
        // both fail; the type is the value reported.
        f.Need((s.CargoQty[h] == 0) == (s.CargoType[h] == 0), hold + " has goods exactly when it has units",
               s.CargoType[h]);
    }
    // With CargoBay set, only the per-hold checks above bind hold 3.
    f.Need(s.CargoBay || s.CargoQty[3] == 0, "hold 3 empty without the extended bay", s.CargoQty[3]);
    for (int i = 1; i <= 5; ++i)
        f.Need(Between(s.ScoopHold[i], 0, 10), "scoop slot " + std::to_string(i) + " holds goods 0..10", s.ScoopHold[i]);

    f.Need(s.Cash >= 0, "Cash not below 0", s.Cash);
    // Reported as row x 10 + column, so row 3, column 5 shows as 35.
    f.Need(Between(s.SectorX, 1, 8) && Between(s.SectorY, 1, 8), "the ship's sector on the grid",
           s.SectorY * 10 + s.SectorX);
    // Row 3, column 5 must give Sector 21.
    f.Need(s.Sector == (s.SectorY - 1) * 8 + s.SectorX, "Sector = (row - 1) x 8 + column", s.Sector);

    f.Need(Between(s.Rank, 1, 6), "Rank 1..6", s.Rank);
    f.Need(s.Frags >= 0, "Frags not below 0", s.Frags);
    f.Need(Between(s.LegalStatus, 0, 2), "LegalStatus 0..2", s.LegalStatus);
    for (int i = 1; i <= 4; ++i)
        f.Need(m.HunterTrack[i] == 0 || Between(m.HunterTrack[i], 10, 19),
               "hunter " + std::to_string(i) + " idle or 10..19 on the trail", m.HunterTrack[i]);

    f.Need(Between(m.PirateCount, 0, 4), "PirateCount 0..4", m.PirateCount);
    // The `i <= 4` bound keeps the rows read to 1..4 even when PirateCount is out of range; the
    // line above reports that case.
    for (int i = 1; i <= m.PirateCount && i <= 4; ++i)
        f.Need(!m.Pirates[i].Name.empty(), "opponent row " + std::to_string(i) + " filled", i);
    f.Need(Between(m.AlliesCount, 0, 1), "AlliesCount 0..1", m.AlliesCount);
    for (int i = 1; i <= m.AlliesCount && i <= 1; ++i)
        f.Need(!m.Allies[i].Name.empty(), "ally row " + std::to_string(i) + " filled", i);
    // Together with the next check, BattleOpen and battleShown must agree in both directions.
    f.Need(!m.BattleOpen || battleShown, "no battle flagged open without a battle window", m.BattleOpen);
    f.Need(m.BattleOpen || !battleShown, "no battle window left open after the battle", battleShown);

    f.Need(Between(m.DayHour, 0, 23), "DayHour 0..23", m.DayHour);
    // The date counts down from StartDate, so no date may exceed it.
    f.Need(m.StarDate <= StartDate, "the calendar never after the start", m.StarDate);
    // StarExploded must be set exactly when StarDate is below Deadline.
    f.Need(m.StarExploded == (m.StarDate < Deadline), "the star exploded exactly when the date passed", m.StarDate);

    f.Need(PlanetLine(m, s.Planet), "the ship's planet a line of the world table", s.Planet);
    f.Need(PlanetLine(m, m.Target.Id), "the destination a line of the world table", m.Target.Id);
    f.Need(m.Target.Dist >= 0, "the distance left not below 0", m.Target.Dist);
    // Only in the Jump and merchant states at rest must some distance remain.
    if (resting && (st == StJump || st == StMerchant))
        f.Need(m.Target.Dist >= 1, "under way with a distance still to fly", m.Target.Dist);
    const int16_t opt = m.TargetOption;
    // 100 marks the other-galaxy choice, which the next check allows only with GalaxyDrive.
    f.Need(Between(opt, 0, 4) || opt == 100, "TargetOption 0..4 or 100", opt);
    f.Need(opt != 100 || s.GalaxyDrive, "the other galaxy chosen only with the drive", opt);
    // Values 1..4 index Options directly; this is checked only at rest while docked or in space.
    if (resting && (st == StDock || st == StInSpace) && Between(opt, 1, 4))
        f.Need(m.Options[static_cast<size_t>(opt)].Visible && m.Options[static_cast<size_t>(opt)].Selected,
               "the chosen destination shown and ticked", opt);
    return f.list;
}

void Watch::Reset(const Module1& m) {
    // Hours as day x 24 + hour: day 100, hour 5 gives 2405. This is the baseline the first Step
    // compares with.
    clock_ = static_cast<long>(m.StarDate) * 24 + m.DayHour;
    cash_ = m.Ship.Cash;
}

std::vector<std::string> Watch::Step(const Module1& m) {
    std::vector<std::string> out;
    const long clock = static_cast<long>(m.StarDate) * 24 + m.DayHour;
    // The count falls as time passes, since the date counts down, so any rise is reported with its
    // size in hours.
    if (clock > clock_) out.push_back("the clock ran forward by " + std::to_string(clock - clock_) + " hours");
    // The clock ends the game in the hour the hole reaches the ship (a jump may take the ship
    // into a covered sector; the next hour that passes ends it).
    const ShipData& s = m.Ship;
    // Runs only when the hour count changed in either direction, and checks the sector bounds
    // first so Galaxy is indexed only within rows and columns 1..8.
    if (clock != clock_ && s.SectorX >= 1 && s.SectorX <= 8 && s.SectorY >= 1 && s.SectorY <= 8 &&
        m.Galaxy[s.SectorY][s.SectorX] == 21)
        out.push_back("time passed with the ship in the black hole");
    // No action of the game moves a million credits: a jump that large is a wrapped number.
    if (std::labs(static_cast<long>(m.Ship.Cash) - cash_) > 1000000)
        out.push_back("the cash jumped from " + std::to_string(cash_) + " to " + std::to_string(m.Ship.Cash));
    // The baseline moves on every call, whatever was reported, so each Step compares with the call
    // just before it.
    clock_ = clock;
    cash_ = m.Ship.Cash;
    return out;
}

Progress Progress::Of(const Module1& m) {
    const ShipData& s = m.Ship;
    Progress p;
    // StarDate and DayHour are left out, so time passing alone leaves two results equal.
    p.fields = {m.GameState, s.Planet, s.Sector, m.Target.Id, m.Target.Dist, s.Cash, s.Fuel, s.Energy,
                s.Shield, s.EnergyMax, s.ShieldMax, s.Laser, s.LegalStatus, s.Rank, s.Frags, m.PirateCount,
                m.AlliesCount, s.JumpDriveOk, s.GalaxyDrive, s.CargoBay, s.TractorScoops, s.FuelCracker,
                s.NavSystem, s.ExploreDrive, s.EscapePod, s.EcmOk, m.Convoy, m.BattleOpen, m.CardsDealt};
    // Holds, then scoop slots, then rack slots follow the scalar fields in a fixed order.
    for (int h = 1; h <= 3; ++h) {
        p.fields.push_back(s.CargoQty[h]);
        p.fields.push_back(s.CargoType[h]);
    }
    for (int i = 1; i <= 5; ++i) p.fields.push_back(s.ScoopHold[i]);
    for (int i = 1; i <= 4; ++i) p.fields.push_back(s.RocketRack[i]);
    return p;
}

}  // namespace zv::soak
