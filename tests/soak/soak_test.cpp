// The soak in the test suite: a short random run over a few seeds must break nothing, strand
// no player, and the scripted commander's games must all end legitimately. The checks the soak
// relies on are tested first: each invariant catches the fault it names.
#include <gtest/gtest.h>

#include <functional>

#include "soak/commander.h"
#include "soak/soak.h"
#include "state/clock.h"
#include "state/newgame.h"
#include "state/worldtable.h"

namespace zv::soak {
namespace {

const std::vector<PlanetRow>& World() {
    static const std::vector<PlanetRow> world = ReadTable(ZV_SOURCE_DIR "/data.csv");
    return world;
}

#ifdef ZV_SANITIZED
constexpr long ShortRun = 2000;  // the sanitizers make every action many times slower
constexpr int CommanderSeeds = 3;
#else
constexpr long ShortRun = 40000;
constexpr int CommanderSeeds = 10;
#endif

// A new game docked at the start, as the program makes it.
struct Fresh {
    SeededDice dice{1};
    Game game{World(), dice};
    Fresh() { game.Start(); }
};

struct Fault {
    const char* name;
    std::function<void(Module1&)> make;
    const char* expect;  // the start of the line that names it
};

TEST(SoakInvariants, EachCatchesItsFault) {
    const Fault faults[] = {
        {"fuel above the tank", [](Module1& m) { m.Ship.Fuel = 7; }, "Fuel within"},
        {"fuel below 0", [](Module1& m) { m.Ship.Fuel = -1; }, "Fuel within"},
        {"energy above its cells", [](Module1& m) { m.Ship.Energy = 3; }, "Energy within"},
        {"shields of 7", [](Module1& m) { m.Ship.ShieldMax = 7; }, "ShieldMax"},
        {"a rack slot of 1", [](Module1& m) { m.Ship.RocketRack[2] = 1; }, "rack slot 2"},
        {"eleven units in a hold", [](Module1& m) { m.Ship.CargoQty[1] = 11, m.Ship.CargoType[1] = 2; }, "hold 1 within"},
        {"goods without units", [](Module1& m) { m.Ship.CargoType[2] = 4; }, "hold 2 has goods"},
        {"hold 3 without the bay", [](Module1& m) { m.Ship.CargoQty[3] = 1, m.Ship.CargoType[3] = 1; }, "hold 3 empty"},
        {"negative cash", [](Module1& m) { m.Ship.Cash = -5; }, "Cash not below"},
        {"sector off its row", [](Module1& m) { m.Ship.Sector = 27; }, "Sector ="},
        {"a count beyond its rows", [](Module1& m) { m.PirateCount = 2; }, "opponent row 1"},
        {"an ally counted, none there", [](Module1& m) { m.AlliesCount = 1; }, "ally row 1"},
        {"a battle flagged open", [](Module1& m) { m.BattleOpen = true; }, "no battle flagged"},
        {"a popup left open", [](Module1& m) { m.GameState = StPopup; }, "a game state"},
        {"a fight against nobody", [](Module1& m) { m.GameState = StCombat; }, "combat pending"},
        {"a battle's end left behind", [](Module1& m) { m.StateAfterPopup = StJump; }, "no state left"},
        {"a popup still counted", [](Module1& m) { m.PopupsOpen = 1; }, "no popup counted"},
        {"an hour of 24", [](Module1& m) { m.DayHour = 24; }, "DayHour"},
        {"the star early", [](Module1& m) { m.StarExploded = true; }, "the star exploded"},
        {"under way, nothing left", [](Module1& m) { m.GameState = StJump, m.Target.Dist = 0; }, "under way"},
        {"a hunter at 5", [](Module1& m) { m.HunterTrack[1] = 5; }, "hunter 1"},
        {"the galaxy without the drive", [](Module1& m) { m.TargetOption = 100; }, "the other galaxy"},
    };
    {
        Fresh f;
        EXPECT_EQ(Broken(f.game.m, true, false), std::vector<std::string>{}) << "a new game";
    }
    for (const Fault& fault : faults) {
        Fresh f;
        fault.make(f.game.m);
        const std::vector<std::string> broken = Broken(f.game.m, true, false);
        ASSERT_FALSE(broken.empty()) << fault.name;
        EXPECT_EQ(broken[0].rfind(fault.expect, 0), 0u) << fault.name << ": " << broken[0];
    }
}

TEST(SoakInvariants, TheClockNeverRunsForwardAndCashNeverWraps) {
    Fresh f;
    Watch w;
    w.Reset(f.game.m);
    PassTime(f.game.m, 5);
    EXPECT_TRUE(w.Step(f.game.m).empty());
    f.game.m.DayHour += 1;
    EXPECT_EQ(w.Step(f.game.m), std::vector<std::string>{"the clock ran forward by 1 hours"});
    f.game.m.Ship.Cash = 2147483000;
    EXPECT_EQ(w.Step(f.game.m).size(), 1u);
    f.game.m.Galaxy[4][4] = 21;  // the ship's sector, in the hole: the next hour must end the game
    EXPECT_TRUE(w.Step(f.game.m).empty());
    f.game.m.DayHour -= 1;
    EXPECT_EQ(w.Step(f.game.m), std::vector<std::string>{"time passed with the ship in the black hole"});
}

TEST(Soak, AShortRandomRunBreaksNothing) {
    Options o;
    o.actions = ShortRun;
    const Figures f = RunSeeds(World(), 1, 4, o);
    for (const std::string& failure : f.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(f.actions, 4 * ShortRun);
    EXPECT_GT(f.games, 4);
    EXPECT_EQ(f.driverFaults, 0);
    // Battles opened while the main screen's questions waited, and fought to their end under one;
    // the full run opens them under the blockade's fine and the customs bribe too.
    long opened = 0, ended = 0;
    for (const auto& [kind, q] : f.questions) {
        opened += q.battlesOpened;
        ended += q.endedBeforeAnswer;
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(ended, 0);
#ifndef ZV_SANITIZED
    for (const char* kind : {"briefing", "blockade fine", "customs bribe"})
        EXPECT_GT(f.questions.count(kind) ? f.questions.at(kind).battlesOpened : 0, 0) << kind;
#endif
}

// A world whose cards 3, 4, 6, 12, 13 and 20 have no planet that receives a sector jump: the
// exploration drive jumps there into open space and arrives with the tank dry. The soak found
// players stranded there with the clock stopped (seeds 3 and 4): no destination to wait for
// help on, too little fuel for the map. They must be able to go on.
TEST(Soak, OpenSpaceWithADryTankStrandsNoOne) {
    std::vector<PlanetRow> world = World();
    for (size_t line = 2; line < world.size(); ++line) {
        const std::string card = world[line].Card();
        if (card == "3" || card == "4" || card == "6" || card == "12" || card == "13" || card == "20")
            world[line].Fields[6] = "0";
    }
    Options o;
    o.actions = ShortRun;
    const Figures f = RunSeeds(world, 3, 2, o);
    for (const std::string& failure : f.failures) ADD_FAILURE() << failure;
    EXPECT_GT(f.logged.count("Intersector jump to Sector "), 0u);
}

// Every game the commander plays ends as a game can end, and the game can be won through its
// own rules: the escape sector found, the drive bought, the jump to the other galaxy made.
TEST(Commander, EveryGameEndsLegitimatelyAndTheGameCanBeWon) {
    int won = 0;
    for (const GameRecord& g : Campaign(World(), 1, CommanderSeeds)) {
        for (const std::string& failure : g.failures) ADD_FAILURE() << failure;
        EXPECT_TRUE(g.end == End::Won || g.end == End::Destroyed || g.end == End::Swallowed || g.end == End::Arrested)
            << "seed " << g.seed << ": " << EndName(g.end) << " " << g.stuck;
        EXPECT_GT(g.trades, 0) << "seed " << g.seed;
        won += g.end == End::Won;
    }
    EXPECT_GT(won, 0);
}

}  // namespace
}  // namespace zv::soak
