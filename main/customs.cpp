#include "main/customs.h"

#include "main/destinations.h"
#include "main/popup.h"
#include "state/catalogue.h"
#include "state/clock.h"
#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

namespace {

constexpr int Bribe = 500;

bool BribeTaken(int law, int d) { return (law == 1 && d > 1) || (law == 2 && d >= 3); }

}  // namespace

void CustomTest(Module1& m) {
    const int law = m.CurPlanet.Law;
    if (law < 1 || law > 3) return;  // no police here
    const int limit = (1 << (law - 1)) + (m.Ship.LegalStatus > 0 ? 1 : 0);
    if (RandomInt(m, 6) > limit) return;  // the patrol lets the ship pass

    m.screen->DebugTxt("Custom patrol", "Таможенная проверка", ClrYellow);
    // The commander may fight under the question and pay a retreat: a Yes with less than the
    // bribe left makes no bribe, and the search follows as after a No.
    if (m.Ship.Cash >= Bribe && law < 3 &&
        Popup(m, "Custom patrol", "Таможенная проверка", "Pay 500 cr ?",
              "Предложить взятку 500 cr за пропуск без досмотра груза ?") &&
        m.Ship.Cash >= Bribe) {
        if (BribeTaken(law, RandomInt(m, 6))) {
            m.Ship.Cash -= Bribe;
            return;
        }
    }

    int contraband = 0;
    for (int h = 1; h <= 3; ++h)
        if (m.Ship.CargoType[h] > 6) contraband += m.Ship.CargoQty[h];
    if (contraband > 10) m.screen->EndGame("You is incarcerated. Game over.", "Вас поймали за контрабанду. Игра окончена");
    if (contraband > 0) {
        m.screen->DebugTxt("You ship carrying contraband cargo", "На вашем корабле нашли контрабанду", ClrRed);
        m.screen->DebugTxt("Status decreased", "Статус понижен", ClrRed);
        if (m.Ship.LegalStatus < 2) m.Ship.LegalStatus += 1;
    } else {
        m.screen->DebugTxt("You clean", "Проверка окончена", ClrGreen);
    }
    PassTime(m, 3);
}

int BlockFine(int law, int value) {
    switch (law) {
    case 3: {
        const int fine = value * 5 / 100;
        return fine == 0 ? 300 : fine;
    }
    case 1:
    case 2: {
        const int fine = value / 10;
        return fine == 0 ? 500 : fine;
    }
    default:
        return 0;
    }
}

void Block(Module1& m) {
    if (m.BattleOpen) return;  // the running battle owns the roster
    m.screen->DebugTxt("Planet is blockaded. Docking disabled.", "Планета заблокирована. Стыковка запрещена", ClrRed);
    m.PirateCount = 4;
    for (int i = 1; i <= 4; ++i) {
        m.Pirates[i] = ShipTypes[RandomInt(m, 8)];  // police ships
        const std::string name(m.Pirates[i].Name);
        m.screen->DebugTxt(name, name, ClrWhite);
    }
    m.screen->ShowEncPirate();
    m.GameState = StBlocked;
    m.Target.Blocked = true;

    const int16_t pending = m.TargetOption;
    Show_Target(m, m.Ship.Planet);  // the blockaded planet drops out of the list

    const int law = m.CurPlanet.Law;
    const int fine = BlockFine(law, CargoValue(m));
    if (fine > 0) {
        static const char* const tail[4] = {"", " cr) или будете уничтожены.", " cr) и можете садится",
                                             " cr) или будет проведет обыск"};
        const bool yes = Popup(m, "Planet is blockaded ", "Планета заблокирована полицией", "Pay " + Str(fine) + " cr ?",
                               "Полиция проводит следственные действия. Просим не мешать расследованию. "
                               "Заплатите штраф (" +
                                   Str(fine) + tail[law]);
        // The police wait on the screen while the fine is asked, and the commander may fight them
        // meanwhile; under the question the fight ends only by a retreat (free once the field is
        // empty and the cash short of its price) or by the escape pod. The pod has put the
        // commander down docked at a planet: the blockade is behind, and the answer has nothing
        // to act on. After a retreat the answer acts as ever, in the state the fight's end left
        // (the jump goes on); only the fight a refusal opens has nobody left to fight.
        const bool fightOver = m.PirateCount == 0;
        if (fightOver && m.GameState == StDock) {
            m.screen->ShowAll();
            return;
        }
        const char* noCashRus = law == 2 ? "У вас не средств." : "У вас не средств. Обыск корабля.";
        if (yes && m.Ship.Cash - fine > 0) {
            m.Ship.Cash -= fine;
            PassTime(m, 1);
            m.GameState = StJump;
            m.Target.Blocked = false;
            m.TargetOption = pending;
            m.screen->DebugTxt("Docking enabled!", "Стыковка разрешена", ClrGreen);
        } else if (yes) {
            m.screen->DebugTxt("No cash", noCashRus, ClrYellow);
            if (law != 2) CustomTest(m);
        } else if (law == 3) {
            CustomTest(m);
            m.GameState = StJump;
            m.TargetOption = pending;
        } else if (law == 1) {
            m.TargetOption = pending;
            if (!fightOver) {
                m.GameState = StCombat;
                m.screen->ShowBattle();
                PassTime(m, 23);
            }
        }
    }
    m.screen->ShowAll();
}

}  // namespace zv
