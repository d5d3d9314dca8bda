/*
 * Wraps the real rules as a game a program can play: each player action checks that its control is
 * offered, then runs the same click handler the windows would, and the rules call back through the
 * Screen overrides here to open windows, ask questions and end the game. Offered asks every row of
 * Sources in turn for what the player may do now. A battle lives in battle_ while its window
 * shows; its Close moves it to closed_, where it stays until Offered runs with no battle handler
 * on the stack. Every wait (a popup, a battle's pause) calls the agent's WhileWaiting so the
 * player may act meanwhile. EndGame and Quit throw GameOver instead of returning.
 */
#include "soak/game.h"

#include <algorithm>
#include <stdexcept>

#include "main/destinations.h"
#include "main/docking.h"
#include "main/encounters.h"
#include "main/jump.h"
#include "main/popup.h"
#include "main/view.h"
#include "market/trade.h"
#include "sectormap/intersector.h"
#include "state/newgame.h"
#include "state/prices.h"
#include "state/worldtable.h"

namespace zv::soak {

void SeededDice::Reseed() {
    // Two draws of the game's own dice become the high and low halves of the new seed, so the
    // battle's reseed follows from the earlier seed alone and a run replays.
    const auto hi = static_cast<uint32_t>(Next() * 65536.0f);
    const auto lo = static_cast<uint32_t>(Next() * 65536.0f);
    Seed(hi << 16 | lo);
}

const char* EndName(End e) {
    switch (e) {
    case End::Won: return "won";
    case End::Destroyed: return "destroyed";
    case End::Swallowed: return "swallowed by the black hole";
    case End::Arrested: return "arrested";
    case End::OtherEnd: return "other end";
    case End::Stranded: return "stranded";
    case End::Cut: return "still running when the run stopped";
    }
    // Reached only by a value outside the enum.
    return "?";
}

namespace {

// One row per known popup title, in both languages, with the kind the figures count it under.
struct QuestionTitle {
    const char* kind;
    const char* english;
    const char* russian;
};
constexpr QuestionTitle QuestionTitles[] = {
    {"escort offer", "Convoy", "Конвой"},
    {"customs bribe", "Custom patrol", "Таможенная проверка"},
    {"blockade fine", "Planet is blockaded ", "Планета заблокирована полицией"},
    {"drive offer", "Incoming message", "Сообщение"},
    {"briefing", "Briefing", "Ваша миссия"},
    {"end of the game", "Game over", "Игра окончена"},
    {"win", "Congratulation!", "Успех!"},
};

}  // namespace

// Titles must match exactly, trailing spaces included; any title not in the table counts as
// "other".
const char* QuestionKind(const std::string& title) {
    for (const QuestionTitle& q : QuestionTitles)
        if (title == q.english || title == q.russian) return q.kind;
    return "other";
}

// Sums every counter, so that tables from several games can be combined.
void QuestionFigures::Add(const QuestionFigures& o) {
    asked += o.asked;
    couldOpen += o.couldOpen;
    battlesOpened += o.battlesOpened;
    endedBeforeAnswer += o.endedBeforeAnswer;
    openAtAnswer += o.openAtAnswer;
    gameEnded += o.gameEnded;
}

// Plain counts, negatives, blanks, fractions, exponents, numbers too large for any integer,
// non-ASCII digits and mixed text, so that the quantity box's parsing meets each kind of input.
const std::vector<std::string> QuantityTexts = {
    "0",  "1",   "2",    "3",      "5",     "7",     "9",   "10",   "11",    "12",   "-3",   "-0",
    "",   " ",   "abc",  "2.5",    "0.5",   " 7",    "3x",  "+4",   "1,5",   "1e1",  "1e9",  "1e400",
    "99999999999999999999", "0.0001", "10.0", "9.9999999", "NaN", "inf", "0x10", "٣", "４", "10 0",
};

namespace {

using Sink = std::vector<Action>;

// Adds a plain action, offered when `on`.
void Add(Sink& out, bool on, const char* name, Game& g, void (Game::*act)(), double weight = 1) {
    // The action holds a reference to the game, so it may run only while that Game lives; an empty
    // string means it drew no choice.
    if (on) out.push_back({name,
                           [&g, act](Rng&) {
                               (g.*act)();
                               return std::string();
                           },
                           weight});
}

// The main screen: its buttons as OfferedButtons shows them (the letter keys do the same),
// the sector map button and the refuel box that are never hidden, and Space.
void OfferMainScreen(Game& g, Sink& out) {
    // The rules decide which buttons show; the sector map and auto-refuel boxes are always
    // offered, and they weigh ViewOnly because they change no game state by themselves.
    const Buttons b = OfferedButtons(g.m);
    Add(out, b.Start, "Jump", g, &Game::Jump);
    Add(out, b.Trade, "Trade", g, &Game::Trade);
    Add(out, b.Docking, "Docking", g, &Game::Docking);
    Add(out, b.ServiceS, "Service", g, &Game::Service);
    Add(out, b.BuyFuel, "1 Fuel", g, &Game::BuyFuel);
    Add(out, b.FuelCrack, "Energy -> Fuel", g, &Game::FuelCrack);
    Add(out, b.Battle, "Battle", g, &Game::BattleButton);
    Add(out, b.Cargo2, "Cargo/2", g, &Game::Cargo2);
    Add(out, true, "Sector map", g, &Game::SectorMapButton, ViewOnly);
    Add(out, true, "Auto refueling", g, &Game::ToggleAutoRefuel, ViewOnly);
    // Offered under the same condition that Briefing requires, so a random pick never trips that
    // check.
    Add(out, !g.PopupOpen(), "Space: briefing", g, &Game::Briefing, ViewOnly);
}

void OfferDestinations(Game& g, Sink& out) {
    for (int i : g.DestinationsShown())
        out.push_back({"Destination " + std::to_string(i), [&g, i](Rng&) {
                           g.ChooseDestination(i);
                           return std::string();
                       }});
}

void OfferLanguage(Game& g, Sink& out) { Add(out, true, "eng/рус", g, &Game::SwitchLanguage, ViewOnly); }

void OfferMarket(Game& g, Sink& out) {
    if (!g.market.open) return;
    out.push_back({"Market goods", [&g](Rng& r) {
                       // Rows 1..10, the same range MarketGoods requires.
                       const int row = 1 + r.Below(10);
                       g.MarketGoods(row);
                       return std::to_string(row);
                   }});
    out.push_back({"Market hold", [&g](Rng& r) {
                       // Hold 3 is offered only when the last refresh saw the extended bay.
                       const int hold = 1 + r.Below(g.market.hold3 ? 3 : 2);
                       g.MarketHold(hold);
                       return std::to_string(hold);
                   }});
    out.push_back({"Market quantity", [&g](Rng& r) {
                       // Any text of QuantityTexts, chosen evenly; the box stores it unchecked and
                       // Buy or Sell parses it.
                       const std::string& text = QuantityTexts[static_cast<size_t>(r.Below(static_cast<int>(QuantityTexts.size())))];
                       g.MarketQuantity(text);
                       return "'" + text + "'";
                   }});
    Add(out, true, "Market buy", g, &Game::MarketBuy);
    Add(out, true, "Market sell", g, &Game::MarketSell);
    Add(out, g.market.salvage, "Market sell salvage", g, &Game::MarketSalvage);
    Add(out, true, "Market exit", g, &Game::MarketExit);
    Add(out, true, "Market again active", g, &Game::MarketActivate, ViewOnly);
}

void OfferStation(Game& g, Sink& out) {
    if (!g.station.open) return;
    // The boxes shown are collected when the actions are offered and copied into the action, and
    // StationTick checks the chosen box again when it runs.
    std::vector<int> shown;
    for (const ServiceItem& item : ServiceItems)
        if (g.StationBoxShown(item.box)) shown.push_back(item.box);
    // With no box shown there is no tick action, only the station's Buy.
    if (!shown.empty())
        out.push_back({"Station box", [&g, shown](Rng& r) {
                           const int box = shown[static_cast<size_t>(r.Below(static_cast<int>(shown.size())))];
                           g.StationTick(box);
                           return std::to_string(box);
                       }});
    Add(out, true, "Station buy", g, &Game::StationBuy);
}

// The sector map: picks (mostly of the sectors next to the ship's, where a pick opens the
// panel), the panel's arrival planets and Jump, a click beside the cards, Esc. The scroll
// buttons move only the view.
void OfferSectorMap(Game& g, Sink& out) {
    if (!g.mapOpen) return;
    out.push_back({"Map pick", [&g](Rng& r) {
                       // Three picks in ten go to any sector of the galaxy.
                       int i = 1 + r.Below(SectorCount);
                       if (r.Below(10) < 7) {  // a neighbour, diagonals included
                           // An offset of -1, 0 or +1 on each axis, clamped to the galaxy: with
                           // the ship in column 1 an offset of -1 lands on column 1 again, so at
                           // an edge the ship's own column or row is picked more often.
                           const int c = std::clamp(g.m.Ship.SectorX + r.Below(3) - 1, 1, GalaxySize);
                           const int row = std::clamp(g.m.Ship.SectorY + r.Below(3) - 1, 1, GalaxySize);
                           i = SectorIndex(c, row);
                       }
                       g.MapPick(i);
                       return std::to_string(i);
                   }});
    // Only arrival planets the panel shows; slot 0 is never offered.
    for (int n = 1; n <= 2; ++n)
        if (g.panel.Visible && g.panel.Options[static_cast<size_t>(n)].Visible)
            out.push_back({"Map arrival " + std::to_string(n), [&g, n](Rng&) {
                               g.MapArrival(n);
                               return std::string();
                           }});
    Add(out, g.panel.Visible && g.panel.JumpVisible, "Map jump", g, &Game::MapJump);
    Add(out, true, "Map background", g, &Game::MapBackground, ViewOnly);
    Add(out, true, "Map Esc", g, &Game::MapEsc, ViewOnly);
}

// The battle window: the action buttons it shows, the end of turn (both disabled while the
// end of turn runs), its close button, and the moves of the mouse and the focus.
void OfferBattle(Game& g, Sink& out) {
    const zv::Battle* b = g.CurrentBattle();
    if (!b) return;
    // While the end of turn runs, only the close, the activation and the hover are offered.
    if (!b->TurnEnding) {
        const auto offered = b->Offered();
        for (int i = 0; i < ButtonCount; ++i)
            if (offered[static_cast<size_t>(i)])
                out.push_back({"Battle button " + std::string(ButtonScript[static_cast<size_t>(i)]), [&g, i](Rng&) {
                                   g.BattleAction(i);
                                   return std::string();
                               }});
        // End turn weighs twice a plain action, so that random battles move on; the close weighs
        // 0.3, so retreats stay rarer.
        Add(out, true, "End turn", g, &Game::BattleEndTurn, 2);
    }
    Add(out, true, "Battle close", g, &Game::BattleClose, 0.3);
    Add(out, true, "Battle again active", g, &Game::BattleActivate, ViewOnly);
    out.push_back({"Battle hover", [&g](Rng& r) {
                       const int i = r.Below(ButtonCount);
                       g.BattleHover(i);
                       return std::to_string(i);
                   },
                   ViewOnly});
}

// One row per subsystem: what each offers the player at this moment.
struct Source {
    const char* subsystem;
    void (*offer)(Game&, Sink&);
};
// Offered reads these rows in this order, so the actions come out grouped by subsystem.
const Source Sources[] = {
    {"main screen", OfferMainScreen}, {"destinations", OfferDestinations}, {"language", OfferLanguage},
    {"market", OfferMarket},          {"station", OfferStation},           {"sector map", OfferSectorMap},
    {"battle", OfferBattle},
};

}  // namespace

// The battle window as the rules see it: its pauses and its popup wait with the game live, so
// that the player may act meanwhile; its close hides it at once.
class Game::BattleWindow : public BattleView {
public:
    explicit BattleWindow(Game& g) : g_(g) {}
    zv::Battle* battle = nullptr;

