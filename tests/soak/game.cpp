#include "soak/game.h"

#include <algorithm>
#include <stdexcept>

#include "main/destinations.h"
#include "main/docking.h"
#include "main/encounters.h"
#include "main/jump.h"
#include "main/newgame.h"
#include "main/popup.h"
#include "main/prices.h"
#include "main/view.h"
#include "market/trade.h"
#include "state/worldtable.h"

namespace zv::soak {

void SeededDice::Reseed() {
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
    return "?";
}

const std::vector<std::string> QuantityTexts = {
    "0",  "1",   "2",    "3",      "5",     "7",     "9",   "10",   "11",    "12",   "-3",   "-0",
    "",   " ",   "abc",  "2.5",    "0.5",   " 7",    "3x",  "+4",   "1,5",   "1e1",  "1e9",  "1e400",
    "99999999999999999999", "0.0001", "10.0", "9.9999999", "NaN", "inf", "0x10", "٣", "４", "10 0",
};

namespace {

using Sink = std::vector<Action>;

// Adds a plain action, offered when `on`.
void Add(Sink& out, bool on, const char* name, Game& g, void (Game::*act)(), double weight = 1) {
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
    const Buttons b = OfferedButtons(g.m);
    Add(out, b.Start, "Jump", g, &Game::Jump);
    Add(out, b.Trade, "Trade", g, &Game::Trade);
    Add(out, b.Docking, "Docking", g, &Game::Docking);
    Add(out, b.ServiceS, "Service", g, &Game::Service);
    Add(out, b.BuyFuel, "1 Fuel", g, &Game::BuyFuel);
    Add(out, b.FuelCrack, "Energy -> Fuel", g, &Game::FuelCrack);
    Add(out, b.Battle, "Battle", g, &Game::Battle);
    Add(out, b.Cargo2, "Cargo/2", g, &Game::Cargo2);
    Add(out, true, "Sector map", g, &Game::SectorMapButton, ViewOnly);
    Add(out, true, "Auto refueling", g, &Game::ToggleAutoRefuel, ViewOnly);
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
                       const int row = 1 + r.Below(10);
                       g.MarketGoods(row);
                       return std::to_string(row);
                   }});
    out.push_back({"Market hold", [&g](Rng& r) {
                       const int hold = 1 + r.Below(g.market.hold3 ? 3 : 2);
                       g.MarketHold(hold);
                       return std::to_string(hold);
                   }});
    out.push_back({"Market quantity", [&g](Rng& r) {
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
    std::vector<int> shown;
    for (const ServiceItem& item : ServiceItems)
        if (g.StationBoxShown(item.box)) shown.push_back(item.box);
    if (!shown.empty())
        out.push_back({"Station box", [&g, shown](Rng& r) {
                           const int box = shown[static_cast<size_t>(r.Below(static_cast<int>(shown.size())))];
                           g.StationTick(box);
                           return std::to_string(box);
                       }});
    Add(out, true, "Station buy", g, &Game::StationBuy);
}

void OfferSectorMap(Game& g, Sink& out) { Add(out, g.mapOpen, "Map Esc", g, &Game::MapEsc, ViewOnly); }

// One row per subsystem: what each offers the player at this moment.
struct Source {
    const char* subsystem;
    void (*offer)(Game&, Sink&);
};
const Source Sources[] = {
    {"main screen", OfferMainScreen}, {"destinations", OfferDestinations}, {"language", OfferLanguage},
    {"market", OfferMarket},          {"station", OfferStation},           {"sector map", OfferSectorMap},
};

}  // namespace

Game::Game(const std::vector<PlanetRow>& world, Dice& dice) : world_(world), dice_(dice) {}

void Game::Start() {
    m = Module1{};
    m.Planets = world_;
    m.dice = &dice_;
    m.screen = this;
    market = MarketView{};
    station = StationView{};
    station.shown.fill(true);  // the boxes are made visible; the first opening sorts them
    autoRefuel = false;
    mapOpen = false;
    popupDepth_ = 0;

    // As the main screen's load does it.
    NewGame(m);
    m.LangRus = true;
    ShowAll();
    LoadCurPlanet(m);
    Show_Target(m, m.Ship.Planet);
    ShowAll();
    Price(m);
}

std::vector<Action> Game::Offered() {
    std::vector<Action> out;
    for (const Source& s : Sources) s.offer(*this, out);
    return out;
}

Game::Saved Game::Save() const {
    return {m, market, station, autoRefuel, mapOpen, dateShown_, boxes, popups, battlesAsked, logged};
}

void Game::Restore(const Saved& s) {
    m = s.m;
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
    if (!offered) throw std::logic_error(std::string("not offered now: ") + what);
}

// ---- the main screen ----

void Game::Press(bool Buttons::*button, const char* name, void (*click)(Module1&)) {
    Require(OfferedButtons(m).*button, name);
    click(m);
}

void Game::Jump() { Press(&Buttons::Start, "Jump", CMD_Start_Click); }
void Game::Trade() { Press(&Buttons::Trade, "Trade", CmdTrade_Click); }
void Game::BuyFuel() { Press(&Buttons::BuyFuel, "1 Fuel", CmdBuyFuel_Click); }
void Game::FuelCrack() { Press(&Buttons::FuelCrack, "Energy -> Fuel", CmdFuelCrack_Click); }
void Game::Battle() { Press(&Buttons::Battle, "Battle", CmdBattle_Click); }
void Game::Cargo2() { Press(&Buttons::Cargo2, "Cargo/2", CmdCargo2_Click); }

void Game::Docking() {
    Require(OfferedButtons(m).Docking, "Docking");
    CmdDocking_Click(m, [this] { return autoRefuel; });
}

void Game::Service() {
    Require(OfferedButtons(m).ServiceS, "Service");
    if (m.GameState == StDock) station.open = !station.open;
    StationLooks(ResetService(m, station.ticked));
}

void Game::SectorMapButton() { CmdJumpSector_Click(m); }

void Game::Briefing() {
    Require(!PopupOpen(), "Space: briefing");
    zv::Briefing(m, dateShown_);
}

std::vector<int> Game::DestinationsShown() const {
    std::vector<int> shown;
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
    MarketCargo();  // the market rewrites its lines that come from numbers
}

// ---- the market ----

void Game::MarketRefresh() {
    market.selSlot = 1;
    market.selGoods = 1;
    market.qty = QtyForHold(m, 1, market.qty);
    market.qty = QtyForGoods(market.selSlot, market.qty);
    market.hold3 = m.Ship.CargoBay;
    MarketCargo();
}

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
    market.qty = text;
}

