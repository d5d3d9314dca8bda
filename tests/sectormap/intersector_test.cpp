// The map's Jump: its guards, the mishaps on a triple roll, the jump into a planet or open
// space handed to the jump cycle, and a panel outlived by the ship's systems.
#include <gtest/gtest.h>

#include "main/jump.h"
#include "map_world.h"
#include "sectormap/intersector.h"

using namespace zv;
using namespace zv::test;

namespace {

// Sector 29 (card 12, Kappa and Mu) picked from the dock in sector 28, the main screen's
// Jump wired to the real jump cycle.
struct Picked : MapGame {
    Picked() {
        Lay(29, 12);
        ISector_Click(m, panel, 29);
        screen.onPressJump = [this] { CMD_Start_Click(m); };
    }
    // Three dice that are not a triple.
    void NoMishap() {
        dice.Face(2, 6);
        dice.Face(4, 6);
        dice.Face(2, 6);
    }
    void Triple(int face) {
        for (int k = 0; k < 3; ++k) dice.Face(face, 6);
    }
    // The start press of the jump cycle: the hunters' die, then the first step's flight roll
    // (a 3: nothing at law levels 1 and 2).
    void FirstStep() {
        dice.Face(1, 9);
        dice.Face(3, 6);
    }
    std::vector<std::string> English() const {
        std::vector<std::string> out;
        for (const LogLine& l : screen.log) out.push_back(l.mm);
        return out;
    }
};

}  // namespace

// States other than Dock and In space ignore the press entirely; the map stays open.
TEST(MapJump, IgnoredOutsideDockAndSpace) {
    for (int16_t state : {StJump, StMerchant, StCombat, StBlocked, StPopup}) {
        Picked g;
        g.m.GameState = state;
        const long clock = g.Clock();
        CmdJump_Click(g.m, g.panel);
        EXPECT_EQ(g.m.GameState, state);
        EXPECT_EQ(g.m.Ship.Sector, 28);
        EXPECT_TRUE(g.screen.log.empty()) << state;
        EXPECT_EQ(g.screen.calls["HideSectorMap"], 0) << state;
        EXPECT_EQ(g.screen.calls["PressJump"], 0) << state;
        EXPECT_TRUE(g.panel.Visible);
        EXPECT_EQ(g.Clock(), clock);
    }
}

// Low fuel and a broken drive are logged in red and close the map with nothing else done.
TEST(MapJump, FuelAndDriveGuards) {
    struct Case {
        int16_t fuel;
        bool drive;
        const char* en;
        const char* ru;
    } cases[] = {
        {5, true, "Low fuel", "Недостаточно топлива"},
        {6, false, "Fix jump drive!", "Прыжковый двигатель сломан!"},
        {2, false, "Low fuel", "Недостаточно топлива"},  // the fuel is looked at first
    };
    for (const Case& c : cases) {
        Picked g;
        g.m.Ship.Fuel = c.fuel;
        g.m.Ship.JumpDriveOk = c.drive;
        CmdJump_Click(g.m, g.panel);
        ASSERT_EQ(g.screen.log.size(), 1u) << c.en;
        EXPECT_EQ(g.screen.log[0].mm, c.en);
        EXPECT_EQ(g.screen.log[0].mmr, c.ru);
        EXPECT_EQ(g.screen.log[0].clr, ClrRed);
        EXPECT_EQ(g.screen.calls["HideSectorMap"], 1);
        EXPECT_EQ(g.screen.calls["PressJump"], 0);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuel);
        EXPECT_EQ(g.m.GameState, StDock);
        EXPECT_EQ(g.m.Ship.Sector, 28);
        EXPECT_EQ(g.m.TargetOption, 0);
    }
}

// A triple 1 burns the jump's fuel, a triple 3 breaks the drive; either leaves the ship in
// space where it was, with the map closed. Other triples jump.
TEST(MapJump, MishapsOnATripleRoll) {
    struct Case {
        int face;
        const char* en;
        int16_t fuel;
        bool drive;
    } cases[] = {{1, "Jump fail!", 0, true}, {3, "Fix jump drive!", 6, false}};
    for (const Case& c : cases) {
        Picked g;
        g.Triple(c.face);
        CmdJump_Click(g.m, g.panel);
        ASSERT_EQ(g.English(), (std::vector<std::string>{c.en}));
        EXPECT_EQ(g.screen.log[0].clr, ClrRed);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuel);
        EXPECT_EQ(g.m.Ship.JumpDriveOk, c.drive);
        EXPECT_EQ(g.m.GameState, StInSpace);
        EXPECT_EQ(g.m.Ship.Sector, 28);
        EXPECT_EQ(g.m.Ship.Planet, 2);
        EXPECT_EQ(g.screen.calls["ShowAll"], 1);
        EXPECT_EQ(g.screen.calls["HideSectorMap"], 1);
        EXPECT_EQ(g.screen.calls["PressJump"], 0);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    Picked g;
    g.Triple(2);
    g.FirstStep();
    CmdJump_Click(g.m, g.panel);
    EXPECT_EQ(g.m.Ship.Sector, 29);
    EXPECT_EQ(g.m.GameState, StJump);
}