    void ShowAll() override {}
    void Pause() override {
        // Each pause is a wait in which the player may act; once the battle is over, pauses pass
        // without waiting.
        if (!battle->BattleOver) g_.Wait(false);  // the next tick; at once once the battle is over
    }
    void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) override {
        g_.DebugTxt("battle: " + mm, mmr, clr);
    }
    // A battle's popup is counted and waits like a pause (not as a question); with no agent the
    // answer is yes.
    bool AskPopup(const std::string& title, const std::string& text, int size) override {
        ++g_.popups;
        g_.Wait(false);
        return g_.agent ? g_.agent->Answer(title, text, size) : true;
    }
    bool AskRetreat(const std::string& title, const std::string& text) override {
        // No Wait here: the retreat box is modal, so the agent only answers it.
        return g_.agent ? g_.agent->Answer(title, text, 0) : true;  // a modal box: nothing else meanwhile
    }
    void ShowBeam(int, int, int, int) override {}
    void HideBeam() override {}
    void ShowBoom(int) override {}
    void ShowDamage(int, const std::string&) override {}
    void ShowECM(int) override {}
    void ShowEncPirate() override {}
    void Close() override {
        // Only the window of the battle now shown moves it out; the battle object is kept alive in
        // closed_ because the handler calling Close is still on the stack.
        if (g_.battle_ && g_.battle_->rules.get() == battle) g_.closed_.push_back(std::move(g_.battle_));
    }

private:
    Game& g_;
};

