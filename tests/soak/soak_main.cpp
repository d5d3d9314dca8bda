// Long runs of the soak, and of the scripted commander, with their figures.
//   zv-soak random [--seeds N] [--first S] [--seed S] [--actions A] [--go-on] [--coverage] [--trace N]
//                  [--world data.csv]
//   zv-soak commander [--seeds N] [--first S] [--seed S] [--world data.csv]
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <algorithm>

#include "soak/commander.h"
#include "soak/soak.h"
#include "main/docking.h"
#include "state/worldtable.h"

namespace {

using namespace zv::soak;

// Command-line settings with their defaults: seeds start at 1, one seed, 5000 actions a seed, 30
// trace lines, and the world table read from data.csv in the source directory.
struct Args {
    std::string mode;
    uint32_t first = 1;
    int seeds = 1;
    long actions = 5000;
    bool goOn = false;
    bool coverage = false;
    size_t trace = 30;
    std::string world = ZV_SOURCE_DIR "/data.csv";
};

// Prints both forms of the command to stderr and exits with 2, the same code main returns when the
// world table cannot be read; Parse calls it when there are too few arguments, on an unknown flag,
// and when a flag lacks its value.
[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: zv-soak random [--seeds N] [--first S] [--seed S] [--actions A] [--go-on] [--coverage] [--trace N] [--world FILE]\n"
                 "       zv-soak commander [--seeds N] [--first S] [--seed S] [--world FILE]\n");
    std::exit(2);
}

Args Parse(int argc, char** argv) {
    if (argc < 2) Usage();
    Args a;
    a.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        // Consumes the argument after a flag by advancing i, so the loop goes on past it; with
        // "--seeds 8" value returns "8" and the next pass starts at the argument after it, while a
        // flag given last ends in Usage.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) Usage();
            return argv[++i];
        };
        // --seed sets the first seed and forces a single seed, so the order of flags matters:
        // "--seeds 5 --seed 7" runs seed 7 alone, "--seed 7 --seeds 5" runs seeds 7 to 11; atoi
        // and atol give 0 for text that is not a number.
        if (!std::strcmp(argv[i], "--seeds")) a.seeds = std::atoi(value());
        else if (!std::strcmp(argv[i], "--first")) a.first = static_cast<uint32_t>(std::strtoul(value(), nullptr, 10));
        else if (!std::strcmp(argv[i], "--seed")) a.first = static_cast<uint32_t>(std::strtoul(value(), nullptr, 10)), a.seeds = 1;
        else if (!std::strcmp(argv[i], "--actions")) a.actions = std::atol(value());
        else if (!std::strcmp(argv[i], "--go-on")) a.goOn = true;
        else if (!std::strcmp(argv[i], "--coverage")) a.coverage = true;
        else if (!std::strcmp(argv[i], "--trace")) a.trace = static_cast<size_t>(std::atol(value()));
        else if (!std::strcmp(argv[i], "--world")) a.world = value();
        else Usage();
    }
    // Rejects a seed count or action count below 1, which also catches a non-numeric value parsed
    // as 0; --first and --trace are not checked.
    if (a.seeds < 1 || a.actions < 1) Usage();
    return a;
}

