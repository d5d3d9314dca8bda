// The cost of one redraw of the main screen, background reload included.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/form1.h"
#include "state/dice.h"
#include "state/worldtable.h"

// The world table is read and the form is built before the timed loop, so only ShowAll is
// measured.
static void BM_ShowAll(benchmark::State& state) {
    zv::ClockDice dice;
    zv::Module1 m;
    m.dice = &dice;
    m.Planets = zv::ReadTable(ZV_BUILD_DIR "/data.csv");
    zv::Form1 form(m, ZV_BUILD_DIR);
    for (auto _ : state) form.ShowAll();
}
BENCHMARK(BM_ShowAll)->Unit(benchmark::kMillisecond);

// The state is set to StJump after the form is built, so the loop times the redraw in the jump
// state for comparison with BM_ShowAll.
static void BM_ShowAllInJump(benchmark::State& state) {
    zv::ClockDice dice;
    zv::Module1 m;
    m.dice = &dice;
    m.Planets = zv::ReadTable(ZV_BUILD_DIR "/data.csv");
    zv::Form1 form(m, ZV_BUILD_DIR);
    m.GameState = zv::StJump;
    for (auto _ : state) form.ShowAll();
}
BENCHMARK(BM_ShowAllInJump)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