// Defined here, where BattleWindow is complete, so that the unique_ptr members can destroy it.
Game::OpenBattle::~OpenBattle() = default;

Game::Game(const std::vector<PlanetRow>& world, Dice& dice) : world_(world), dice_(dice) {}

template <class F>
void Game::InBattle(F&& run) {
    // inBattle_ stays raised while the handler runs and drops again even when it throws, which is
    // what lets Offered know when closed_ may be emptied.
    const Counted inside(inBattle_);
    run();
}

void Game::Wait(bool question) {
    // waits_ and waitIsQuestion_ keep the nesting of waits; Done pops the kind even when
    // WhileWaiting throws, so Resting and QuestionWaits stay right after a GameOver.
    const Counted waiting(waits_);
    waitIsQuestion_.push_back(question);
    struct Done {
        std::vector<bool>& kinds;
        ~Done() { kinds.pop_back(); }
    } done{waitIsQuestion_};
    if (agent) agent->WhileWaiting();
}

void Game::Start() {
    // Every window is reset here, but the figures (boxes, popups, battles, battleTurns, questions,
    // logged) are left as they were.
    m = Module1{};
    m.Planets = world_;
    m.dice = &dice_;
    m.screen = this;
    market = MarketView{};
    station = StationView{};
    station.shown.fill(true);  // the boxes are made visible; the first opening sorts them
    autoRefuel = false;
    mapOpen = false;
    panel = TargetPanel{};
    popupDepth_ = 0;
    waits_ = 0;
    waitIsQuestion_.clear();
    asking_.clear();
    over_ = false;
    battle_.reset();
    closed_.clear();
    inBattle_ = 0;

    // As the main screen's load does it.
    NewGame(m);
    // The game starts in Russian; the steps below follow the main screen's load in its order.
    m.LangRus = true;
    ShowAll();
    LoadCurPlanet(m);
    zv::Show_Target(m, m.Ship.Planet);
    ShowAll();
    Price(m);
}