// Plays one RandomPlayer a seed over consecutive seeds with the same Options, prints each seed's
// failures as they come, sums its figures into f, and then prints the totals; --go-on turns off
// stopping at a failure.
int Random(const Args& a, const std::vector<zv::PlanetRow>& world) {
    Options o;
    o.actions = a.actions;
    o.stopAtFailure = !a.goOn;
    o.traceLines = a.trace;
    const auto t0 = std::chrono::steady_clock::now();
    Figures f;
    for (int i = 0; i < a.seeds; ++i) {
        RandomPlayer player(world, a.first + static_cast<uint32_t>(i), o);
        Figures one = player.Run();
        for (const std::string& failure : one.failures) std::printf("FAILURE %s\n\n", failure.c_str());
        f.Add(one);
    }
    // The time covers every seed together, not one game.
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The total is the sum of the three action counts; with --first 3 --seeds 2 the range reads
    // "seeds 3..4".
    std::printf("seeds %u..%u: %ld actions in %.1f s: %ld chosen at random, %ld more while a popup waited, %ld by the "
                "commander before the random player took over\n",
                a.first, a.first + static_cast<uint32_t>(a.seeds) - 1, f.actions + f.actionsInWaits + f.actionsGuided,
                secs, f.actions, f.actionsInWaits, f.actionsGuided);
    std::printf("games started %ld:", f.games);
    // Only ends that occurred at least once are printed.
    for (int e = 0; e < EndCount; ++e)
        if (f.ends[static_cast<size_t>(e)]) std::printf(" %s %ld;", EndName(static_cast<End>(e)), f.ends[static_cast<size_t>(e)]);
    std::printf("\npopups answered %ld, message boxes %ld\n", f.popups, f.messageBoxes);
    std::printf("invariant breaks %ld, stranded players (nothing changes) %ld, players left only waiting %ld, "
                "driver faults %ld\n",
                f.invariantBreaks, f.strandings, f.onlyWaiting, f.driverFaults);
    std::printf("popups of the main screen by kind: asked; asked while Battle would open a battle; battles opened "
                "while one waited: ended before the answer, still open at it, the game ended under it\n");
    for (const auto& [kind, q] : f.questions)
        std::printf("  %-16s %8ld %8ld %8ld: %ld ended, %ld open, %ld game over\n", kind.c_str(), q.asked,
                    q.couldOpen, q.battlesOpened, q.endedBeforeAnswer, q.openAtAnswer, q.gameEnded);
    std::printf("failures %zu\n", f.failures.size());
    // The per-action and per-log-line counts are printed only with --coverage.
    if (a.coverage) {
        std::printf("\nactions chosen:\n");
        for (const auto& [name, n] : f.done) std::printf("  %8ld  %s\n", n, name.c_str());
        std::printf("\nlog lines (digits left out):\n");
        for (const auto& [line, n] : f.logged) std::printf("  %8ld  %s\n", n, line.c_str());
    }
    // The exit code is 1 if any seed failed, else 0.
    return f.failures.empty() ? 0 : 1;
}

