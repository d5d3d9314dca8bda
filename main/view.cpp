#include "main/view.h"

#include "state/catalogue.h"
#include "state/clock.h"
#include "state/numbers.h"

namespace zv {

Buttons OfferedButtons(const Module1& m) {
    Buttons b;
    switch (m.GameState) {
    case StDock:
        b.Trade = b.Start = b.ServiceS = b.BuyFuel = true;
        b.Chooser = true;
        break;
    case StJump:
        b.Start = true;
        b.FuelCrack = m.Ship.FuelCracker;
        b.JumpBackground = true;
        break;
    case StMerchant:
        b.Battle = b.Start = true;
        b.FuelCrack = m.Ship.FuelCracker;
        break;
    case StCombat:
        b.Battle = true;
        b.Cargo2 = !m.BattleOpen;  // no jettison under a running battle
        break;
    case StBlocked:
        b.Start = b.BuyFuel = b.Battle = true;
        b.FuelCrack = m.Ship.FuelCracker;
        b.Chooser = true;
        break;
    case StInSpace:
        b.Start = true;
        b.Docking = m.Ship.Planet != OpenSpaceLine && !m.Target.Blocked;
        b.FuelCrack = m.Ship.FuelCracker;
        b.Chooser = true;
        break;
    default:
        break;
    }
    // Battle stays offered beside any state while opponents wait, a popup's question too: the
    // battle may open, and pass its hours, while the question waits for its answer.
    if (m.PirateCount != 0) b.Battle = true;
    if (m.BattleOpen) {
        // While a battle is open the ship neither jumps, nor docks, trades or refits.
        b.Start = b.Docking = b.Trade = b.ServiceS = b.Chooser = false;
    }
    return b;
}

namespace {

std::string TwoDigits(int n) {
    std::string s = Plain(n);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string DateLine(const Module1& m) {
    CalendarDay c = Calendar(m.StarDate);
    const bool ru = m.LangRus;
    return TwoDigits(m.DayHour) + (ru ? "ч:" : "h:") + TwoDigits(c.day) + (ru ? "д:" : "d:") + Plain(c.week) +
           (ru ? "н" : "w") +
           (m.StarDate >= Deadline ? (ru ? " до взрыва звезды" : " before the star explosion")
                                   : (ru ? " Черная дыра активна" : " Black Hole active"));
}

std::array<std::string, 6> StatusTexts(const Module1& m) {
    const bool ru = m.LangRus;
    std::array<std::string, 6> t;
    if (m.GameState >= 1 && m.GameState <= 9) t[1] = std::string(ru ? StateNameRus[m.GameState] : StateName[m.GameState]);
    const int legal = m.Ship.LegalStatus + 1;
    if (legal >= 1 && legal <= 3)
        t[2] = std::string(ru ? "Статус: " : "Status: ") + std::string(ru ? LegalNameRus[legal] : LegalName[legal]);
    t[3] = std::string(ru ? "Очки: " : "Frags: ") + Str(m.Ship.Frags);
    if (m.Ship.Rank >= 1 && m.Ship.Rank <= 6)
        t[4] = ru ? "Ранг: " + std::string(Ranks[m.Ship.Rank].NameRus) : "Level: " + std::string(Ranks[m.Ship.Rank].Name);
    t[5] = std::string(ru ? "Деньги: " : "Cash: ") + Str(m.Ship.Cash) + " cr";
    return t;
}

}  // namespace zv