std::vector<Action> Game::Offered() {
    // A closed battle is freed only once none of its handlers can still be running.
    if (inBattle_ == 0) closed_.clear();  // no handler of theirs runs any more
    std::vector<Action> out;
    for (const Source& s : Sources) s.offer(*this, out);
    return out;
}

// The battle window, the waits and the popup depth are not part of the copy.
Game::Saved Game::Save() const {
    return {m,     market, station, autoRefuel, mapOpen, panel, dateShown_, boxes, popups, battlesAsked, battles,
            battleTurns, questions, logged};
}

void Game::Restore(const Saved& s) {
    // A battle opened since the save is dropped first, and the game is marked as going on again.
    battle_.reset();
    closed_.clear();
    over_ = false;  // saved while the game went on
    m = s.m;
    panel = s.panel;
    battles = s.battles;
    battleTurns = s.battleTurns;
    questions = s.questions;
    market = s.market;
    station = s.station;
    autoRefuel = s.autoRefuel;
    mapOpen = s.mapOpen;
    dateShown_ = s.dateShown;
    boxes = s.boxes;
    popups = s.popups;
    battlesAsked = s.battlesAsked;
    logged = s.logged;
}

void Game::Require(bool offered, const char* what) const {
    // An action whose control is not offered stops the run here instead of reaching the rules.
    if (!offered) throw std::logic_error(std::string("not offered now: ") + what);
}