// From sector 28 into sector 29: the ship enters the sector, the destination is the chosen
// arrival planet six steps away, and the jump cycle starts and flies the first step.
TEST(MapJump, IntoAnArrivalPlanetFliesTheFirstStep) {
    Picked g;
    g.panel.Options[1].Selected = false;  // the player chose Mu
    g.panel.Options[2].Selected = true;
    g.NoMishap();
    g.FirstStep();
    const long clock = g.Clock();
    CmdJump_Click(g.m, g.panel);

    EXPECT_EQ(g.m.Ship.Sector, 29);
    EXPECT_EQ(g.m.Ship.SectorX, 5);
    EXPECT_EQ(g.m.Ship.SectorY, 4);
    EXPECT_EQ(g.m.TargetOption, 1);
    EXPECT_EQ(g.m.Ship.Planet, Mu);
    EXPECT_EQ(g.m.Target.Id, Mu);
    EXPECT_EQ(g.m.Target.Name, "Mu");
    EXPECT_EQ(g.m.Target.Kind, "P");
    EXPECT_EQ(g.m.Target.Law, 1);
    EXPECT_TRUE(g.m.Target.Gate);
    EXPECT_EQ(g.m.GameState, StJump);
    EXPECT_EQ(g.m.Target.Dist, 5);  // the first of six steps is flown
    EXPECT_EQ(g.m.Ship.Fuel, 5);
    EXPECT_EQ(g.m.Ship.CargoDist[1], 6);
    EXPECT_EQ(clock - g.Clock(), 9);
    EXPECT_EQ(g.English(), (std::vector<std::string>{"Intersector jump to Sector 12", "Distance:  6", "Jump to Mu",
                                                      "Distance:  5"}));
    EXPECT_EQ(g.screen.log[0].mmr, "Межсекторный прыжок в C\xD0\xB5\xD0\xBA\xD1\x82\xD0\xBE\xD1\x80 12");  // Latin C
    EXPECT_EQ(g.screen.log[0].clr, ClrWhite);
    EXPECT_EQ(g.screen.calls["ShowTargetInfo"], 1);
    EXPECT_EQ(g.screen.calls["HideSectorMap"], 1);
    EXPECT_EQ(g.screen.calls["PressJump"], 1);
    EXPECT_EQ(g.dice.Left(), 0u);
    EXPECT_TRUE(g.panel.Visible);  // the panel still shows the sector, now the ship's own
}

// The panel of the ship's own sector jumps again into it, to the same planet.
TEST(MapJump, AgainIntoTheShipsOwnSector) {
    Picked g;
    g.NoMishap();
    g.FirstStep();
    CmdJump_Click(g.m, g.panel);
    g.m.GameState = StInSpace;
    g.m.Ship.Fuel = 6;
    g.NoMishap();
    g.FirstStep();
    CmdJump_Click(g.m, g.panel);
    EXPECT_EQ(g.screen.calls["PressJump"], 2);
    EXPECT_EQ(g.m.Ship.Sector, 29);
    EXPECT_EQ(g.m.Target.Id, Kappa);
    EXPECT_EQ(g.m.GameState, StJump);
}

// Into a sector without arrival planets, with the exploration drive: open space, law 1..3.
TEST(MapJump, IntoOpenSpace) {
    Picked g;
    g.Lay(27, 7);
    g.m.Ship.ExploreDrive = true;
    ISector_Click(g.m, g.panel, 27);
    g.NoMishap();
    g.dice.Face(3, 3);  // open space's law level
    g.dice.Face(1, 9);
    g.dice.Face(4, 6);  // law 3: nothing
    CmdJump_Click(g.m, g.panel);

    EXPECT_EQ(g.m.Ship.Sector, 27);
    EXPECT_EQ(g.m.Ship.Planet, OpenSpaceLine);
    EXPECT_EQ(g.m.Target.Id, OpenSpaceLine);
    EXPECT_EQ(g.m.Target.Name, "Space");
    EXPECT_EQ(g.m.Target.Kind, "0");
    EXPECT_EQ(g.m.Target.Law, 3);
    EXPECT_TRUE(g.m.Target.Gate);
    EXPECT_EQ(g.m.Target.Dist, 5);
    EXPECT_EQ(g.m.GameState, StJump);
    // Line 99's card text names the sector.
    EXPECT_EQ(g.English(), (std::vector<std::string>{"Intersector jump to Sector 0", "Distance:  6", "Jump to Space",
                                                      "Distance:  5"}));
    EXPECT_EQ(g.dice.Left(), 0u);
}

// A panel opened before an escape-pod rescue took the navigation system or the exploration
// drive: the press only hides the panel (no dice, no time, no jump).
TEST(MapJump, PanelOutlivedByTheShipsSystems) {
    struct Case {
        const char* what;
        int pick;
        int16_t card;
        bool lostNav, lostDrive;
    } cases[] = {
        {"diagonal without the navigation system", 37, 12, true, false},
        {"open space without the exploration drive", 27, 7, false, true},
    };
    for (const Case& c : cases) {
        Picked g;
        g.Lay(c.pick, c.card);
        g.m.Ship.NavSystem = true;
        g.m.Ship.ExploreDrive = true;
        ISector_Click(g.m, g.panel, c.pick);
        ASSERT_TRUE(g.panel.JumpVisible) << c.what;
        if (c.lostNav) g.m.Ship.NavSystem = false;
        if (c.lostDrive) g.m.Ship.ExploreDrive = false;
        g.m.GameState = StInSpace;
        const long clock = g.Clock();
        CmdJump_Click(g.m, g.panel);
        EXPECT_FALSE(g.panel.Visible) << c.what;
        EXPECT_EQ(g.m.Ship.Sector, 28) << c.what;
        EXPECT_EQ(g.m.TargetOption, 0) << c.what;
        EXPECT_EQ(g.m.GameState, StInSpace) << c.what;
        EXPECT_EQ(g.Clock(), clock) << c.what;
        EXPECT_TRUE(g.screen.log.empty()) << c.what;
        EXPECT_EQ(g.screen.calls["HideSectorMap"], 0) << c.what;
        EXPECT_EQ(g.screen.calls["PressJump"], 0) << c.what;
    }
}
