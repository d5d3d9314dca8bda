// One full redraw of the battle window: the window's ShowAll from the battle (items, gauges,
// counters, buttons, minimap, panels) and the painting of the whole window, under the offscreen
// platform, in a battle with four opponents, an ally and rockets in flight. With ZV_SHOT naming
// a file, the frame that is measured is saved there, to see what was drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "battle/frmbattle.h"
#include "state/catalogue.h"
#include "state/dice.h"
#include "state/newgame.h"
#include "state/worldtable.h"

namespace {

using namespace zv;

void BM_BattleRedraw(benchmark::State& state) {
    ClockDice dice;
    dice.Seed(7);
    NoScreen screen;
    Module1 m;
    m.Planets = ReadTable(ZV_BUILD_DIR "/data.csv");
    m.dice = &dice;
    m.screen = &screen;
    NewGame(m);
    m.GameState = StMerchant;
    m.PirateCount = 4;
    const int rows[] = {6, 7, 10, 11};
    for (int i = 1; i <= 4; ++i) m.Pirates[static_cast<size_t>(i)] = PirateTypes[static_cast<size_t>(rows[i - 1])];
    m.AlliesCount = 1;
    m.Allies[1] = ShipTypes[9];

    auto* w = new frmBattle(m);
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) state.SkipWithError("the battle window was not shown");
    Battle& b = w->Rules();
    // Everyone inside the visible cells, each opponent with a rocket on its way to the player.
    const int places[][3] = {{7, 7, 3}, {12, 7, 7}, {7, 12, 1}, {13, 13, 8}};
    int k = 0;
    for (int i = 1; i < b.NextItem; ++i) {
        BattleItem& it = b.Items[static_cast<size_t>(i)];
        if (it.Kind != KindOpponent || k >= 4) continue;
        it.X = static_cast<int16_t>(places[k][0]);
        it.Y = static_cast<int16_t>(places[k][1]);
        it.Heading = static_cast<int16_t>(places[k][2]);
        ++k;
        b.NewRocket(PlayerItem, i);
    }
    b.Items[AllyItem].X = 9;
    b.Items[AllyItem].Y = 11;
    w->ShowEncPirate();
    w->ShowAll();
    w->repaint();
    if (const char* shot = std::getenv("ZV_SHOT")) w->grab().save(shot);

    for (auto _ : state) {
        w->ShowAll();
        w->repaint();
    }
    delete w;
}
BENCHMARK(BM_BattleRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
