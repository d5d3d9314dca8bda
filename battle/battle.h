// The battle's rules: the records of a fight on the 20 x 20 grid, the battle object that holds
// every variable of one battle (made afresh for each battle), and the view seam that the
// battle window implements and the tests fake. Plain C++: no Qt here.
//
// Who calls what:
//   the window makes one Battle per battle and calls Load() once, then Activate() at every
//   showing by the game and every return from another window of the game (the retreat
//   question's box included); it forwards the action buttons to Actions(index), the
//   end-of-turn button to EndTurn(), the hover to Hover(index), the close request to
//   QueryUnload(), and its 30 ms typist to Log.Tick(). It draws what the Battle holds.
//   The rules reach the window only through BattleView.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/messagelog.h"
#include "state/module1.h"

namespace zv {

// ---- records and tables ----

// What an item on the grid is (BattleItem::Kind).
enum : int16_t {
    KindNone = 0,      // removed (a vanished wreck, a spent rocket, the escaped ally)
    KindPlayer = 1,    // always item 1
    KindAlly = 2,      // item 2 when the battle has an ally
    KindOpponent = 3,
    KindRocket = 4,
    KindWreck = 5,
};

// One thing on the grid. The window draws item i at its cell with the picture of its kind
// and heading (cell Heading - 1 of the kind's strip).
struct BattleItem {
    int16_t X = 0;          // column; opponents and rockets may stand off the 1..20 grid
    int16_t Y = 0;          // row
    int16_t Heading = 0;    // 1..8 clockwise from north
    int16_t Kind = 0;       // KindNone .. KindWreck
    int16_t Target = 0;     // the item aimed at (0 for the player)
    int16_t Ref = 0;        // opponent: its Pirates row; ally: its Allies row; rocket: its
                            // Rockets slot; wreck: ends of turn left; player: 0
    int16_t EcmCharge = 0;  // opponents: 0 no ECM, 6 ready, 1..5 recharging
    int16_t Retreat = 0;    // opponents: -1 while retreating
};

// One rocket in flight; Life 0 marks a free slot.
struct RocketSlot {
    int16_t Owner = 0;  // the launcher's item (1 = the player)
    int16_t Life = 0;   // flight phases left
};

// The player's state within the battle. The window shows Actions, Speed and Moves as its
// three counters, Shield in the shield gauge and EcmCharge as the bar over the E button.
struct TurnState {
    int16_t Shots = 0;      // laser shots left this turn
    int16_t Shield = 0;     // the battle's copy of the ship's shield (never written back)
    int16_t Actions = 0;    // button presses left this turn
    int16_t Moves = 0;      // forward steps left
    int16_t Speed = 0;      // 0, 1 or 2
    std::string Turns;      // turns since the last step: "", "L", "LL", "R", "RR"
    int16_t EcmCharge = 0;  // 6 ready, 1..5 recharging, 0 none or broken
};

// Headings 1..8 (index 0 unused): one step along heading h adds DX[h], DY[h].
constexpr std::array<int16_t, 9> DX{0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int16_t, 9> DY{0, -1, -1, 0, 1, 1, 1, 0, -1};
// The laser's spread (entries 1..6).
constexpr std::array<int16_t, 7> LaserSpread{0, -1, -1, 0, 0, 1, 1};

constexpr int GridCells = 20;    // the grid is 20 x 20 cells
constexpr int ViewCells = 10;    // the window shows 10 x 10 of them
constexpr int CellSize = 60;     // pixels of a cell on screen
constexpr int GridLeft = 300;    // left edge of the visible cells in the window, pixels
constexpr int PlayerItem = 1;
constexpr int AllyItem = 2;
// Every item one battle can make: the player, an ally, four opponents and twenty rockets
// (four from the rack, four from each opponent). Slots are never reused within a battle.
constexpr int MaxItems = 26;
constexpr int MaxRockets = 10;   // rockets in flight at once

// The action buttons Ibtn(0..9) and their scripts (the buttons' tags).
constexpr int ButtonCount = 10;
constexpr std::array<std::string_view, ButtonCount> ButtonScript{"L", "R", "MLM", "MRM", "A", "MM", "F", "E", "H", "M"};

// An opponent's four scripts by ship name, and the picture strip the window draws it with
// (1..5 PCPirate(1..5), 6 PCPolice; 0 keeps the picture it had).
struct OpponentScripts {
    std::string_view Name;
    std::array<std::string_view, 4> Script;
    int Strip;
};
// The row for a ship name; an unknown name gets a row of the ship class "Police" with
// strip 0 (the catalogue never puts such a ship into a battle).
const OpponentScripts& ScriptsFor(std::string_view name);

// ---- the view seam ----

// What the rules ask of the battle window. Tests fake it: Pause returns at once and can
// fire a scripted click.
class BattleView {
public:
    virtual ~BattleView() = default;

    // Redraw the whole battle from the Battle object: items by kind and heading (hidden
    // outside the camera ViewX/ViewY, which the rules have already moved), gauges, counters,
    // ECM bar, the buttons Battle::Offered() gives, the minimap. Also hides the damage label
    // and the path outlines (the rules have reset LastBtn) and gives every item its own
    // picture again in place of an explosion.
    virtual void ShowAll() = 0;
    // Wait for the next 200 ms tick while events flow (clicks may arrive and re-enter the
    // Battle). Returns at once when the battle is over. The rules check BattleOver after it.
    virtual void Pause() = 0;
    // A line has just been queued in Battle::Log (the rules queue it, colour slot and all);
    // the window's 30 ms typist shows it. Tests record the lines here.
    virtual void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) = 0;
    // The battle popup over its grey veil, texts already in the language in force; size 1 is
    // the large panel with Ok only, any other size the small one with Yes and No. Waits for
    // a button: true for the first. It must wait even though BattleOver is already set (the
    // escape-pod rescue asks after the battle is over); it returns early only when the window
    // has been closed.
    virtual bool AskPopup(const std::string& title, const std::string& text, int size) = 0;
    // The retreat question: a modal message box with OK and Cancel; true for OK.
    virtual bool AskRetreat(const std::string& title, const std::string& text) = 0;
    // The red laser line from the centre of cell (x1, y1) to the centre of (x2, y2), grid
    // cells, placed with the camera of this moment (Battle::CellCentreX/Y), in front.
    virtual void ShowBeam(int x1, int y1, int x2, int y2) = 0;
    virtual void HideBeam() = 0;
    // Item `item`'s picture becomes the explosion until the next ShowAll.
    virtual void ShowBoom(int item) = 0;
    // The damage label beside item `item`'s picture (its left + CellSize, its top - 25),
    // caption `caption` ("-3", "0"), in front, until the next ShowAll.
    virtual void ShowDamage(int item, const std::string& caption) = 0;
    // Start the ECM pulse's green square at the centre of item `item`'s cell, placed with
    // the camera of this moment; it grows a cell a side every 200 ms and hides after five.
    virtual void ShowECM(int item) = 0;
    // Redraw the opponent and ally panels of the battle window from the roster.
    virtual void ShowEncPirate() = 0;
    // The battle has ended (EndBattle): hide the window at once; delete it (and the Battle)
    // only when no handler of the battle is left on the stack.
    virtual void Close() = 0;
};

// ---- the battle ----

// One cell of the hover's path preview: draw a dotted outline of colour Colour at the cell.
struct PathCell {
    int16_t X = 0, Y = 0;
    uint32_t Colour = 0;  // green for a step, red for the laser and the rocket sight
};

// Everything one battle holds, and its rules. Made afresh for each battle; the window owns
// it and reads its members to draw; the rules change them.
class Battle {
public:
    Battle(Module1& m, BattleView& view);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // ---- what the window calls ----

