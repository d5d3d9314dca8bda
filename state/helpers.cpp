/*
 * Holds the helpers on the shared state: dice drawn from m.dice, the rank and cargo sums, and the
 * popup bookkeeping. That bookkeeping counts open questions so that GameState stays StPopup until
 * the last one closes, then puts back either the state the first popup found or the one a battle's
 * end left.
 */
#include "state/helpers.h"

#include <cmath>

#include "state/catalogue.h"
#include "state/worldtable.h"

namespace zv {

int RandomInt(Module1& m, int n) {
    double u = m.dice->Next();
    // u in [0, 1) gives floor(u * n) in 0..n-1, so n = 6 with u = 0.999 gives 5 + 1 = 6.
    return static_cast<int>(std::floor(u * n)) + 1;
}

int PriceSpread(Module1& m, int n) {
    double u = m.dice->Next();
    // floor(u * 2n) runs over 0..2n-1; subtracting n and multiplying by ten gives -30..20 for n =
    // 3.
    return 10 * (static_cast<int>(std::floor(u * 2 * n)) - n);
}

bool AddScoopItem(Module1& m, int id) {
    for (int i = 1; i <= 5; ++i) {
        if (m.Ship.ScoopHold[i] == 0) {
            m.Ship.ScoopHold[i] = static_cast<int16_t>(id);
            return true;
        }
    }
    return false;
}

void UpdateRank(Module1& m) {
    // The thresholds rise, so the loop ends on the highest one met: 29 frags reach 15 but not 30,
    // which is rank 3. Starting at 1 keeps the rank at least 1.
    int r = 1;
    for (int i = 1; i <= 6; ++i)
        if (Ranks[i].MinFrags <= m.Ship.Frags) r = i;
    if (r != m.Ship.Rank) {
        m.screen->DebugTxt("You have reached the rank " + std::string(Ranks[r].Name),
                           "Вы достигли ранга " + std::string(Ranks[r].NameRus), ClrWhite);
    }
    m.Ship.Rank = static_cast<int16_t>(r);
}

void PopupOpens(Module1& m) {
    // Only the first of nested popups records the state; a second one finds PopupsOpen already
    // above 0.
    if (m.PopupsOpen++ == 0) m.StateBeforePopup = m.GameState;
    m.GameState = StPopup;
}

bool PopupCloses(Module1& m) {
    if (m.PopupsOpen > 0) --m.PopupsOpen;
    if (m.PopupsOpen > 0) return false;  // another question still waits
    // Example: the dock (1) opens a popup and a battle ends into 9 meanwhile; the close sets 9 and
    // returns true.
    const bool battleEnded = m.StateAfterPopup != 0;
    const int16_t after = battleEnded ? m.StateAfterPopup : m.StateBeforePopup;
    m.StateAfterPopup = 0;
    if (m.GameState != StPopup) return false;  // a state set meanwhile stands
    m.GameState = after;
    return battleEnded;
}

void BattleEndState(Module1& m, int16_t st) {
    if (m.GameState == StPopup)
        m.StateAfterPopup = st;
    else
        m.GameState = st;
}

int16_t CargoValue(const Module1& m) {
    int k = KindIndex(m.Row(m.Ship.Planet).Kind());
    if (k == 0) return 0;  // no price column here: nothing is worth anything
    long sum = 0;
    for (int h = 1; h <= 3; ++h) {
        int type = m.Ship.CargoType[h];
        if (type < 1 || type > 10) continue;
        // Two units of goods 8 at a price of 50 add 2 * 50 * 10 = 1000.
        sum += static_cast<long>(m.Prices[type][k]) * m.Ship.CargoQty[h] * (type > 6 ? 10 : 1);
    }
    return static_cast<int16_t>(sum);
}

int16_t CountChar(const std::string& text, char ch) {
    int16_t n = 0;
    for (char c : text)
        if (c == ch) ++n;
    return n;
}

int16_t CommandIconCell(char letter) {
    static const std::string tag = "MRATEZH    C";
    size_t p = tag.find(letter);
    return p == std::string::npos ? 0 : static_cast<int16_t>(p);
}

char RandomCommandLetter(Module1& m) {
    int r = RandomInt(m, 30);
    // From a roll of 1..30: 22..30 give A, 20..21 E, 18..19 T, 8..17 R and 1..7 M.
    if (r >= 22) return 'A';
    if (r >= 20) return 'E';
    if (r >= 18) return 'T';
    if (r >= 8) return 'R';
    return 'M';
}

}  // namespace zv
