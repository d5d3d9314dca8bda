#include "soak/commander.h"

#include <algorithm>

#include "main/docking.h"
#include "main/service.h"
#include "main/view.h"
#include "market/trade.h"
#include "sectormap/discovery.h"
#include "state/catalogue.h"
#include "state/clock.h"
#include "state/numbers.h"
#include "state/prices.h"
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
    if (m.StarExploded)  // for the figures only: the strategy does not read where the exit is
        rec_.sectorsFromExit = std::max(std::abs(m.Ship.SectorX - m.ExitX), std::abs(m.Ship.SectorY - m.ExitY));
}

void Commander::NewGame(uint32_t seed) {
    rec_ = GameRecord{};
    rec_.seed = seed;
    holeX_ = holeY_ = -1;
    notExit_.clear();
}

GameRecord Commander::Play(uint32_t seed, long limit) {
    NewGame(seed);
    game_.agent = this;
    game_.Start();
    referee_.NewGame(game_.m);
    Progress last = Progress::Of(game_.m);
    long still = 0;
    try {
        Do("eng/рус", [this] { game_.SwitchLanguage(); });  // the commander reads English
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
    if (rec_.end != End::Won) rec_.lastActions = referee_.Trace();
    for (const std::string& f : referee_.failures) rec_.failures.push_back("seed " + std::to_string(seed) + ", " + f);
    return rec_;
}

// One decision, by the state the ship is in.
void Commander::Turn() {
    Module1& m = game_.m;
    if (game_.BattleShown()) {
        Fight();
        return;
    }
    const Buttons b = OfferedButtons(m);
    switch (m.GameState) {
    case StCombat:
        // Half the cargo buys the way free (one unit aboard is enough: half of it is nothing);
        // with none aboard only the battle is left.
        if (b.Cargo2 && CargoUnits(m.Ship) > 0) {
            ++rec_.jettisons;
            Do("Cargo/2", [this] { game_.Cargo2(); });
        } else if (b.Battle) {
            ++rec_.battles;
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
        else if (Escaping())
            Escape();
        else
            FlyOn("in space with no destination and no docking");
        return;
    case StDock:
        if (Escaping())
            Escape();
        else
            AtDock();
        return;
    default:
        throw Cannot{"state " + std::to_string(m.GameState) + " between actions"};
    }
}

// In a battle: pay the way out when the cash allows, else fire the laser while the turn lasts.
void Commander::Fight() {
    const zv::Battle& b = *game_.CurrentBattle();
    if (game_.m.Ship.Cash >= b.RetreatPrice())
        Do("Battle close", [this] { game_.BattleClose(); });
    else if (b.Turn.Actions > 0 && b.Offered()[4])
        Do("Battle button A", [this] { game_.BattleAction(4); });
    else
        Do("End turn", [this] { game_.BattleEndTurn(); });
}

// Docked on the trade run: sell, choose the next planet and its goods, fuel for the hop (a full
// tank once the cash allows, with the standing order to refuel at every docking), fit the
// ship, load, go. A poor commander spends on goods before fuel, and always keeps a unit aboard
// to jettison to pirates.
void Commander::AtDock() {
    Module1& m = game_.m;
    const ShipData& s = m.Ship;
    SellCargo();
    if (game_.market.open && game_.market.salvage) Do("Market sell salvage", [this] { game_.MarketSalvage(); });
    if (!game_.autoRefuel && s.Cash >= 5000) Do("Auto refueling", [this] { game_.ToggleAutoRefuel(); });
    int goods = 0;
    const int option = BestDestination(&goods);
    if (option == 0) throw Cannot{"docked with no destination"};
    const int hop = ToInt16(Val(m.Row(s.Planet).Dist(option)));  // as the jump reads the route
    const int tank = s.Cash < 1000 ? std::min<int>(hop, s.FuelMax) : s.FuelMax;
    auto fuel = [&](int upTo) {
        while (s.Fuel < upTo && s.Cash >= FuelUnitPrice && OfferedButtons(m).BuyFuel)
            Do("1 Fuel", [this] { game_.BuyFuel(); });
    };
    if (s.Cash >= 1000) fuel(tank);
    BuyUpgrades();
    if (goods) LoadCargo(goods, 30);
    if (CargoUnits(s) == 0)
        for (int g = 1; g <= 6 && CargoUnits(s) == 0; ++g)
            if (PriceHere(m, g) > 0 && PriceHere(m, g) <= s.Cash) LoadCargo(g, 1);
    fuel(tank);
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

// The station: the extended bay early; once rich, what the escape wants (diagonal jumps, fuel
// from energy in open space, jumps where no planet receives, a pod, more energy) and a clean
// record; a broken jump drive always. What is kept back pays for the intergalactic drive.
void Commander::BuyUpgrades() {
    const Module1& m = game_.m;
    const ShipData& s = m.Ship;
    struct Want {
        int box;
        int32_t keep;  // cash that must stay after the purchase
    };
    std::vector<Want> wants;
    if (!s.JumpDriveOk) wants.push_back({9, 0});
    if (!s.CargoBay) wants.push_back({3, BayPrice});
    for (int box : {6, 7, 13, 14, 11}) wants.push_back({box, 60000});
    if (s.LegalStatus > 0) wants.push_back({16, 60000});
    auto affordable = [&](const Want& w, int32_t sum) {
        const int32_t price = SystemPrice[static_cast<size_t>(w.box)];
        return !FindServiceItem(w.box)->owned(s) && s.Cash - sum - price >= w.keep;
    };
    if (std::none_of(wants.begin(), wants.end(), [&](const Want& w) { return affordable(w, 0); })) return;
    if (!game_.station.open) Do("Service", [this] { game_.Service(); });
    int32_t sum = 0;
    for (const Want& w : wants) {
        if (!game_.StationBoxShown(w.box) || !affordable(w, sum)) continue;  // some are sold only at "P" planets
        Do("Station box " + std::to_string(w.box), [this, &w] { game_.StationTick(w.box); });
        sum += SystemPrice[static_cast<size_t>(w.box)];
    }
    if (sum > 0) Do("Station buy", [this] { game_.StationBuy(); });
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
        const int line = ToInt16(Val(o.Tag));
        const int dist = std::max<int>(1, ToInt16(Val(m.Row(m.Ship.Planet).Dist(i))));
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

void Commander::LoadCargo(int goods, int units) {
    const ShipData& s = game_.m.Ship;
    const int price = PriceHere(game_.m, goods);
    if (price == 0) return;
    for (int h = 1; h <= 3 && units > 0; ++h) {
        if (h == 3 && !s.CargoBay) break;
        if (s.CargoQty[h] > 0 && s.CargoType[h] != goods) continue;
        const int n = std::min<int32_t>({10 - s.CargoQty[h], units, (s.Cash - Reserve(s)) / price});
        if (n < 1) continue;
        if (!game_.market.open) Do("Trade", [this] { game_.Trade(); });
        if (h == 3 && !game_.market.hold3) Do("Market again active", [this] { game_.MarketActivate(); });
        const std::string q = std::to_string(n);
        Do("Market hold " + std::to_string(h), [this, h] { game_.MarketHold(h); });
        Do("Market goods " + std::to_string(goods), [this, goods] { game_.MarketGoods(goods); });
        Do("Market quantity " + q, [this, q] { game_.MarketQuantity(q); });
        Do("Market buy", [this] { game_.MarketBuy(); });
        units -= n;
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

// ---- the escape ----

// Once the star has exploded and the black hole shows on the map, the corner it grows from
// is known: the escape sector is one of the four in the opposite corner.
bool Commander::Escaping() {
    const Module1& m = game_.m;
    if (!m.StarExploded) return false;
    if (holeX_ < 0) {
        int n = 0, columns = 0, rows = 0;
        for (int r = 1; r <= GalaxySize; ++r)
            for (int c = 1; c <= GalaxySize; ++c)
                if (m.Galaxy[r][c] == BlackHoleCard) ++n, columns += c, rows += r;
        if (n == 0) return false;
        holeX_ = columns * 2 < n * (GalaxySize + 1) ? 0 : GalaxySize + 1;
        holeY_ = rows * 2 < n * (GalaxySize + 1) ? 0 : GalaxySize + 1;
        rec_.dayHoleSeen = Day(m);
    }
    return true;
}

void Commander::Escape() {
    Module1& m = game_.m;
    const ShipData& s = m.Ship;
    if (s.GalaxyDrive) {  // bought: the other galaxy is a destination now
        const std::vector<int> shown = game_.DestinationsShown();
        if (std::find(shown.begin(), shown.end(), 5) != shown.end()) {
            JumpTo(5);
            return;
        }
    }
    if (m.Galaxy[s.SectorY][s.SectorX] == EscapeCard) {
        if (rec_.dayExitReached < 0) rec_.dayExitReached = Day(m);
        // The drive is offered at every docking here: trade between the sector's planets, and
        // dock again, until the cash is enough.
        if (m.GameState == StDock) AtDock();
        else FlyOn("in the escape sector with nowhere to dock");
        return;
    }
    if (m.GameState == StDock) {
        BuyUpgrades();  // a broken jump drive first of all
        if (CargoUnits(s) == 0) {  // one unit to jettison to pirates on the way
            for (int g = 1; g <= 6 && CargoUnits(s) == 0; ++g)
                if (PriceHere(m, g) > 0) LoadCargo(g, 1);
        }
    }
    if (!s.JumpDriveOk) throw Cannot{"the jump drive broken where it cannot be mended"};
    if (FuelForSectorJump()) MapStep();
}

// Six units for a sector jump: bought at the dock, or made from an energy cell in space.
// False when this turn went to getting them.
bool Commander::FuelForSectorJump() {
    Module1& m = game_.m;
    const ShipData& s = m.Ship;
    if (s.Fuel >= 6) return true;
    const Buttons b = OfferedButtons(m);
    if (m.GameState == StDock && b.BuyFuel && s.Cash >= FuelUnitPrice) {
        while (s.Fuel < s.FuelMax && s.Cash >= FuelUnitPrice) Do("1 Fuel", [this] { game_.BuyFuel(); });
        return s.Fuel >= 6;
    }
    if (b.FuelCrack && s.Energy > 0) {
        Do("Energy -> Fuel", [this] { game_.FuelCrack(); });
        return false;
    }
    // Broke and dry: only the jump's wait for help is left (a unit now and then), or a hop to
    // another planet of the sector with what fuel there is.
    FlyOn("no fuel for the sector jump, no cash, and nowhere to wait for help");
    return false;
}

// One sector nearer the escape: on the map, pick the corner sectors next to the ship to see
// which shows the escape card, then pick the neighbour nearest to it (or to the corner
// sectors still in question), farthest from the hole, that offers a jump, and jump.
void Commander::MapStep() {
    const Module1& m = game_.m;
    const ShipData& s = m.Ship;
    if (!game_.mapOpen) Do("Sector map", [this] { game_.SectorMapButton(); });
    auto pick = [this](int i) { Do("Map pick " + std::to_string(i), [this, i] { game_.MapPick(i); }); };
    auto cardOf = [&m](int i) { return m.Galaxy[SectorRow(i)][SectorColumn(i)]; };
    auto steps = [&s](int a, int b) {
        const int dx = std::abs(SectorColumn(a) - SectorColumn(b)), dy = std::abs(SectorRow(a) - SectorRow(b));
        return s.NavSystem ? std::max(dx, dy) : dx + dy;
    };

    std::vector<int> targets;
    for (int i = 1; i <= SectorCount; ++i)
        if (cardOf(i) == EscapeCard) targets = {i};
    if (targets.empty()) {
        const int x0 = holeX_ == 0 ? GalaxySize - 1 : 1, y0 = holeY_ == 0 ? GalaxySize - 1 : 1;
        for (int x = x0; x <= x0 + 1; ++x)
            for (int y = y0; y <= y0 + 1; ++y) {
                const int i = SectorIndex(x, y);
                if (notExit_.count(i)) continue;
                if (i != s.Sector && IsNeighbour(s, i)) {
                    pick(i);
                    if (cardOf(i) == EscapeCard) {
                        rec_.dayExitFound = Day(m);
                        targets = {i};
                        break;
                    }
                    notExit_.insert(i);
                    continue;
                }
                targets.push_back(i);
            }
        if (targets.size() == 1 && cardOf(targets[0]) == EscapeCard) targets.resize(1);
    }
    if (targets.empty()) throw Cannot{"every corner sector picked, and none showed the escape card"};

    std::vector<std::pair<int, int>> ranked;  // (score, sector): nearer the targets, then farther from the hole
    const int hole = SectorIndex(std::clamp(holeX_, 1, GalaxySize), std::clamp(holeY_, 1, GalaxySize));
    for (int i = 1; i <= SectorCount; ++i) {
        if (i == s.Sector || !IsNeighbour(s, i) || cardOf(i) == BlackHoleCard) continue;
        int nearest = 99;
        for (int t : targets) nearest = std::min(nearest, steps(i, t));
        ranked.push_back({nearest * 100 - steps(i, hole), i});
    }
    std::sort(ranked.begin(), ranked.end());
    for (const auto& [score, i] : ranked) {
        pick(i);
        if (!game_.panel.Visible || !game_.panel.JumpVisible) continue;
        ++rec_.sectorJumps;
        Do("Map jump", [this] { game_.MapJump(); });
        return;
    }
    throw Cannot{"no neighbouring sector to jump to: " + Summary(m)};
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
    return true;  // Ok, the blockade's fine, and the retreat (the rules refuse it without the cash)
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
