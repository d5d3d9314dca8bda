/*
 * Docking at the planet reached, and the fuel buttons. A docking runs in a fixed order: the galaxy
 * drive offer in the escape sector, the customs check, energy and shields refilled, the state set
 * to docked, an optional refuel, one hour, then the destination list rebuilt and the screen
 * redrawn. Refuel serves both the docking and the one-unit button, and it prices fuel by the game
 * state at the moment it is called. The routines report through m.screen, and every one that
 * changes the state ends with ShowAll.
 */
#include "main/docking.h"

#include "main/customs.h"
#include "main/destinations.h"
#include "main/popup.h"
#include "state/clock.h"
#include "state/numbers.h"

namespace zv {

namespace {

bool InEscapeSector(const Module1& m) {
    // Galaxy is indexed [y][x] with 1..8 bounds; a sector outside that range counts as not the
    // escape sector, and the grid is never read there.
    const int x = m.Ship.SectorX, y = m.Ship.SectorY;
    return x >= 1 && x <= 8 && y >= 1 && y <= 8 && m.Galaxy[y][x] == EscapeSectorCard;
}

}  // namespace

void OfferGalaxyDrive(Module1& m) {
    const std::string price = Str(GalaxyDrivePrice);
    const bool yes = Popup(m, "Incoming message", "Сообщение",
                           "You found Xeirodi. \r\nBuy intergalactic drive - " + price + " cr?",
                           "Вы нашли планету Xeirodi. \r\nХотите купить межгалактический двигатель за " + price + " cr?");
    if (!yes) return;
    // The test is strict: with exactly 50000 cr the drive is refused.
    if (m.Ship.Cash > GalaxyDrivePrice) {
        m.Ship.Cash -= GalaxyDrivePrice;
        m.Ship.GalaxyDrive = true;
        m.screen->DebugTxt("Ship is ready start", "Ваш корабль готов к прыжку в другую галактику", ClrWhite);
        m.screen->DebugTxt("Press JUMP!", "Совершайте ПРЫЖОК!", ClrWhite);
    } else {
        m.screen->DebugTxt("Not enough money", "Недостаточно денег. Возвращайтесь позже", ClrWhite);
    }
}

void CmdDocking_Click(Module1& m, bool autoRefuel) {
    // The fixed answer is wrapped in a lambda, so both overloads share one body.
    CmdDocking_Click(m, [autoRefuel] { return autoRefuel; });
}

void CmdDocking_Click(Module1& m, const std::function<bool()>& autoRefuel) {
    // Only a ship waiting in space at a planet can dock; in any other state the click does
    // nothing.
    if (m.GameState != StInSpace) return;
    if (InEscapeSector(m)) OfferGalaxyDrive(m);
    CustomTest(m);  // may end the game
    m.screen->DebugTxt("Docking complete", "Стыковка успешна", ClrWhite);
    m.Ship.Energy = m.Ship.EnergyMax;
    m.Ship.Shield = m.Ship.ShieldMax;
    m.GameState = StDock;
    // The state is already StDock here, so the dock price applies. Only the missing units are
    // asked for, so the full-price charge covers nothing that overflows the tank.
    if (autoRefuel()) Refuel(m, m.Ship.FuelMax - m.Ship.Fuel);
    PassTime(m, 1);
    // Rebuilding the options clears TargetOption, so a new destination must be chosen after every
    // docking.
    Show_Target(m, m.Ship.Planet);
    m.screen->ShowAll();
}

void Refuel(Module1& m, int n) {
    // Example: 3 units cost 150 cr at the dock and 300 cr at a blockade; cash may fall to zero but
    // not below.
    const int32_t cost = n * (m.GameState == StBlocked ? FuelUnitPriceBlocked : FuelUnitPrice);
    if (m.Ship.Fuel < m.Ship.FuelMax && m.Ship.Cash - cost >= 0) {
        // Example: Fuel 5 of 6 with n = 3 gives 6.
        m.Ship.Fuel = static_cast<int16_t>(m.Ship.Fuel + n > m.Ship.FuelMax ? m.Ship.FuelMax : m.Ship.Fuel + n);
        m.Ship.Cash -= cost;  // the whole price, also for units that did not fit
        PassTime(m, 1);
        m.screen->DebugTxt("Refuel +" + Plain(n), "Заправка +" + Plain(n), ClrGreen);
    } else {
        m.screen->DebugTxt("Refuel fail", "Заправка не удалась", ClrYellow);
    }
    m.screen->ShowAll();
}

void CmdBuyFuel_Click(Module1& m) { Refuel(m, 1); }

void CmdFuelCrack_Click(Module1& m) {
    // With no energy cell there is no message, no time passes and nothing is redrawn.
    if (m.Ship.Energy <= 0) return;
    m.Ship.Energy -= 1;
    m.Ship.Fuel = m.Ship.FuelMax;
    m.screen->DebugTxt("Energy cell -> Fuel", "Энергия -> Топливо", ClrWhite);
    PassTime(m, 1);
    m.screen->ShowAll();
}

void CmdTrade_Click(Module1& m) { m.screen->ShowMarket(); }

}  // namespace zv
