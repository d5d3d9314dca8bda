/*
 * Runs the bounty hunters' pursuit counters in HunterTrack slots 1..4. At each call every running
 * counter drifts by a die roll, those left between 1 and 9 are dropped, and those reaching 20
 * become attackers. A new hunter may then start, and all attackers share one battle. The icon
 * helpers read the same counters.
 */
#include "main/hunters.h"

#include "state/catalogue.h"
#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

void Hunters(Module1& m) {
    int attackers = 0;
    for (int i = 1; i <= 4; ++i) {
        int16_t& t = m.HunterTrack[i];
        if (m.Ship.LegalStatus == 0) t = 0;  // a clean record sends them all away
        if (t > 0) {
            // A 1 steps the counter back, a 4 or 5 moves it one forward, a 6 two forward; other
            // rolls leave it.
            switch (RandomInt(m, 6)) {
            case 1:
                t -= 1;
                break;
            case 4:
            case 5:
                t += 1;
                break;
            case 6:
                t += 2;
                break;
            default:
                break;
            }
        }
        // A fresh counter of 10 that rolls a 1 falls to 9 and is dropped here.
        if (t >= 1 && t <= 9) t = 0;  // gave up
        if (t >= 20) {
            t = 0;
            ++attackers;
        }
    }
    // Runs after this round's drift, so a new hunter first moves at the next call.
    if (RandomInt(m, 9) < 4 && m.Ship.LegalStatus > 1) AddHunter(m);
    if (attackers > 0) HunterBattle(m, attackers);
}

void AddHunter(Module1& m) {
    for (int i = 1; i <= 4; ++i) {
        if (m.HunterTrack[i] != 0) continue;
        m.HunterTrack[i] = 10;
        m.screen->DebugTxt("Hunter" + Str(i) + " began the pursuit", "Охотник" + Str(i) + " начал преследование",
                           ClrRed);
        return;
    }
}

void HunterBattle(Module1& m, int n) {
    if (m.BattleOpen) return;  // the running battle owns the roster
    m.PirateCount = static_cast<int16_t>(n);
    m.screen->DebugTxt("Hunter attack!", "Нападение охотников!", ClrRed);
    for (int i = 1; i <= n; ++i) {
        m.Pirates[i] = HunterTypes[RandomInt(m, 4)];
        const std::string name(m.Pirates[i].Name);
        m.screen->DebugTxt(name, name, ClrWhite);
    }
    m.screen->ShowEncPirate();
    m.GameState = StCombat;
}

bool HunterShown(const Module1& m, int i) { return i >= 1 && i <= 4 && m.HunterTrack[i] > 0; }

// A counter of 10 shows "9", and one at 19 shows "0".
std::string HunterLabel(const Module1& m, int i) { return HunterShown(m, i) ? Plain(19 - m.HunterTrack[i]) : ""; }

}  // namespace zv