// Sorts its own copy and takes the upper middle for an even count: {5,1,9,3} sorts to {1,3,5,9}
// and index 2 gives 5; an empty list gives 0.
int32_t Median(std::vector<int32_t> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Plays the scripted commander's Campaign over the seeds, then folds each GameRecord into end
// counts, cash figures and day medians; the exit code follows the failure count.
int Commanders(const Args& a, const std::vector<zv::PlanetRow>& world) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<GameRecord> games = Campaign(world, a.first, a.seeds);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::array<long, EndCount> ends{};
    long actions = 0, failures = 0, rich = 0, richByExplosion = 0, drives = 0;
    std::vector<int32_t> atExplosion, best;
    std::vector<int32_t> richDay;
    int lastDay = 0;
    for (const GameRecord& g : games) {
        ++ends[static_cast<size_t>(g.end)];
        actions += g.actions;
        failures += static_cast<long>(g.failures.size());
        for (const std::string& f : g.failures) std::printf("FAILURE %s\n\n", f.c_str());
        if (!g.stuck.empty()) std::printf("STUCK seed %u: %s\n", g.seed, g.stuck.c_str());
        // A negative dayExploded marks a game where the star never exploded, so only games with an
        // explosion add to the cash-at-explosion median.
        if (g.dayExploded >= 0) atExplosion.push_back(g.cashAtExplosion);
        best.push_back(g.bestCash);
        if (g.dayRich >= 0) {
            ++rich;
            richDay.push_back(g.dayRich);
            // Counts a rich game as rich by the explosion when it became rich on or before the
            // explosion day, or when the star never exploded.
            if (g.dayExploded < 0 || g.dayRich <= g.dayExploded) ++richByExplosion;
        }
        if (g.driveBought) ++drives;
        lastDay = std::max(lastDay, g.dayEnded);
        // The per-seed line is printed only for runs of ten seeds or fewer.
        if (a.seeds <= 10)
            std::printf("seed %u: %s after %ld actions on day %d; cash at the explosion %d, best %d, richer than the "
                        "drive from day %d; star day %d, hole seen day %d, exit found day %d, reached day %d; "
                        "%ld trades, %ld jumps (%ld between sectors), %ld jettisons, %ld battles, %ld customs, "
                        "%ld escorts\n",
                        g.seed, EndName(g.end), g.actions, g.dayEnded, g.cashAtExplosion, g.bestCash, g.dayRich,
                        g.dayExploded, g.dayHoleSeen, g.dayExitFound, g.dayExitReached, g.trades, g.jumps,
                        g.sectorJumps, g.jettisons, g.battles, g.customs, g.convoys);
    }
    std::printf("commander, seeds %u..%u: %zu games, %ld actions in %.1f s\n", a.first,
                a.first + static_cast<uint32_t>(a.seeds) - 1, games.size(), actions, secs);
    std::printf("ends:");
    for (int e = 0; e < EndCount; ++e)
        if (ends[static_cast<size_t>(e)]) std::printf(" %s %ld;", EndName(static_cast<End>(e)), ends[static_cast<size_t>(e)]);
    // The share of games that ended as Won, as a percentage of all games played.
    std::printf("\nwin rate %.1f%%\n", 100.0 * static_cast<double>(ends[static_cast<size_t>(End::Won)]) / static_cast<double>(games.size()));
    std::printf("cash above the drive's price (%d cr): %ld games, %ld of them by the explosion; median first day %d; "
                "drive bought in %ld games\n",
                zv::GalaxyDrivePrice, rich, richByExplosion, Median(richDay), drives);
    std::printf("cash at the explosion: median %d; best cash of a game: median %d\n", Median(atExplosion), Median(best));
    std::printf("median cash by day:");
    // Samples every tenth day from 0 to the latest end day, taking the median over the games whose
    // cashByDay is long enough; with a latest day of 25 it prints d0, d10 and d20, each followed
    // by the number of games in parentheses.
    for (int d = 0; d <= lastDay; d += 10) {
        std::vector<int32_t> at;
        for (const GameRecord& g : games)
            if (static_cast<int>(g.cashByDay.size()) > d) at.push_back(g.cashByDay[static_cast<size_t>(d)]);
        std::printf(" d%d %d (%zu)", d, Median(at), at.size());
    }
    std::vector<int32_t> escapeDays, sectorJumps, battles, lostSteps;
    for (const GameRecord& g : games) {
        // Escape time is counted only for won games in which the star exploded.
        if (g.end == End::Won && g.dayExploded >= 0) escapeDays.push_back(g.dayEnded - g.dayExploded);
        sectorJumps.push_back(static_cast<int32_t>(g.sectorJumps));
        battles.push_back(static_cast<int32_t>(g.battles));
        if (g.end != End::Won) {
            if (g.sectorsFromExit >= 0) lostSteps.push_back(g.sectorsFromExit);
            std::printf("\n  seed %u %s on day %d (star day %d, hole seen day %d): %d sectors from the exit, %ld "
                        "sector jumps; %s",
                        g.seed, EndName(g.end), g.dayEnded, g.dayExploded, g.dayHoleSeen, g.sectorsFromExit,
                        g.sectorJumps, g.endText.c_str());
            // The last actions of a lost game are printed only when a single seed runs.
            if (a.seeds == 1) std::printf("\n  last actions:%s", g.lastActions.c_str());
        }
    }
    std::printf("\nwon games: median %d days from the explosion to the other galaxy; sector jumps a game: median %d;"
                " battles a game: median %d\n",
                Median(escapeDays), Median(sectorJumps), Median(battles));
    std::printf("failures %ld\n", failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Reads the world table before looking at the mode, so a bad table exits with 2 even for an
// unknown mode; an unknown mode reaches Usage, which also exits with 2.
int main(int argc, char** argv) {
    const Args a = Parse(argc, argv);
    std::vector<zv::PlanetRow> world;
    try {
        // ReadTable reports a table it cannot read by throwing TableError, whose message goes to
        // stderr.
        world = zv::ReadTable(a.world);
    } catch (const zv::TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (a.mode == "random") return Random(a, world);
    if (a.mode == "commander") return Commanders(a, world);
    Usage();
}