// ---- the main screen ----

void Game::Press(bool Buttons::*button, const char* name, void (*click)(Module1&)) {
    // The button is named by a member pointer into Buttons, so one helper serves every plain
    // button of the main screen.
    Require(OfferedButtons(m).*button, name);
    click(m);
}

void Game::Jump() { Press(&Buttons::Start, "Jump", CMD_Start_Click); }
void Game::Trade() { Press(&Buttons::Trade, "Trade", CmdTrade_Click); }
void Game::BuyFuel() { Press(&Buttons::BuyFuel, "1 Fuel", CmdBuyFuel_Click); }
void Game::FuelCrack() { Press(&Buttons::FuelCrack, "Energy -> Fuel", CmdFuelCrack_Click); }
void Game::BattleButton() { Press(&Buttons::Battle, "Battle", CmdBattle_Click); }
void Game::Cargo2() { Press(&Buttons::Cargo2, "Cargo/2", CmdCargo2_Click); }

void Game::Docking() {
    Require(OfferedButtons(m).Docking, "Docking");
    // The rules read the auto-refuel box through this lambda at the time they need it, not when
    // Docking is pressed.
    CmdDocking_Click(m, [this] { return autoRefuel; });
}

void Game::Service() {
    Require(OfferedButtons(m).ServiceS, "Service");
    // The station opens or closes only at the dock; the reset's looks then set which boxes show
    // and clear the ticks.
    if (m.GameState == StDock) station.open = !station.open;
    StationLooks(ResetService(m, station.ticked));
}

// No check: the sector map button is always offered.
void Game::SectorMapButton() { CmdJumpSector_Click(m); }

void Game::Briefing() {
    Require(!PopupOpen(), "Space: briefing");
    zv::Briefing(m, dateShown_);
}

std::vector<int> Game::DestinationsShown() const {
    std::vector<int> shown;
    // Without the chooser no destination is offered; options 1..5 are read from the rules'
    // visibility.
    if (!OfferedButtons(m).Chooser) return shown;
    for (int i = 1; i <= 5; ++i)
        if (m.Options[static_cast<size_t>(i)].Visible) shown.push_back(i);
    return shown;
}

void Game::ChooseDestination(int option) {
    const std::vector<int> shown = DestinationsShown();
    Require(std::find(shown.begin(), shown.end(), option) != shown.end(), "a destination");
    ChooseTarget(m, option);
}

void Game::ToggleAutoRefuel() { autoRefuel = !autoRefuel; }

void Game::SwitchLanguage() {
    m.LangRus = !m.LangRus;
    ShowAll();
    // The market's lines built from numbers are rewritten in the new language.
    MarketCargo();  // the market rewrites its lines that come from numbers
}

// ---- the market ----

void Game::MarketRefresh() {
    // A refresh selects hold 1 and goods row 1, then passes the quantity text through the hold's
    // rule and then the goods' rule.
    market.selSlot = 1;
    market.selGoods = 1;
    market.qty = QtyForHold(m, 1, market.qty);
    market.qty = QtyForGoods(market.selSlot, market.qty);
    market.hold3 = m.Ship.CargoBay;
    MarketCargo();
}

// Only whether "Sell salvage" shows is kept from the cargo listing.
void Game::MarketCargo() { market.salvage = ShowCargo(m).salvage; }

void Game::MarketGoods(int row) {
    Require(market.open && row >= 1 && row <= 10, "a goods row");
    market.selGoods = row;
    market.qty = QtyForGoods(market.selSlot, market.qty);
}

void Game::MarketHold(int hold) {
    Require(market.open && hold >= 1 && hold <= (market.hold3 ? 3 : 2), "a hold");
    market.selSlot = hold;
    market.qty = QtyForHold(m, hold, market.qty);
}

void Game::MarketQuantity(const std::string& text) {
    Require(market.open, "the quantity box");
    // The text is stored as typed; BuyCargo and SellCargo decide what it means.
    market.qty = text;
}

void Game::MarketBuy() {
    Require(market.open, "Buy");
    // The rules' callback puts the box back to "0" and rereads the cargo.
    BuyCargo(m, market.selGoods, market.selSlot, market.qty, [this] {
        market.qty = "0";
        MarketCargo();
    });
}

