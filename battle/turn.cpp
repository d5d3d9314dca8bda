// The turn cycle: the action buttons, the end of turn, the path preview, the buttons offered,
// the retreat and the end of the battle.
#include <algorithm>

#include "battle/battle.h"
#include "state/catalogue.h"
#include "state/helpers.h"
#include "state/numbers.h"

namespace zv {

namespace {

bool OffGrid(const BattleItem& it) { return it.X < 1 || it.X > GridCells || it.Y < 1 || it.Y > GridCells; }

}  // namespace

// Runs a handler of the window's: one at a time, and stopped where the battle ends.
template <class F>
void Battle::Guarded(F&& run, bool turnEnding) {
    struct Reset {
        Battle& b;
        ~Reset() {
            b.Busy = false;
            b.TurnEnding = false;
        }
    } reset{*this};
    Busy = true;
    TurnEnding = turnEnding;
    try {
        run();
    } catch (const Stopped&) {
        // The battle ended inside: nothing more of it runs.
    }
}

void Battle::Actions(int index) {
    if (Busy || BattleOver || index < 0 || index >= ButtonCount) return;
    Guarded(
        [&] {
            if (Turn.Actions < 1) return;
            --Turn.Actions;
            ShipMove(ButtonScript[static_cast<size_t>(index)]);
            // The two-step manoeuvre just used is not offered again before the next redraw.
            if (index == 2 || index == 3) hidden_[2] = hidden_[3] = true;
            if (index == 5) hidden_[5] = true;
        },
        false);
}

void Battle::EndTurn() {
    if (Busy || BattleOver) return;
    Guarded([&] { EndOfTurn(); }, true);
}

int Battle::OpponentsPresent() const {
    int n = 0;
    for (int i = 2; i < NextItem; ++i) {
        const BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind == KindOpponent && !(it.Retreat == -1 && OffGrid(it))) ++n;
    }
    return n;
}

void Battle::EndOfTurn() {
    RocketsFly(false);

    // Every opponent plays one of its four scripts; the count is taken before it moves.
    int present = 0;
    for (int i = 2; i < NextItem; ++i) {
        BattleItem& it = Items[static_cast<size_t>(i)];
        if (it.Kind != KindOpponent) continue;
        if (!(it.Retreat == -1 && OffGrid(it))) ++present;
        const OpponentScripts& row = ScriptsFor(m_.Pirates[static_cast<size_t>(it.Ref)].Name);
        PirateMove(i, row.Script[static_cast<size_t>(RandomInt(m_, 4) - 1)]);
        if (it.EcmCharge >= 1 && it.EcmCharge <= 5) ++it.EcmCharge;
    }

    // The player's counters for the new turn.
    const int16_t perTurn = Ranks[static_cast<size_t>(std::clamp<int>(m_.Ship.Rank, 1, 6))].Actions;
    if (Turn.Moves >= perTurn) Turn.Speed = 0;
    Turn.Moves = Turn.Actions > 0 ? static_cast<int16_t>(perTurn + 1) : perTurn;
    Turn.Actions = perTurn;
    Turn.Turns.clear();
    Turn.Shots = m_.Ship.Laser == 3 ? 2 : 1;
    if (Turn.EcmCharge >= 1 && Turn.EcmCharge <= 5) ++Turn.EcmCharge;

    // The ally makes two steps on its heading; a step off the grid is its escape.
    ShipTemplate& ally = m_.Allies[1];
    if (m_.AlliesCount > 0 && ally.Shield > 0 && Items[AllyItem].Kind == KindAlly) {
        for (int step = 1; step <= 2; ++step) {
            if (!ItemStep(AllyItem)) {
                Items[AllyItem].Kind = KindNone;
                m_.Ship.Cash += ally.Royalty;
                m_.Ship.Frags = static_cast<int16_t>(m_.Ship.Frags + 3);
                DebugTxt("Success mission: +" + Str(ally.Royalty) + "Cr",
                         "Торговец в безопасности. Ваша плата " + Str(ally.Royalty) + "Cr", ClrGreen);
                m_.AlliesCount = 0;
                ally.Shield = 0;
                break;
            }
            ShowAll();
            Pause();
            ItemStolk(AllyItem);
            ShowAll();
            if (Items[AllyItem].Kind == KindWreck) break;
        }
        ItemEndpoint(AllyItem);
        ShowAll();
    }

    // A fight of an encounter ends when no opponent is left; a blockade never ends by itself.
    if ((m_.GameState == StMerchant || m_.GameState == StCombat) && present == 0) {
        BattleOver = true;
        EndBattle(StJump);
        return;
    }

    RocketsFly(true);
    SalvageFly();
    ShowAll();
    TurnEnding = false;  // the buttons are live again
    ShowAll();
}

