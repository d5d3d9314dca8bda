#include "soak/commander.h"

#include <algorithm>

#include "main/docking.h"
#include "main/prices.h"
#include "main/view.h"
#include "market/trade.h"
#include "state/clock.h"
#include "state/numbers.h"
#include "state/worldtable.h"

namespace zv::soak {

namespace {

constexpr int32_t BayPrice = 2000;      // the extended cargo bay, box 3

// Cash kept back from buying goods for a full tank, once there is more than a start's worth:
// the sale at the next planet pays for the fuel until then.
int32_t Reserve(const ShipData& s) { return s.Cash < 1000 ? 0 : 6 * FuelUnitPrice + 100; }

// What the commander expects goods g to fetch at a market of kind k after the next roll: the
// table's base less the spread's mean (a spread of n tens averages minus five).
int ExpectedPrice(int goods, int kind) { return goods >= 1 && goods <= 10 && kind >= 1 && kind <= 3 ? PriceCode[goods][kind] / 10 * 10 - 5 : 0; }

int Day(const Module1& m) { return StartDate - m.StarDate; }

bool HasContraband(const ShipData& s) {
    for (int h = 1; h <= 3; ++h)
        if (s.CargoType[h] > 6 && s.CargoQty[h] > 0) return true;
    return false;
}

int CargoUnits(const ShipData& s) { return s.CargoQty[1] + s.CargoQty[2] + s.CargoQty[3]; }

}  // namespace

void Commander::Do(const std::string& what, const std::function<void()>& act) {
    referee_.Begin(what);
    act();
    referee_.Done("", game_, what);
    Record();
}

void Commander::Record() {
    const Module1& m = game_.m;
    const int day = Day(m);
    while (static_cast<int>(rec_.cashByDay.size()) <= day) rec_.cashByDay.push_back(m.Ship.Cash);
    rec_.cashByDay[static_cast<size_t>(day)] = m.Ship.Cash;
    rec_.bestCash = std::max(rec_.bestCash, m.Ship.Cash);
    if (rec_.dayRich < 0 && m.Ship.Cash > GalaxyDrivePrice) rec_.dayRich = day;
    if (rec_.dayExploded < 0 && m.StarExploded) {
        rec_.dayExploded = day;
        rec_.cashAtExplosion = m.Ship.Cash;
    }
    rec_.dayEnded = day;
    rec_.driveBought = rec_.driveBought || m.Ship.GalaxyDrive;
}

GameRecord Commander::Play(uint32_t seed, long limit) {
    rec_ = GameRecord{};
    rec_.seed = seed;
    game_.agent = this;
    game_.Start();
    referee_.NewGame(game_.m);
    Progress last = Progress::Of(game_.m);
    long still = 0;
    try {
        Do("eng/рус", [this] { game_.SwitchLanguage(); });  // the commander reads English
        Do("Auto refueling", [this] { game_.ToggleAutoRefuel(); });
        while (referee_.action < limit) {
            Turn();
            Progress now = Progress::Of(game_.m);
            still = now == last ? still + 1 : 0;
            last = std::move(now);
            if (still > 500) throw Cannot{"500 turns moved nothing on: " + Summary(game_.m)};
        }
        rec_.end = End::Cut;
    } catch (const GameOver& over) {
        rec_.end = over.end;
        rec_.endText = over.text;
        Record();
    } catch (const Cannot& c) {
        rec_.end = End::Stranded;
        rec_.stuck = c.why;
    } catch (const Referee::Stop&) {
        rec_.end = End::OtherEnd;
    } catch (const std::logic_error& e) {  // the strategy took an action that was not offered
        rec_.end = End::OtherEnd;
        rec_.failures.push_back(std::string("the commander's own fault: ") + e.what() + " at " + Summary(game_.m));
    }
    rec_.actions = referee_.action;
    for (const std::string& f : referee_.failures) rec_.failures.push_back("seed " + std::to_string(seed) + ", " + f);
    return rec_;
}

// One decision, by the state the ship is in.
void Commander::Turn() {
    Module1& m = game_.m;
    const Buttons b = OfferedButtons(m);
    switch (m.GameState) {
    case StCombat:
        // Without a fight to win, half the cargo buys the way free; with none aboard only the
        // battle is left.
        if (b.Cargo2 && CargoUnits(m.Ship) > 0) {
            ++rec_.jettisons;
            Do("Cargo/2", [this] { game_.Cargo2(); });
        } else if (b.Battle) {
            Do("Battle", [this] { game_.BattleButton(); });
        } else {
            throw Cannot{"a fight with neither Battle nor Cargo/2 offered"};
        }
        return;
    case StMerchant:  // fly on past the merchant's fight
    case StJump:
        Do("Jump", [this] { game_.Jump(); });
        return;
    case StBlocked:
        FlyOn("blockaded with nowhere to go");
        return;
    case StInSpace:
        if (b.Docking)
            Do("Docking", [this] { game_.Docking(); });
        else
            FlyOn("in space with no destination and no docking");
        return;
    case StDock:
        AtDock();
        return;
    default:
        throw Cannot{"state " + std::to_string(m.GameState) + " between actions"};
    }
}

void Commander::AtDock() {
    Module1& m = game_.m;
    SellCargo();
    if (game_.market.open && game_.market.salvage) Do("Market sell salvage", [this] { game_.MarketSalvage(); });
    while (m.Ship.Fuel < m.Ship.FuelMax && m.Ship.Cash >= FuelUnitPrice && OfferedButtons(m).BuyFuel)
        Do("1 Fuel", [this] { game_.BuyFuel(); });
    BuyUpgrades();
    int goods = 0;
    const int option = BestDestination(&goods);
    if (option == 0) throw Cannot{"docked with no destination"};
    if (goods) LoadCargo(goods);
    JumpTo(option);
}

void Commander::SellCargo() {
    const ShipData& s = game_.m.Ship;
    for (int h = 1; h <= 3; ++h) {
        if (s.CargoQty[h] == 0 || PriceHere(game_.m, s.CargoType[h]) == 0) continue;
        if (!game_.market.open) Do("Trade", [this] { game_.Trade(); });
        if (h == 3 && !game_.market.hold3) Do("Market again active", [this] { game_.MarketActivate(); });
        const std::string n = Plain(s.CargoQty[h]);
        Do("Market hold " + std::to_string(h), [this, h] { game_.MarketHold(h); });
        Do("Market quantity " + n, [this, n] { game_.MarketQuantity(n); });
        Do("Market sell", [this] { game_.MarketSell(); });
        ++rec_.trades;
    }
}

void Commander::BuyUpgrades() {
    const ShipData& s = game_.m.Ship;
    if (s.CargoBay || s.Cash < BayPrice * 2) return;
    if (!game_.station.open) Do("Service", [this] { game_.Service(); });
    if (!game_.StationBoxShown(3)) return;
    Do("Station box 3", [this] { game_.StationTick(3); });
    Do("Station buy", [this] { game_.StationBuy(); });
}

// The destination option that promises the most per hour of flight, and the goods to carry
// there (0 when nothing here is worth carrying). Contraband is never carried.
int Commander::BestDestination(int* goods) {
    const Module1& m = game_.m;
    const int holds = m.Ship.CargoBay ? 3 : 2;
    double best = -1;
    int bestOption = 0;
    *goods = 0;
    for (int i : game_.DestinationsShown()) {
        if (i == 5) continue;
        const DestOption& o = m.Options[static_cast<size_t>(i)];
        const int line = static_cast<int>(Val(o.Tag));
        const int dist = std::max(1, static_cast<int>(Val(m.Row(m.Ship.Planet).Dist(i))));
        const int kind = KindIndex(m.Row(line).Kind());
        const double hours = 9.0 * dist + 24;
        int bestGoods = 0;
        double gain = 0;
        for (int g = 1; g <= 6; ++g) {
            const int price = PriceHere(m, g);
            if (price == 0) continue;
            const int units = std::min<int32_t>(holds * 10, std::max<int32_t>(0, m.Ship.Cash - Reserve(m.Ship)) / price);
            const double profit = static_cast<double>(ExpectedPrice(g, kind) * dist - price) * units;
            if (profit > gain) {
                gain = profit;
                bestGoods = g;
            }
        }
        if (gain / hours > best) {
            best = gain / hours;
            bestOption = i;
            *goods = bestGoods;
        }
    }
    return bestOption;
}

void Commander::LoadCargo(int goods) {
    const ShipData& s = game_.m.Ship;
    const int price = PriceHere(game_.m, goods);
    if (price == 0) return;
    for (int h = 1; h <= 3; ++h) {
        if (h == 3 && !s.CargoBay) break;
        if (s.CargoQty[h] > 0 && s.CargoType[h] != goods) continue;
        const int n = std::min<int32_t>(10 - s.CargoQty[h], (s.Cash - Reserve(s)) / price);
        if (n < 1) break;
        if (!game_.market.open) Do("Trade", [this] { game_.Trade(); });
        if (h == 3 && !game_.market.hold3) Do("Market again active", [this] { game_.MarketActivate(); });
        const std::string q = std::to_string(n);
        Do("Market hold " + std::to_string(h), [this, h] { game_.MarketHold(h); });
        Do("Market goods " + std::to_string(goods), [this, goods] { game_.MarketGoods(goods); });
        Do("Market quantity " + q, [this, q] { game_.MarketQuantity(q); });
        Do("Market buy", [this] { game_.MarketBuy(); });
        ++rec_.trades;
    }
}

void Commander::FlyOn(const char* nowhere) {
    int goods = 0;
    const int option = BestDestination(&goods);
    if (option == 0) throw Cannot{nowhere};
    JumpTo(option);
}

void Commander::JumpTo(int option) {
    if (game_.m.TargetOption != option) Do("Destination " + std::to_string(option), [this, option] { game_.ChooseDestination(option); });
    ++rec_.jumps;
    Do("Jump", [this] { game_.Jump(); });
}

bool Commander::Answer(const std::string& title, const std::string&, int) {
    const Module1& m = game_.m;
    if (title == "Convoy" || title == "Конвой") {
        ++rec_.convoys;
        return true;  // 300 cr at the next arrival
    }
    if (title == "Custom patrol" || title == "Таможенная проверка") {
        ++rec_.customs;
        return HasContraband(m.Ship);  // the bribe only when there is something to hide
    }
    if (title == "Incoming message" || title == "Сообщение") return m.Ship.Cash > GalaxyDrivePrice;
    return true;  // Ok, and the blockade's fine
}

std::vector<GameRecord> Campaign(const std::vector<PlanetRow>& world, uint32_t first, int count) {
    std::vector<GameRecord> records;
    for (int i = 0; i < count; ++i) {
        const uint32_t seed = first + static_cast<uint32_t>(i);
        SeededDice dice(seed);
        Game game(world, dice);
        Referee referee("zv-soak commander --seed " + std::to_string(seed));
        Commander c(game, referee);
        records.push_back(c.Play(seed));
    }
    return records;
}

}  // namespace zv::soak
