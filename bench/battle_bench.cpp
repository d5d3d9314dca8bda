// The battle's rules at speed: one end of turn with four opponents, an ally and rockets in
// flight, on a view that draws nothing and whose Pause returns at once, so that only the rules
// are timed. Each run starts from the same battle: the dice are seeded, the set-up is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/battle.h"
#include "state/catalogue.h"
#include "state/dice.h"
#include "state/newgame.h"
#include "state/worldtable.h"

namespace {

using namespace zv;

// The battle window's side, drawing nothing; Pause returns at once.
class NoView : public BattleView {
public:
    void ShowAll() override {}
    void Pause() override { ++pauses; }
    void DebugTxt(const std::string&, const std::string&, uint32_t) override {}
    bool AskPopup(const std::string&, const std::string&, int) override { return true; }
    bool AskRetreat(const std::string&, const std::string&) override { return false; }
    void ShowBeam(int, int, int, int) override {}
    void HideBeam() override {}
    void ShowBoom(int) override {}
    void ShowDamage(int, const std::string&) override {}
    void ShowECM(int) override {}
    void ShowEncPirate() override {}
    void Close() override {}

    int pauses = 0;  // the 200 ms waits a real window would have made
};

// The real generator, seeded: the same battle at every run.
class SeededDice : public ClockDice {
public:
    explicit SeededDice(uint32_t seed) : seed_(seed) { Seed(seed_); }
    void Reseed() override { Seed(seed_); }

private:
    uint32_t seed_;
};

const std::vector<PlanetRow>& World() {
    static const std::vector<PlanetRow> table = ReadTable(ZV_BUILD_DIR "/data.csv");
    return table;
}

// A merchant under attack by four pirates, each with a rocket on its way to the player, and
// the player's own rocket on its way to the first of them.
struct Fight {
    NoScreen screen;
    NoView view;
    SeededDice dice;
    Module1 m;
    std::unique_ptr<Battle> b;

    explicit Fight(uint32_t seed) : dice(seed) {
        m.Planets = World();
        m.dice = &dice;
        m.screen = &screen;
        NewGame(m);
        m.Ship.Shield = m.Ship.ShieldMax = 10;
        m.GameState = StMerchant;
        m.PirateCount = 4;
        const int rows[] = {6, 7, 10, 11};  // Stingrays, a Barracuda and a Mining Scat, all with rockets
        for (int i = 1; i <= 4; ++i) m.Pirates[static_cast<size_t>(i)] = PirateTypes[static_cast<size_t>(rows[i - 1])];
        m.AlliesCount = 1;
        m.Allies[1] = ShipTypes[9];
        b = std::make_unique<Battle>(m, view);
        b->Load();
        int first = 0;
        for (int i = 1; i < b->NextItem; ++i) {
            if (b->Items[static_cast<size_t>(i)].Kind != KindOpponent) continue;
            if (first == 0) first = i;
            b->NewRocket(PlayerItem, i);
        }
        b->NewRocket(first, PlayerItem);
    }

    int Count(int16_t kind) const {
        int n = 0;
        for (int i = 1; i < b->NextItem; ++i) n += b->Items[static_cast<size_t>(i)].Kind == kind;
        return n;
    }
};

void BM_BattleEndOfTurn(benchmark::State& state) {
    uint32_t seed = 0;
    double rockets = 0, opponents = 0, allies = 0, pauses = 0;
    for (auto _ : state) {
        Fight f(++seed % 64 + 1);  // 64 different battles in turn
        rockets += f.Count(KindRocket);
        opponents += f.Count(KindOpponent);
        allies += f.Count(KindAlly);
        const int before = f.view.pauses;
        const auto start = std::chrono::steady_clock::now();
        f.b->EndTurn();
        const auto end = std::chrono::steady_clock::now();
        pauses += f.view.pauses - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        benchmark::DoNotOptimize(f.b->Items);
    }
    state.counters["opponents"] = benchmark::Counter(opponents, benchmark::Counter::kAvgIterations);
    state.counters["allies"] = benchmark::Counter(allies, benchmark::Counter::kAvgIterations);
    state.counters["rockets"] = benchmark::Counter(rockets, benchmark::Counter::kAvgIterations);
    state.counters["pauses"] = benchmark::Counter(pauses, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BattleEndOfTurn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