    // The set-up of a new battle: reseeds the dice, places the player, the ally and the
    // opponents from the roster, sets Turn and queues the opening lines. Once per battle.
    void Load();
    // The window was shown or came back from another window of the game: moves the camera,
    // redraws the battle and its panels.
    void Activate();
    // An action button (0..9) pressed. Ignored while an action or an end of turn runs and
    // once the battle is over.
    void Actions(int index);
    // The end-of-turn button pressed. Ignored as Actions is.
    void EndTurn();
    // Which action buttons the window shows now (index 0..9), by Turn, the rocket rack and
    // the two-step manoeuvres just used (hidden until the next redraw).
    std::array<bool, ButtonCount> Offered() const;
    // The mouse moved over action button `index`: the cells to outline, or nothing when the
    // preview already shown is that button's (LastBtn); an empty list hides every outline.
    std::optional<std::vector<PathCell>> Hover(int index);
    // The preview of a script from the player's cell and heading: the cells inside the
    // window that it steps on ("M", green) or fires at ("A", red).
    std::vector<PathCell> PathStep(std::string_view path) const;
    // The window's close button: true when the window may close. Over: closes, asks nothing.
    // Otherwise asks the retreat through BattleView::AskRetreat and pays it when the cash
    // suffices.
    bool QueryUnload();
    // The price of a retreat now: rank x 100 x PirateCount, or 0 with no opponent left on the
    // grid and the cash short of that.
    int32_t RetreatPrice() const;
    // The answer to the retreat question: true when the window may close.
    bool RetreatAnswer(bool ok);
    // Opponents that still count as present: every opponent but one retreating off the grid.
    int OpponentsPresent() const;

