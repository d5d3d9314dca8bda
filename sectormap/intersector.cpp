#include "sectormap/intersector.h"

#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

namespace {

// The chosen arrival planet's world-table line; 0 for open space (no option chosen, or the
// chosen one unused).
int ChosenLine(const TargetPanel& panel) {
    int d = 0;
    for (int n = 1; n <= 2; ++n)
        if (panel.Options[n].Selected) d = static_cast<int>(Val(panel.Options[n].Tag));
    return d;
}

// The panel was opened for the ship as it was then. An escape-pod rescue since may have
// taken the navigation system or the exploration drive: the jump must still be one the ship
// can make now.
bool StillReachable(const Module1& m, const TargetPanel& panel, int line) {
    if (panel.SelSector < 1 || panel.SelSector > SectorCount) return false;
    if (!IsNeighbour(m.Ship, panel.SelSector)) return false;
    return line > 0 || m.Ship.ExploreDrive;
}

// A triple roll of 1 or 3: the jump fails and the ship stays in space where it is.
bool Mishap(Module1& m) {
    const int a = RandomInt(m, 6), b = RandomInt(m, 6), c = RandomInt(m, 6);
    if (a != b || b != c) return false;
    if (a == 1) {
        m.screen->DebugTxt("Jump fail!", "Прыжок не удался!", ClrRed);
        m.Ship.Fuel -= IntersectorDistance;
    } else if (a == 3) {
        m.screen->DebugTxt("Fix jump drive!", "Прыжковый двигатель сломан!", ClrRed);
        m.Ship.JumpDriveOk = false;
    } else {
        return false;
    }
    m.GameState = StInSpace;
    m.screen->ShowAll();
    m.screen->HideSectorMap();
    return true;
}

void SetDestination(Module1& m, int line) {
    PlanetData& t = m.Target;
    if (line > 0) {
        const PlanetRow& row = m.Row(line);
        t.Id = static_cast<int16_t>(line);
        t.Name = row.Name();
        t.Kind = row.Kind();
        t.Law = ToInt16(Val(row.Law()));
        t.Gate = Val(row.Gate()) != 0;
    } else {
        t.Id = OpenSpaceLine;
        t.Name = "Space";
        t.Kind = "0";
        t.Law = static_cast<int16_t>(RandomInt(m, 3));
        t.Gate = true;
    }
    t.Dist = IntersectorDistance;
    m.Ship.Planet = t.Id;
}

}  // namespace

void CmdJump_Click(Module1& m, TargetPanel& panel) {
    if (m.GameState != StDock && m.GameState != StInSpace) return;
    if (m.Ship.Fuel < IntersectorDistance) {
        m.screen->DebugTxt("Low fuel", "Недостаточно топлива", ClrRed);
        m.screen->HideSectorMap();
        return;
    }
    if (!m.Ship.JumpDriveOk) {
        m.screen->DebugTxt("Fix jump drive!", "Прыжковый двигатель сломан!", ClrRed);
        m.screen->HideSectorMap();
        return;
    }
    const int line = ChosenLine(panel);
    if (!StillReachable(m, panel, line)) {
        panel.Visible = false;
        return;
    }
    if (Mishap(m)) return;

    m.Ship.Sector = panel.SelSector;
    m.Ship.SectorX = static_cast<int16_t>(SectorColumn(panel.SelSector));
    m.Ship.SectorY = static_cast<int16_t>(SectorRow(panel.SelSector));
    m.TargetOption = 1;
    SetDestination(m, line);
    m.screen->ShowTargetInfo();
    // The card as the world table writes it (line 99's in open space); the Russian line's
    // "C" is the Latin letter, as the game has always written it.
    const std::string card = m.Row(m.Ship.Planet).Card();
    m.screen->DebugTxt("Intersector jump to Sector " + card, "Межсекторный прыжок в Cектор " + card, ClrWhite);
    m.screen->HideSectorMap();
    m.screen->PressJump();
}

}  // namespace zv