void Game::MarketSell() {
    Require(market.open, "Sell");
    SellCargo(m, market.selSlot, market.qty, [this] {
        market.qty = "0";
        MarketCargo();
    });
}

void Game::MarketSalvage() {
    Require(market.open && market.salvage, "Sell salvage");
    SellSalvage(m);
    MarketCargo();
}

void Game::MarketExit() {
    Require(market.open, "Exit");
    market.open = false;
    ShowAll();
}

void Game::MarketActivate() {
    Require(market.open, "the market window");
    MarketRefresh();
}

// ---- the service station ----

bool Game::StationBoxShown(int box) const {
    // Box 0, boxes past 17 and numbers with no service item are never shown.
    return station.open && box >= 1 && box <= 17 && FindServiceItem(box) && station.shown[static_cast<size_t>(box)];
}

void Game::StationLooks(const ServiceLooks& looks) {
    // New looks always clear the ticks, then set each listed box's visibility; boxes not listed
    // keep theirs.
    station.ticked.clear();
    for (const BoxLook& look : looks.boxes) station.shown[static_cast<size_t>(look.box)] = look.visible;
}

void Game::StationTick(int box) {
    Require(StationBoxShown(box), "a station box");
    // A click ticks an unticked box and unticks a ticked one, and the rules are told which.
    const bool on = station.ticked.count(box) == 0;
    if (on)
        station.ticked.insert(box);
    else
        station.ticked.erase(box);
    Check1_Click(m, box, on);
}

void Game::StationBuy() {
    Require(station.open, "the station's Buy");
    // When the purchase returns no looks, the boxes and ticks stay as they were.
    if (auto looks = CmdBuySystem_Click(m, station.ticked)) StationLooks(*looks);
}

// ---- the sector map ----

void Game::MapPick(int sector) {
    Require(mapOpen && sector >= 1 && sector <= SectorCount, "a card of the map");
    ISector_Click(m, panel, sector);
}

void Game::MapArrival(int option) {
    Require(mapOpen && panel.Visible && option >= 1 && option <= 2 && panel.Options[static_cast<size_t>(option)].Visible,
            "an arrival planet");
    // The arrival planets behave as radio buttons: the chosen one is selected and the other
    // cleared.
    for (int k = 1; k <= 2; ++k) panel.Options[static_cast<size_t>(k)].Selected = k == option;
}

void Game::MapJump() {
    Require(mapOpen && panel.Visible && panel.JumpVisible, "the map's Jump");
    CmdJump_Click(m, panel);
}

void Game::MapBackground() {
    Require(mapOpen, "the sector map");
    panel.Visible = false;
}

void Game::MapEsc() {
    Require(mapOpen, "the sector map");
    mapOpen = false;
}

// ---- the battle window ----

void Game::BattleAction(int button) {
    Require(battle_ && !battle_->rules->TurnEnding && button >= 0 && button < ButtonCount &&
                battle_->rules->Offered()[static_cast<size_t>(button)],
            "a battle button");
    zv::Battle& b = *battle_->rules;
    InBattle([&] { b.Actions(button); });
}

void Game::BattleEndTurn() {
    Require(battle_ && !battle_->rules->TurnEnding, "End turn");
    zv::Battle& b = *battle_->rules;
    // An end of turn is counted only while the battle is neither busy nor over.
    if (!b.Busy && !b.BattleOver) ++battleTurns;
    InBattle([&] { b.EndTurn(); });
}

void Game::BattleClose() {
    Require(battle_ != nullptr, "the battle's close button");
    zv::Battle& b = *battle_->rules;
    InBattle([&] { b.QueryUnload(); });
}

void Game::BattleActivate() {
    Require(battle_ != nullptr, "the battle window");
    zv::Battle& b = *battle_->rules;
    InBattle([&] { b.Activate(); });
}

void Game::BattleHover(int button) {
    Require(battle_ != nullptr, "the battle window");
    // A hover runs outside InBattle, so it never holds a closed battle alive.
    battle_->rules->Hover(button);
}

// ---- the screen ----

