// Lasers, damage, wrecks and salvage, and the loss of the player's ship.
#include <algorithm>

#include "battle/battle.h"
#include "state/catalogue.h"
#include "state/helpers.h"
#include "state/newgame.h"
#include "state/numbers.h"
#include "state/prices.h"
#include "state/worldtable.h"

namespace zv {

namespace {

bool OwnSide(int16_t kind) { return kind == KindPlayer || kind == KindAlly; }

}  // namespace

bool Battle::Opposed(const BattleItem& a, const BattleItem& b) const {
    return (OwnSide(a.Kind) && b.Kind == KindOpponent) || (a.Kind == KindOpponent && OwnSide(b.Kind));
}

bool Battle::ItemAttack(int ip, int at) {
    at = std::clamp(at, 1, 3);
    const int r = RandomInt(m_, 4);
    const int damage = LaserSpread[static_cast<size_t>(r + at - 1)] + at;

    const BattleItem& from = Items[static_cast<size_t>(ip)];
    const size_t h = static_cast<size_t>(from.Heading);
    int x = from.X, y = from.Y;
    for (int step = 1; step <= 3; ++step) {
        x += DX[h];
        y += DY[h];
        for (int i = 1; i < NextItem; ++i) {
            const BattleItem& met = Items[static_cast<size_t>(i)];
            if (met.Kind == KindNone || i == ip || met.X != x || met.Y != y) continue;
            bool hit = Opposed(from, met);
            const int die = RandomInt(m_, 5);
            // A rocket is shot down on a 1; an opponent never shoots down one aimed at the player.
            if (met.Kind == KindRocket && die == 1 &&
                (OwnSide(from.Kind) || (from.Kind == KindOpponent && met.Target > 1)))
                hit = true;
            if (!hit) continue;
            view_.ShowBeam(from.X, from.Y, x, y);
            view_.ShowBoom(i);
            DamageItem(i, damage);
            Pause();
            view_.HideBeam();
            return true;
        }
    }
    return false;
}

void Battle::DamageItem(int ii, int d) {
    BattleItem& it = Items[static_cast<size_t>(ii)];
    switch (it.Kind) {
    case KindPlayer:
        Turn.Shield = static_cast<int16_t>(Turn.Shield - d);
        view_.ShowDamage(ii, Plain(-d));
        if (Turn.Shield < 1) PlayerLost();
        break;
    case KindAlly:
    case KindOpponent: {
        const bool ally = it.Kind == KindAlly;
        ShipTemplate& row = ally ? m_.Allies[static_cast<size_t>(it.Ref)] : m_.Pirates[static_cast<size_t>(it.Ref)];
        const std::string name(row.Name);
        row.Shield = static_cast<int16_t>(row.Shield - d);
        view_.ShowDamage(ii, Plain(-d));
        if (!ally && RandomInt(m_, 2) == 1 && row.Shield == 1) {
            it.Retreat = -1;
            DebugTxt(name + " is retreat!", name + "  отступает!", ClrYellow);
        }
        if (row.Shield < 1) {
            DebugTxt(name + " destroyed!", name + " уничтожен!", ClrRed);
            row.Shield = 0;
            it.Ref = 3;
            it.Kind = KindWreck;
            view_.ShowBoom(ii);
            if (ally) {
                --m_.AlliesCount;
            } else {
                ++m_.Ship.Frags;
                UpdateRank(m_);
                if (row.Royalty > 0) m_.Ship.Cash += row.Royalty;
            }
            Pause();
        }
        break;
    }
    case KindRocket:
        // The rocket's own slot is freed before the item lets go of it.
        Rockets[static_cast<size_t>(it.Ref)] = RocketSlot{};
        it.Kind = KindNone;
        it.Ref = 0;
        view_.ShowBoom(ii);
        Pause();
        break;
    default:
        break;  // a wreck or a removed item takes nothing
    }
    // The panels are redrawn after every damage, a wreck's or a removed item's too.
    if (!BattleOver) view_.ShowEncPirate();
}

// The player's shield has fallen below 1: the escape pod saves the commander at the ship's
// planet, or the game is over.
void Battle::PlayerLost() {
    ShipData& s = m_.Ship;
    BattleOver = true;  // from here on no press acts and the close asks nothing
    if (s.EscapePod && s.Planet != OpenSpaceLine) {
        Popup("Ship destroyed!", "Ваш корабль уничтожен!", "You save on escape pod!",
              "Вы успели сесть в капсулу и улететь до взрыва корабля. Спасательная капсула доставила вас на "
              "ближайшую планету.",
              1);
        DefaultShip(m_);
        if (s.Frags > 10) s.Frags = static_cast<int16_t>(s.Frags - 10);
        UpdateRank(m_);
        m_.Target.Dist = 0;
        m_.screen->DebugTxt("Jump complete", "Прыжок завершен", ClrGreen);
        LoadCurPlanet(m_);
        Price(m_);
        m_.screen->Show_Target(s.Planet);
        EndBattle(StDock);
        m_.screen->ShowPlanet();  // docked at the planet reached: its view, close, with its icons
        m_.screen->DebugTxt("You have received a new ship", "Вам выдан новый корабль без улучшений", ClrGreen);
        throw Stopped{};
    }
    EndBattle(StJump);
    m_.screen->EndGame("You die!", "Ваше путешествие закончилось. Ваш корабль уничтожен. Вы погибли!");
}

bool Battle::Salvage() {
    const int tries = RandomInt(m_, 6) < 4 ? 1 : 2;
    bool ok = false;
    for (int t = 1; t <= tries; ++t) {
        const int goods = RandomInt(m_, 6);
        if (RandomInt(m_, 6) >= 4) {
            if (AddScoopItem(m_, goods)) {
                const std::string text = std::string(m_.LangRus ? GoodsNameRus[static_cast<size_t>(goods)]
                                                                : GoodsName[static_cast<size_t>(goods)]) +
                                         " +1";
                DebugTxt(text, text, ClrWhite);
                ok = true;
            } else {
                DebugTxt("Scoop cargo full!", "Контейнер забора груза полон", ClrYellow);
                ok = false;
            }
        } else {
            DebugTxt("Scoop fault", "Неудачный захват", ClrWhite);
            ok = false;
        }
    }
    return ok;
}

void Battle::SalvageFly() {
    for (int i = 2; i < NextItem; ++i) {
        BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind != KindWreck) continue;
        if (--it.Ref == 0) it.Kind = KindNone;
    }
}

}  // namespace zv