void Game::MarketBuy() {
    Require(market.open, "Buy");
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
    return station.open && box >= 1 && box <= 17 && FindServiceItem(box) && station.shown[static_cast<size_t>(box)];
}

void Game::StationLooks(const ServiceLooks& looks) {
    station.ticked.clear();
    for (const BoxLook& look : looks.boxes) station.shown[static_cast<size_t>(look.box)] = look.visible;
}

void Game::StationTick(int box) {
    Require(StationBoxShown(box), "a station box");
    const bool on = station.ticked.count(box) == 0;
    if (on)
        station.ticked.insert(box);
    else
        station.ticked.erase(box);
    Check1_Click(m, box, on);
}

void Game::StationBuy() {
    Require(station.open, "the station's Buy");
    if (auto looks = CmdBuySystem_Click(m, station.ticked)) StationLooks(*looks);
}

// ---- the sector map ----

void Game::MapEsc() {
    Require(mapOpen, "the sector map");
    mapOpen = false;
}

// ---- the screen ----

void Game::DebugTxt(const std::string& mm, const std::string&, uint32_t) {
    std::string key;
    for (char c : mm)
        if (c < '0' || c > '9') key += c;
    ++logged[key];
}

void Game::MsgBox(const std::string& text) { boxes.push_back(text); }

void Game::EndGame(const std::string& mm, const std::string&) {
    End end = End::OtherEnd;
    if (mm == "Game Over! Ship in Black Hole!") end = End::Swallowed;
    if (mm == "You is incarcerated. Game over.") end = End::Arrested;
    if (mm == "You die!") end = End::Destroyed;
    throw GameOver{end, mm};
}

void Game::Quit() { throw GameOver{End::Won, "You win!"}; }

bool Game::AskPopup(const std::string& title, const std::string& text, int size) {
    ++popups;
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } waiting(popupDepth_);
    if (!agent) return true;
    agent->WhileWaiting();
    return agent->Answer(title, text, size);
}

void Game::ShowAll() {
    dateShown_ = DateLine(m);
    if (m.GameState != StDock) station.open = false;  // the station's frame hides outside the dock
}

void Game::ShowMarket() {
    market.open = true;
    MarketRefresh();  // every showing, and every return to an open market, refreshes it
}

void Game::HideMarket() { market.open = false; }

void Game::ShowBattle() { ++battlesAsked; }

void Game::ShowSectorMap() { mapOpen = true; }

}  // namespace zv::soak