void Game::DebugTxt(const std::string& mm, const std::string&, uint32_t) {
    std::string key;
    // Digits are dropped, so "Price 120" and "Price 95" both count under "Price ".
    for (char c : mm)
        if (c < '0' || c > '9') key += c;
    ++logged[key];
}

void Game::MsgBox(const std::string& text) { boxes.push_back(text); }

// The last popup, as the main screen shows it, and then the end.
void Game::EndGame(const std::string& mm, const std::string& mmr) {
    // The last popup is asked first (which sets over_ through AskPopup), then its English text
    // picks the end; any other text counts as OtherEnd.
    zv::Popup(m, "Game over", "Игра окончена", mm, mmr, 1);
    End end = End::OtherEnd;
    if (mm == "Game Over! Ship in Black Hole!") end = End::Swallowed;
    if (mm == "You is incarcerated. Game over.") end = End::Arrested;
    if (mm == "You die!") end = End::Destroyed;
    throw GameOver{end, mm};
}

void Game::Quit() { throw GameOver{End::Won, "You win!"}; }

bool Game::AskPopup(const std::string& title, const std::string& text, int size) {
    // popupDepth_ stays raised while the question waits, so PopupOpen holds for everything the
    // agent does meanwhile.
    ++popups;
    const Counted shown(popupDepth_);
    const std::string kind = QuestionKind(title);
    if (kind == "end of the game" || kind == "win") over_ = true;
    QuestionFigures& q = questions[kind];
    ++q.asked;
    // The Battle button was offered with no battle window open, so the player could have opened
    // one under this question.
    if (OfferedButtons(m).Battle && !battle_) ++q.couldOpen;
    asking_.push_back({kind, 0});
    // Left without an answer, the game has ended under the question.
    struct Answered {
        std::vector<Asking>& asking;
        QuestionFigures& q;
        bool answered = false;
        ~Answered() {
            if (!answered && asking.back().battle) ++q.gameEnded;
            asking.pop_back();
        }
    } answered{asking_, q};
    Wait(true);
    const bool yes = agent ? agent->Answer(title, text, size) : true;
    answered.answered = true;
    // A battle opened under the question is either still the one shown at the answer or has
    // already closed.
    if (const long opened = asking_.back().battle) {
        if (battle_ && battle_->number == opened)
            ++q.openAtAnswer;
        else
            ++q.endedBeforeAnswer;
    }
    return yes;
}

void Game::ShowAll() {
    dateShown_ = DateLine(m);
    // Leaving the dock hides the station on the next redraw.
    if (m.GameState != StDock) station.open = false;  // the station's frame hides outside the dock
}

void Game::ShowMarket() {
    market.open = true;
    MarketRefresh();  // every showing, and every return to an open market, refreshes it
}

void Game::HideMarket() { market.open = false; }

// The Battle button shows the battle window; a window not yet open loads a new battle.
void Game::ShowBattle() {
    // Every press counts; a new window is made only when none is shown.
    ++battlesAsked;
    if (!battle_) {
        auto open = std::make_unique<OpenBattle>();
        open->view = std::make_unique<BattleWindow>(*this);
        open->rules = std::make_unique<zv::Battle>(m, *open->view);
        // The view learns its battle before Load runs, because Load may already pause or close
        // through it.
        open->view->battle = open->rules.get();
        open->number = ++battles;
        // Only the innermost question is credited, and only with the first battle opened while it
        // waits.
        if (!asking_.empty() && asking_.back().battle == 0) {  // opened while a question waits
            asking_.back().battle = open->number;
            ++questions[asking_.back().kind].battlesOpened;
        }
        battle_ = std::move(open);
        zv::Battle& b = *battle_->rules;
        InBattle([&] { b.Load(); });
    }
    // Load may close the window at once, which moves the battle to closed_ and leaves nothing to
    // activate.
    if (!battle_) return;  // ended as it loaded
    zv::Battle& b = *battle_->rules;
    InBattle([&] { b.Activate(); });
}

void Game::ShowSectorMap() { mapOpen = true; }

void Game::HideSectorMap() { mapOpen = false; }

// The rules press Jump themselves here, with no check of the button.
void Game::PressJump() { CMD_Start_Click(m); }

void Game::Show_Target(int id) { zv::Show_Target(m, id); }

}  // namespace zv::soak