    // Pixels of a cell's centre in the battle window with the present camera.
    int CellCentreX(int x) const { return GridLeft + CellSize * (x - ViewX) + CellSize / 2; }
    int CellCentreY(int y) const { return CellSize * (y - ViewY) + CellSize / 2; }
    // Whether a cell lies inside the visible 10 x 10 window.
    bool InView(int x, int y) const {
        return ViewX <= x && x < ViewX + ViewCells && ViewY <= y && y < ViewY + ViewCells;
    }

    // ---- the battle's variables (read by the window; changed by the rules) ----

    std::array<BattleItem, MaxItems + 1> Items{};  // 1..MaxItems; 1 the player, 2 the ally
    int16_t NextItem = 1;                          // the items are 1..NextItem - 1
    std::array<RocketSlot, MaxRockets + 1> Rockets{};  // 1..10
    TurnState Turn;
    int ViewX = 5, ViewY = 5;  // the camera: leftmost column and top row of the window
    bool BattleOver = false;   // set once the battle has ended; then nothing acts
    int16_t LastBtn = 0;       // the button whose path the preview shows (0: none)
    int16_t RocketTarget = 0;  // the opponent the player's rocket sight found last
    bool Busy = false;         // an action or an end of turn is running
    bool TurnEnding = false;   // the end of turn runs: the window disables every button
    MessageLog Log;            // the battle log's queue; the window ticks it every 30 ms
                               // and shows Log.Line(0) (typed, with the cursor) to Line(2)
    std::string LaserShieldCaption;  // LbIcon(10): laser and shield names, set at load
    std::array<std::string, MaxItems + 1> ToolTip{};  // the pictures' tool tips (" 2.Stingray")

    // ---- the rules (public so that tests can run each one) ----

    // Set-up.
    bool ItemAdd(int t, int x, int y, int A, int tt, int id);  // false when no slot is left
    void ShowAll();  // moves the camera, resets LastBtn, asks the window to redraw
    void MoveCamera();

    // Manoeuvre scripts.
    void ShipMove(std::string_view path);
    void PirateMove(int ip, std::string_view path);

    // Grid movement and collisions.
    bool ItemStep(int ii);
    void ItemRotate(int ii, int A);
    void ItemRotateToTarget(int ii);
    void ItemStolk(int ii);
    bool ItemStolkTest(int ii) const;
    void ItemEndpoint(int ii);
    int SearchID(int id) const;
    int SearchTarget() const;

    // Lasers, damage and wrecks.
    bool ItemAttack(int ip, int at);
    void DamageItem(int ii, int d);
    bool Salvage();
    void SalvageFly();

    // Rockets and ECM.
    void NewRocket(int target, int id);
    void RocketsFly(bool player);
    void RocketMove(int ip, std::string_view path);
    void ECM(int id);
    bool TESTECM(int id) const;

    // The end of turn's steps 2 to 9 and the end of the battle.
    void EndOfTurn();
    void EndBattle(int16_t st);

    // Queues a line in the battle log (and tells the window).
    void DebugTxt(const std::string& mm, const std::string& mmr = {}, uint32_t clr = 0);
    // The battle popup: state 111 while it waits, the battle redrawn around it.
    bool Popup(const std::string& titleE, const std::string& titleR, const std::string& textE,
               const std::string& textR, int size = 0);

    // Thrown inside the rules when the battle has ended under a running action or end of
    // turn; caught where the window's call entered (Actions, EndTurn), never crossing it.
    struct Stopped {};

private:
    void Pause();           // the view's pause, then stop when the battle is over
    void StopIfOver() const;
    void PlayerLost();
    bool Opposed(const BattleItem& a, const BattleItem& b) const;
    template <class F> void Guarded(F&& run, bool turnEnding);

    Module1& m_;
    BattleView& view_;
    bool ended_ = false;                      // EndBattle has run
    std::array<bool, ButtonCount> hidden_{};  // two-step buttons hidden until the next redraw
};

}  // namespace zv
