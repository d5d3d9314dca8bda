// Homing rockets and the ECM pulse that destroys every rocket near the ship that fires it.
#include <cstdlib>

#include "battle/battle.h"

namespace zv {

namespace {

constexpr int EcmReach = 5;  // cells on every side of the ship that fires

bool InReach(const BattleItem& a, const BattleItem& b) {
    return std::abs(a.X - b.X) <= EcmReach && std::abs(a.Y - b.Y) <= EcmReach;
}

}  // namespace

void Battle::NewRocket(int target, int id) {
    int slot = 0;
    for (int k = 1; k <= MaxRockets && slot == 0; ++k)
        if (Rockets[static_cast<size_t>(k)].Life == 0) slot = k;
    // With every rocket slot busy, or (never in a battle of the game) no item slot left,
    // nothing is placed.
    if (slot != 0 && NextItem <= MaxItems) {
        const BattleItem& from = Items[static_cast<size_t>(id)];
        const size_t h = static_cast<size_t>(from.Heading);
        Rockets[static_cast<size_t>(slot)] = RocketSlot{static_cast<int16_t>(id), 6};
        ItemAdd(KindRocket, from.X + DX[h], from.Y + DY[h], from.Heading, target, slot);
    }
    ShowAll();
}

void Battle::RocketsFly(bool player) {
    for (int i = 2; i < NextItem; ++i) {
        BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind != KindRocket) continue;
        RocketSlot& slot = Rockets[static_cast<size_t>(it.Ref)];
        if (player ? slot.Owner != PlayerItem : slot.Owner <= PlayerItem) continue;

        // A wreck that has vanished or been scooped: the rocket has nothing to home on.
        if (it.Target > 1 && Items[static_cast<size_t>(it.Target)].Ref == 0) {
            DamageItem(i, 1);
            DebugTxt("Rocket destroyed!", "Рекета самоуничтожилась!", ClrYellow);
            Pause();
            continue;
        }
        RocketMove(i, "RMRMRM");
        if (it.Kind != KindRocket) continue;  // it struck something; its slot is free
        if (--slot.Life == 0) {
            DamageItem(i, 1);
            DebugTxt("Rocket destroyed!", "Рекета самоуничтожилась!", ClrYellow);
            Pause();
        }
    }
}

void Battle::RocketMove(int ip, std::string_view path) {
    for (char c : path) {
        if (Items[static_cast<size_t>(ip)].Kind != KindRocket) return;
        if (c == 'R') {
            ItemRotateToTarget(ip);
        } else if (c == 'M') {
            ItemStep(ip);
            ShowAll();
            ItemStolk(ip);
        }
        ShowAll();
        Pause();
    }
}

void Battle::ECM(int id) {
    view_.ShowECM(id);
    for (int i = 2; i < NextItem; ++i) {
        const BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind != KindRocket || !InReach(it, Items[static_cast<size_t>(id)])) continue;
        DamageItem(i, 1);
        Pause();
        DebugTxt("Rocket destroyed!", "Ракета уничтожена!", ClrYellow);
    }
}

bool Battle::TESTECM(int id) const {
    for (int i = 2; i < NextItem; ++i) {
        const BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind == KindRocket && it.Target == id && InReach(it, Items[static_cast<size_t>(id)])) return true;
    }
    return false;
}

}  // namespace zv
