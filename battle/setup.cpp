// The battle's set-up, its camera and its redraw, the log and the popup of the battle.
#include <algorithm>

#include "battle/battle.h"
#include "state/catalogue.h"
#include "state/helpers.h"
#include "state/numbers.h"
#include "state/shiptexts.h"

namespace zv {

namespace {

// Where the ally enters, by its die: a corner or an edge's middle, facing the centre.
struct AllyPlace {
    int16_t X, Y, Heading;
};
// Row 0 is not used by a die of 1..8; the other eight rows are the four corners and the middles of
// the four edges.
constexpr std::array<AllyPlace, 9> AllyPlaces{{
    {0, 0, 0},
    {1, 1, 4},
    {10, 1, 5},
    {20, 1, 6},
    {20, 10, 7},
    {20, 20, 8},
    {10, 20, 1},
    {1, 20, 2},
    {1, 10, 3},
}};

// The result is -1, 0 or 1.
int Sign(int v) { return (v > 0) - (v < 0); }

// An opponent's start column or row from u = -4..5: 1..4, 10, or 16..20.
int16_t StartLine(int u) { return static_cast<int16_t>(u + 10 + 5 * Sign(u)); }

}  // namespace

Battle::Battle(Module1& m, BattleView& view) : Log(m), m_(m), view_(view) {}

// The player is added first after NextItem is reset to 1, so the order of ItemAdd calls here fixes
// the items' indices: the player, then the ally, then the opponents.
void Battle::Load() {
    m_.dice->Reseed();
    m_.BattleOpen = true;
    ViewX = 5;
    ViewY = 5;

    NextItem = 1;
    ItemAdd(KindPlayer, 10, 10, 1, 0, 0);

    const ShipData& s = m_.Ship;
    // The rank is clamped to 1..6 before it indexes Ranks.
    const int rank = std::clamp<int>(s.Rank, 1, 6);
    Turn.Shots = s.Laser == 3 ? 2 : 1;
    Turn.Shield = s.Shield;
    Turn.Actions = Ranks[rank].Actions;
    Turn.Moves = Turn.Actions;
    Turn.Speed = 0;
    Turn.Turns.clear();
    Turn.EcmCharge = s.EcmOk ? 6 : 0;

    LaserShieldCaption = LaserShieldText(m_);

    // The ally's die is rolled whether or not there is an ally.
    const AllyPlace& a = AllyPlaces[static_cast<size_t>(RandomInt(m_, 8))];
    if (m_.AlliesCount > 0) {
        ItemAdd(KindAlly, a.X, a.Y, a.Heading, PlayerItem, 1);
        DebugTxt("", "Торговец: Прошу помощи! Меня атакуют пираты! ", ClrWhite);
        DebugTxt("", "Торговец: Защити меня и получишь награду! ", ClrWhite);
    } else {
        DebugTxt("Attack!", "В бой!", ClrWhite);
    }

    for (int i = 1; i <= m_.PirateCount; ++i) {
        // StartLine maps -4..-1 to 1..4, 0 to 10 and 1..5 to 16..20; for example, u = -1 gives -1
        // + 10 - 5 = 4. A column may be 10, but a row die of 0 is moved to 1, so an opponent never
        // starts on the player's row 10.
        const int16_t x = StartLine(RandomInt(m_, 10) - 5);
        int u = RandomInt(m_, 10) - 5;
        if (u == 0) u = 1;
        const int16_t y = StartLine(u);
        const int heading = RandomInt(m_, 8);
        ItemAdd(KindOpponent, x, y, heading, PlayerItem, i);
    }
}

// The slot is reset to a default item before it is filled, so nothing from an earlier item stays
// in it. Only opponents and allies get a tooltip, and only opponents take an ECM charge from their
// template. The call returns false and adds nothing once MaxItems is reached.
bool Battle::ItemAdd(int t, int x, int y, int A, int tt, int id) {
    if (NextItem > MaxItems) return false;
    const size_t n = static_cast<size_t>(NextItem);
    BattleItem& it = Items[n];
    it = BattleItem{};
    it.Kind = static_cast<int16_t>(t);
    it.X = static_cast<int16_t>(x);
    it.Y = static_cast<int16_t>(y);
    it.Heading = static_cast<int16_t>(A);
    it.Target = static_cast<int16_t>(tt);
    it.Ref = static_cast<int16_t>(id);
    if (t == KindOpponent) {
        const ShipTemplate& row = m_.Pirates[static_cast<size_t>(id)];
        ToolTip[n] = Str(id) + "." + std::string(row.Name);
        it.EcmCharge = row.Ecm ? 6 : 0;
    } else if (t == KindAlly) {
        ToolTip[n] = Str(id) + "." + std::string(m_.Allies[static_cast<size_t>(id)].Name);
    }
    ++NextItem;
    return true;
}

void Battle::Activate() {
    if (ended_) return;
    ShowAll();
    view_.ShowEncPirate();
}

// The view scrolls 3 cells when the player comes within 3 of its left or top, or within 4 of ViewX
// + 10 or ViewY + 10. For example, ViewX = 5 with the player at X = 12 gives 5 + 10 - 12 = 3 < 4,
// so ViewX becomes 8. The result is then clamped to 1..11.
void Battle::MoveCamera() {
    const BattleItem& p = Items[PlayerItem];
    if (p.X - ViewX < 3) ViewX -= 3;
    if (p.Y - ViewY < 3) ViewY -= 3;
    if (ViewX + 10 - p.X < 4) ViewX += 3;
    if (ViewY + 10 - p.Y < 4) ViewY += 3;
    ViewX = std::clamp(ViewX, 1, 11);
    ViewY = std::clamp(ViewY, 1, 11);
}

void Battle::ShowAll() {
    if (ended_) return;  // nothing of the battle is drawn after its end
    // Resetting LastBtn lets Hover draw a path again, and clearing hidden_ brings back the buttons
    // withheld after a manoeuvre.
    LastBtn = 0;
    hidden_ = {};
    MoveCamera();
    view_.ShowAll();
}

void Battle::DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) {
    Log.Queue(mm, mmr, clr);
    view_.DebugTxt(mm, mmr, clr);
}

bool Battle::Popup(const std::string& titleE, const std::string& titleR, const std::string& textE,
                   const std::string& textR, int size) {
    PopupOpens(m_);
    ShowAll();
    const bool yes = view_.AskPopup(m_.LangRus ? titleR : titleE, m_.LangRus ? textR : textE, size);
    if (PopupCloses(m_)) m_.screen->ShowPlanet();  // a question of the main screen waited beneath
    ShowAll();
    return yes;
}

// Every pause is a point where an ended battle unwinds through Stopped, which Guarded catches.
void Battle::Pause() {
    view_.Pause();
    StopIfOver();
}

void Battle::StopIfOver() const {
    if (BattleOver) throw Stopped{};
}

}  // namespace zv
