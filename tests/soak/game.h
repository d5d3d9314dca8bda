// The game as a player meets it, without windows: the real rules with a screen that keeps
// what the windows would show (the market's selection and quantity text, the station's boxes,
// the auto-refuel box, which windows are open), and the actions offered at each moment, one
// source per subsystem. The random soak and the scripted commander both play through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "main/service.h"
#include "main/view.h"
#include "sectormap/discovery.h"
#include "state/dice.h"
#include "state/module1.h"

namespace zv::soak {

// The game's real dice with a seed, so that a run replays. The battle reseeds the dice when it
// sets up; here that seed comes from the same generator, never from the clock.
class SeededDice : public ClockDice {
public:
    explicit SeededDice(uint32_t seed) { Seed(seed); }
    void Reseed() override;
};

// The player's own chance (which action, which answer), apart from the game's dice.
class Rng {
public:
    explicit Rng(uint32_t seed) : gen_(seed ^ 0x9E3779B9u) {}
    int Below(int n) { return static_cast<int>(gen_() % static_cast<uint32_t>(n)); }
    double Unit() { return (gen_() >> 8) * (1.0 / 16777216.0); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::mt19937 gen_;
};

// Counts one more while it lives: a handler on the stack, a wait running.
struct Counted {
    int& n;
    explicit Counted(int& c) : n(c) { ++n; }
    ~Counted() { --n; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// How a game ended.
enum class End { Won, Destroyed, Swallowed, Arrested, OtherEnd, Stranded, Cut };
constexpr int EndCount = 7;
const char* EndName(End e);

// Thrown by the screen where the real one ends the program (the end of the game, the win).
struct GameOver {
    End end;
    std::string text;
};

// Who plays: answers the popups, and may act while one waits (the windows stay live then).
class Agent {
public:
    virtual ~Agent() = default;
    virtual bool Answer(const std::string& title, const std::string& text, int size) = 0;
    virtual void WhileWaiting() {}
};

// One thing the player can do at this moment. `run` does it, drawing any choice it needs
// (a goods row, a quantity text) from the player's chance, and returns that choice for the trace.
// `weight` is how often a random player picks it against the others: actions that only change
// the view (the language, opening a window, a briefing) are always offered and weigh less.
struct Action {
    std::string name;
    std::function<std::string(Rng&)> run;
    double weight = 1;
};
constexpr double ViewOnly = 0.1;

// The main screen's popups by kind (their titles in either language), and what a battle did
// while one of them waited for its answer.
const char* QuestionKind(const std::string& title);
struct QuestionFigures {
    long asked = 0;
    long couldOpen = 0;          // asked while opponents waited and no battle was open: Battle opens one
    long battlesOpened = 0;      // battles opened while it waited
    long endedBeforeAnswer = 0;  // of those, ended (won, left, or the commander rescued) before the answer
    long openAtAnswer = 0;       // of those, still open when it was answered
    long gameEnded = 0;          // of those, the game ended under the question (lost, swallowed, arrested)
    void Add(const QuestionFigures& o);
};
using QuestionTable = std::map<std::string, QuestionFigures>;

class Game : public Screen {
public:
    Game(const std::vector<PlanetRow>& world, Dice& dice);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A new game, made as the program's start-up makes it; every window closed.
    void Start();

    // Everything the player can do now, from every subsystem's source in turn.
    std::vector<Action> Offered();

    // All of the game and its windows at one moment, to try things out and come back. A battle
    // is not saved: save with none open; Restore closes one opened since.
    struct Saved;
    Saved Save() const;
    void Restore(const Saved& s);

    // ---- the player's actions: each is a click or a key on a real window ----
    // The main screen's buttons, as OfferedButtons shows them; the letters do the same.
    void Jump();
    void Trade();
    void Docking();
    void Service();
    void BuyFuel();
    void FuelCrack();
    void BattleButton();
    void Cargo2();
    void SectorMapButton();
    void Briefing();  // Space with no popup open
    void ChooseDestination(int option);
    void ToggleAutoRefuel();
    void SwitchLanguage();
    // The market window.
    void MarketGoods(int row);
    void MarketHold(int hold);
    void MarketQuantity(const std::string& text);
    void MarketBuy();
    void MarketSell();
    void MarketSalvage();
    void MarketExit();
    void MarketActivate();  // the player comes back to the open market from the main screen
    // The service station.
    void StationTick(int box);
    void StationBuy();
    // The sector map window.
    void MapPick(int sector);
    void MapArrival(int option);
    void MapJump();
    void MapBackground();  // a click beside the cards hides the panel
    void MapEsc();
    // The battle window.
    void BattleAction(int button);
    void BattleEndTurn();
    void BattleClose();  // its close button: the retreat
    void BattleActivate();
    void BattleHover(int button);

    // What is offered now, as the windows show it.
    bool PopupOpen() const { return popupDepth_ > 0; }   // the main screen's popup
    bool Resting() const { return waits_ == 0; }         // no popup and no battle pause waits
    // The innermost wait is a popup of the main screen (not a battle's pause or popup).
    bool QuestionWaits() const { return !waitIsQuestion_.empty() && waitIsQuestion_.back(); }
    // The game's last popup (its end, or the win) is up: whatever is done under it, the program
    // ends when it is answered.
    bool Over() const { return over_; }
    bool BattleShown() const { return battle_ != nullptr; }
    const zv::Battle* CurrentBattle() const { return battle_ ? battle_->rules.get() : nullptr; }
    bool StationBoxShown(int box) const;
    std::vector<int> DestinationsShown() const;

    // ---- the screen the rules talk to ----
    void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) override;
    void MsgBox(const std::string& text) override;
    [[noreturn]] void EndGame(const std::string& mm, const std::string& mmr) override;
    [[noreturn]] void Quit() override;
    bool AskPopup(const std::string& title, const std::string& text, int size) override;
    void ShowAll() override;
    void ShowEncPirate() override {}
    void ShowTargetInfo() override {}
    void ShowPlanet() override {}
    void ShowDestinations() override {}
    void Show_Target(int id) override;
    void ShowMarket() override;
    void HideMarket() override;
    void ShowBattle() override;
    void ShowSectorMap() override;
    void HideSectorMap() override;
    void PressJump() override;

    Module1 m;
    Agent* agent = nullptr;

    // What the windows hold.
    struct MarketView {
        bool open = false;
        int selGoods = 0, selSlot = 0;
        std::string qty = "0";
        bool hold3 = false;    // hold 3 shown (the extended bay, as at the last refresh)
        bool salvage = false;  // "Sell salvage" shown
    } market;
    struct StationView {
        bool open = false;
        std::set<int> ticked;
        std::array<bool, 18> shown{};  // boxes 1..17 as the last reset left them
    } station;
    bool autoRefuel = false;
    bool mapOpen = false;
    TargetPanel panel;  // the sector map's panel of the picked sector

    // What the screen was asked that a player would notice.
    std::vector<std::string> boxes;  // message boxes: none is expected with the game's world
    long popups = 0;
    long battlesAsked = 0;
    long battles = 0;          // battle windows opened
    long battleTurns = 0;      // ends of turn the battles took
    QuestionTable questions;   // the main screen's popups by kind, and the battles under them
    // Log lines by their English text, digits left out: what the play came across.
    std::map<std::string, long> logged;

private:
    class BattleWindow;
    struct OpenBattle {
        std::unique_ptr<BattleWindow> view;
        std::unique_ptr<zv::Battle> rules;
        long number = 0;  // battles opened in this game before it, and itself
        ~OpenBattle();
    };
    // Runs a handler of the battle window's, counted while it is on the stack.
    template <class F> void InBattle(F&& run);
    // A wait of the game's (a popup of the main screen when `question`, a battle's pause or
    // popup otherwise): the player may act meanwhile.
    void Wait(bool question);

    void MarketRefresh();
    void MarketCargo();
    void StationLooks(const ServiceLooks& looks);
    void Require(bool offered, const char* what) const;
    void Press(bool Buttons::*button, const char* name, void (*click)(Module1&));

    const std::vector<PlanetRow>& world_;
    Dice& dice_;
    int popupDepth_ = 0;
    int waits_ = 0;
    std::vector<bool> waitIsQuestion_;  // the waits running, innermost last
    bool over_ = false;
    // The main screen's popups waiting, innermost last: their kind and the battle (by its
    // number, 0 for none) opened while each waited.
    struct Asking {
        std::string kind;
        long battle = 0;
    };
    std::vector<Asking> asking_;
    std::string dateShown_;  // the date line as the last redraw wrote it
    std::unique_ptr<OpenBattle> battle_;              // the battle window shown
    std::vector<std::unique_ptr<OpenBattle>> closed_;  // closed while their handlers still ran
    int inBattle_ = 0;                                // battle handlers on the stack
};

struct Game::Saved {
    Module1 m;
    MarketView market;
    StationView station;
    bool autoRefuel, mapOpen;
    TargetPanel panel;
    std::string dateShown;
    std::vector<std::string> boxes;
    long popups, battlesAsked, battles, battleTurns;
    QuestionTable questions;
    std::map<std::string, long> logged;
};

// Texts a player may type into the market's quantity box, the odd ones included.
extern const std::vector<std::string> QuantityTexts;

}  // namespace zv::soak
