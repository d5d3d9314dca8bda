/*
 * Fills a new game's date, position, cash and first sector card, then fits the base ship through
 * DefaultShip.
 */
#include "state/newgame.h"

#include "state/clock.h"

namespace zv {

void DefaultShip(Module1& m) {
    ShipData& s = m.Ship;
    s.Fuel = 6;
    s.FuelMax = 6;
    s.Energy = 2;
    s.EnergyMax = 2;
    for (int h = 1; h <= 3; ++h) {
        s.CargoQty[h] = 0;
        s.CargoType[h] = 0;
    }
    s.EcmOk = true;
    s.EcmUses = 0;
    s.Shield = 6;
    s.ShieldMax = 6;
    s.Laser = 1;
    s.JumpDriveOk = true;
    s.ExploreDrive = false;
    s.NavSystem = false;
    s.TractorScoops = false;
    s.FuelCracker = false;
    s.EscapePod = false;
    for (int i = 1; i <= 4; ++i) s.RocketRack[i] = 0;
    s.LegalStatus = 0;
}

void NewGame(Module1& m) {
    m.StarDate = StartDate;
    m.DayHour = 1;
    m.Ship.Rank = 1;
    m.Ship.Frags = 0;
    m.Ship.Planet = 2;
    m.Ship.SectorX = 4;
    m.Ship.SectorY = 4;
    // Sectors are numbered row by row from 1: row 4, column 4 gives (4 - 1) * 8 + 4 = 28.
    m.Ship.Sector = static_cast<int16_t>((m.Ship.SectorY - 1) * 8 + m.Ship.SectorX);
    m.Galaxy[4][4] = 5;
    m.CardUsed[5] = -1;
    m.Ship.Cash = 100;
    DefaultShip(m);
    // Set after DefaultShip, which empties the rack, so the starting rocket stays.
    m.Ship.RocketRack[1] = -1;
    m.Target.Id = m.Ship.Planet;
    m.CardsDealt = 1;
    m.GameState = StDock;
}

}  // namespace zv
