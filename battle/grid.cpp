// Movement on the battle grid: steps, turns, homing, collisions, the push-off that leaves no
// two ships on one cell, and the searches for whom to chase and whom to aim a rocket at.
#include <cmath>

#include "battle/battle.h"
#include "state/helpers.h"

namespace zv {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

bool SameCell(const BattleItem& a, const BattleItem& b) { return a.X == b.X && a.Y == b.Y; }

bool OnGrid(int v) { return v >= 1 && v <= GridCells; }

}  // namespace

bool Battle::ItemStep(int ii) {
    BattleItem& it = Items[static_cast<size_t>(ii)];
    const int x = it.X + DX[static_cast<size_t>(it.Heading)];
    const int y = it.Y + DY[static_cast<size_t>(it.Heading)];
    if ((it.Kind == KindPlayer || it.Kind == KindAlly) && (!OnGrid(x) || !OnGrid(y))) return false;
    it.X = static_cast<int16_t>(x);
    it.Y = static_cast<int16_t>(y);
    return true;
}

void Battle::ItemRotate(int ii, int A) {
    BattleItem& it = Items[static_cast<size_t>(ii)];
    int h = it.Heading + A;
    if (h > 8) h = 1;
    if (h < 1) h = 8;
    it.Heading = static_cast<int16_t>(h);
}

void Battle::ItemRotateToTarget(int ii) {
    const BattleItem& it = Items[static_cast<size_t>(ii)];
    if (it.Target == 0) return;
    const BattleItem& t = Items[static_cast<size_t>(it.Target)];
    const int sx = Sign(t.X - it.X);
    const int sy = Sign(t.Y - it.Y);
    int w = 9;  // standing on the target's cell: no heading matches
    for (int h = 1; h <= 8; ++h) {
        if (DX[static_cast<size_t>(h)] == sx && DY[static_cast<size_t>(h)] == sy) {
            w = h;
            break;
        }
    }
    const int e = w - it.Heading;
    int turn = 0;
    if (e >= 1 && e <= 3) turn = 1;
    else if (e >= 4) turn = -1;
    else if (e <= -1 && e >= -3) turn = -1;
    else if (e <= -4) turn = 1;
    if (it.Retreat == -1) turn = -turn;
    ItemRotate(ii, turn);
}

void Battle::ItemStolk(int ii) {
    for (int i = 1; i < NextItem; ++i) {
        const BattleItem& arriving = Items[static_cast<size_t>(ii)];
        const BattleItem& met = Items[static_cast<size_t>(i)];
        if (i == ii || met.Kind <= KindNone || !SameCell(arriving, met)) continue;
        if (arriving.Kind == KindNone) continue;  // removed by an earlier collision of this scan
        if (arriving.Kind == KindRocket || met.Kind == KindRocket) {
            DamageItem(ii, 4);
            DamageItem(i, 4);
        } else if (ii == PlayerItem && met.Kind == KindWreck) {
            if (Salvage()) {
                Items[static_cast<size_t>(i)].Kind = KindNone;
                Items[static_cast<size_t>(i)].Ref = 0;
            }
        } else {
            DamageItem(ii, 2 - RandomInt(m_, 2));
            DamageItem(i, 2 - RandomInt(m_, 2));
        }
    }
}

bool Battle::ItemStolkTest(int ii) const {
    const BattleItem& it = Items[static_cast<size_t>(ii)];
    const int x = it.X + DX[static_cast<size_t>(it.Heading)];
    const int y = it.Y + DY[static_cast<size_t>(it.Heading)];
    for (int i = 2; i < NextItem; ++i) {
        const BattleItem& o = Items[static_cast<size_t>(i)];
        if (i == ii || o.Kind == KindNone || o.X != x || o.Y != y) continue;
        if (o.Kind == KindOpponent || o.Kind == KindRocket) return true;
    }
    return false;
}

// The push-off: while another ship shares the item's cell, the first such ship in index
// order makes it draw a die and step on, or turn by the die where the edge holds it. Each
// move starts the scan again from the first item, so a loop does what a nested call would.
void Battle::ItemEndpoint(int ii) {
    for (;;) {
        const BattleItem& it = Items[static_cast<size_t>(ii)];
        bool shared = false;
        for (int i = 1; i < NextItem && !shared; ++i) {
            const BattleItem& o = Items[static_cast<size_t>(i)];
            shared = i != ii && o.Kind >= KindPlayer && o.Kind <= KindOpponent && SameCell(it, o);
        }
        if (!shared) return;
        const int r = RandomInt(m_, 3) - 2;
        if (!ItemStep(ii)) ItemRotate(ii, r);
    }
}

int Battle::SearchID(int id) const {
    const BattleItem& from = Items[static_cast<size_t>(id)];
    double best = 1000;
    int found = PlayerItem;
    for (int i = 1; i < NextItem; ++i) {
        const BattleItem& o = Items[static_cast<size_t>(i)];
        if (o.Kind != KindPlayer && o.Kind != KindAlly) continue;
        const double dx = from.X - o.X, dy = from.Y - o.Y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

int Battle::SearchTarget() const {
    const BattleItem& p = Items[PlayerItem];
    int x = p.X, y = p.Y;
    const size_t h = static_cast<size_t>(p.Heading);
    for (int n = 1; n <= 5; ++n) {
        if (!InView(x, y)) return 0;  // the sight ends at the window's edge
        x += DX[h];
        y += DY[h];
        for (int i = 1; i < NextItem; ++i) {
            const BattleItem& o = Items[static_cast<size_t>(i)];
            if (o.Kind == KindOpponent && o.X == x && o.Y == y) return i;
        }
    }
    return 0;
}

}  // namespace zv