std::array<bool, ButtonCount> Battle::Offered() const {
    std::array<bool, ButtonCount> o;
    o.fill(true);
    const auto& rack = m_.Ship.RocketRack;
    const bool loaded = std::any_of(rack.begin() + 1, rack.end(), [](int16_t r) { return r != 0; });
    const bool twoTurns = Turn.Turns.size() == 2;
    const bool fast = Turn.Speed == 2;
    o[6] = loaded;
    o[4] = Turn.Shots >= 1;
    o[0] = !(twoTurns || (Turn.Turns.starts_with('L') && fast));
    o[1] = !(twoTurns || (Turn.Turns.starts_with('R') && fast));
    o[2] = o[3] = o[5] = !(Turn.Moves < 2 || Turn.Speed < 1);
    o[9] = Turn.Moves >= 1;
    for (size_t b = 0; b < o.size(); ++b)
        if (hidden_[b]) o[b] = false;
    return o;
}

std::optional<std::vector<PathCell>> Battle::Hover(int index) {
    if (index < 0 || index >= ButtonCount || index == LastBtn) return std::nullopt;
    LastBtn = static_cast<int16_t>(index);
    const std::string_view tag = ButtonScript[static_cast<size_t>(index)];
    return PathStep(tag == "A" ? "AAA" : tag == "F" ? "AAAAA" : tag);
}

std::vector<PathCell> Battle::PathStep(std::string_view path) const {
    std::vector<PathCell> cells;
    const BattleItem& p = Items[PlayerItem];
    int x = p.X, y = p.Y, h = p.Heading;
    for (char c : path) {
        if (c == 'M' || c == 'A') {
            x += DX[static_cast<size_t>(h)];
            y += DY[static_cast<size_t>(h)];
            if (InView(x, y))
                cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), c == 'M' ? ClrGreen : ClrRed});
        } else if (c == 'L') {
            h = h == 1 ? 8 : h - 1;
        } else if (c == 'R') {
            h = h == 8 ? 1 : h + 1;
        }
    }
    return cells;
}

int32_t Battle::RetreatPrice() const {
    const int32_t price = static_cast<int32_t>(m_.Ship.Rank) * 100 * m_.PirateCount;
    // With nothing left to flee from, a fight that cannot end by itself (a blockade's, or one
    // under a question) would hold a commander short of the price for ever: they leave for nothing.
    if (OpponentsPresent() == 0 && m_.Ship.Cash < price) return 0;
    return price;
}

bool Battle::QueryUnload() {
    if (BattleOver) return true;
    const std::string price = Str(RetreatPrice());
    const bool ok = m_.LangRus
                        ? view_.AskRetreat("Отступление", "Заплатите " + price + "Cr, чтобы выйти из боя ?")
                        : view_.AskRetreat("Retreat", "You want to get out of the fight by paying " + price + "Cr ?");
    return RetreatAnswer(ok);
}

bool Battle::RetreatAnswer(bool ok) {
    if (BattleOver) return true;
    if (!ok) return false;
    const int32_t price = RetreatPrice();
    if (m_.Ship.Cash < price) {
        DebugTxt("No cash", "Нет денег", ClrWhite);
        return false;
    }
    m_.Ship.Cash -= price;
    BattleOver = true;
    EndBattle(StJump);
    return true;
}

void Battle::EndBattle(int16_t st) {
    if (ended_) return;  // the battle ends once
    ended_ = true;
    BattleOver = true;
    BattleEndState(m_, st);  // under a popup's question, the state once it is answered
    view_.Close();
    for (int i = 1; i <= 4; ++i) m_.Allies[static_cast<size_t>(i)] = ShipTemplate{};
    for (int i = 1; i <= 4; ++i) m_.Pirates[static_cast<size_t>(i)] = ShipTemplate{};
    m_.PirateCount = 0;
    m_.AlliesCount = 0;
    m_.Convoy = false;
    m_.BattleOpen = false;
    m_.screen->ShowAll();
    m_.screen->ShowEncPirate();
}

}  // namespace zv
