#include "main/jump.h"

#include "main/destinations.h"
#include "main/encounters.h"
#include "main/flight.h"
#include "main/hunters.h"
#include "main/popup.h"
#include "state/clock.h"
#include "state/helpers.h"
#include "state/numbers.h"
#include "state/prices.h"
#include "state/worldtable.h"

namespace zv {

namespace {

void LogDistance(Module1& m) {
    m.screen->DebugTxt("Distance: " + Str(m.Target.Dist), "Дистанция: " + Str(m.Target.Dist), ClrWhite);
}

void Win(Module1& m) {
    Popup(m, "Congratulation!", "Успех!", "You win!",
          "Поздравляю Вас!\r\nВы улетели в другую галактику и спаслись!", 1);
    m.screen->Quit();  // the game is over: nothing of the press runs after it
}

// The tank is dry: make a unit with the fuel cracker, or wait for someone to share one.
// `flightRoll`: cracking rolls a flight event, in whatever state the ship is, even docked;
// not in open space with no destination, where there is no flight to meet anything on.
void EmptyTank(Module1& m, bool flightRoll = true) {
    if (m.Ship.FuelCracker) {
        m.Ship.Fuel += 1;
        PassTime(m, 6);
        m.screen->DebugTxt("No fuel! Fuel cracking +1", "Нет топлива! Конденсируем пары +1", ClrYellow);
        if (flightRoll) FlyStep(m);
    } else {
        m.screen->DebugTxt("No fuel! Wait help", "Нет топлива! Ждите помощи", ClrRed);
        PassTime(m, 24);
        if (RandomInt(m, 6) == 6) {
            m.screen->DebugTxt("Fuel +1", "Кто-то поделился топливом +1", ClrYellow);
            m.Ship.Fuel += 1;
        }
    }
    m.screen->ShowAll();
}

void StartJump(Module1& m) {
    m.Ship.Planet = m.Target.Id;
    for (int h = 1; h <= 3; ++h) m.Ship.CargoDist[h] = m.Target.Dist;
    m.GameState = StJump;
    m.screen->ShowAll();
    LogDistance(m);
    const std::string name = m.Row(m.Ship.Planet).Name();
    m.screen->DebugTxt("Jump to " + name, "Прыжок до " + name, ClrWhite);
    Hunters(m);
    if (m.PirateCount == 0) CMD_Start_Click(m);  // no hunter attacked: the first step at once
}

void Arrive(Module1& m) {
    m.GameState = StInSpace;
    m.Target.Blocked = false;
    m.screen->DebugTxt("Jump complete", "Прыжок завершен", ClrGreen);
    // A haul counter already near the top of its 16 bits stays there, never turning negative.
    for (int h = 1; h <= 3; ++h) m.Ship.CargoDist[h] = ToInt16(m.Ship.CargoDist[h] + 10);
    if (m.Convoy) {
        m.Convoy = false;
        m.Ship.Cash += 300;
        m.screen->DebugTxt("Reward for accompanying: 300 Cr", "Награда за сопровождение: 300 Cr", ClrGreen);
    }
    LoadCurPlanet(m);
    Price(m);  // after the planet, so that its law level bans what it bans
    Show_Target(m, m.Ship.Planet);
}

void Step(Module1& m) {
    // At the bottom of its 16 bits the distance stays put: a route of -32768 arrives at once,
    // as every route of 0 or less does, instead of turning into 32767 steps.
    m.Target.Dist = ToInt16(m.Target.Dist - 1);
    m.Ship.Fuel -= 1;
    PassTime(m, 6);
    m.screen->ShowAll();
    if (m.Target.Dist > 0) {
        LogDistance(m);
        FlyStep(m);
    } else {
        Arrive(m);  // also a destination already reached or overshot: never fly on for ever
    }
}

}  // namespace

void CMD_Start_Click(Module1& m) {
    if (m.BattleOpen) return;  // the open battle owns the roster and the ship until it ends
    m.screen->HideMarket();
    m.PirateCount = 0;
    m.Ship.Shield = m.Ship.ShieldMax;
    m.screen->ShowEncPirate();

    // Under way the press always steps on towards Target: a choice cleared by a blockade and
    // left so by the end of a battle must not strand the ship between planets.
    const bool underWay = m.GameState == StJump || m.GameState == StMerchant;
    // Open space lists no destination: the only way on is the sector map's jump, which takes
    // a full sector's fuel. Short of it, a press of a ship at rest there makes fuel or waits for
    // help as on an empty tank, so that a ship dropped there with a dry tank is never stranded
    // outside time.
    if (m.GameState == StInSpace && m.TargetOption == 0 && m.Ship.Planet == OpenSpaceLine &&
        m.Ship.Fuel < SectorJumpFuel) {
        EmptyTank(m, false);
        return;
    }
    if (!underWay && m.TargetOption == 0) {
        m.screen->DebugTxt("Choose destination! ", "Выберете пункт назначения", ClrYellow);
        return;
    }
    if (!m.Ship.JumpDriveOk) {
        m.screen->DebugTxt("Jump drive is broken! ", "Прыжковый двигатель сломан!", ClrRed);
        return;
    }
    if (m.TargetOption == 100) {  // the other galaxy wins in every state
        Win(m);
        return;
    }
    if (m.Ship.Fuel < 1) {
        EmptyTank(m);
        return;
    }
    switch (m.GameState) {
    case StDock:
    case StBlocked:
    case StInSpace:
        StartJump(m);
        break;
    case StJump:
    case StMerchant:
        Step(m);
        break;
    default:
        break;
    }
    m.screen->ShowPlanet();
    m.screen->ShowAll();
}

void FlyStep(Module1& m) {
    const int r = RandomInt(m, 6);
    PassTime(m, 3);
    const int law = m.Target.Law;
    if (law < 1 || law > 3) return;
    switch (r) {
    case 1:
        Asteroid(m);
        break;
    case 2:
        Salvage(m);
        break;
    case 3:
        if (law == 3) Salvage(m);
        break;
    case 4:
    case 5:
        if (law == 1) Encounters(m);
        break;
    case 6:
        Encounters(m);
        break;
    default:
        break;
    }
}

void CmdJumpSector_Click(Module1& m) { m.screen->ShowSectorMap(); }

}  // namespace zv
