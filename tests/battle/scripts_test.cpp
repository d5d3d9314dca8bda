/*
 * Checks how ships act on letter scripts. ScriptsFor gives each ship name four scripts and a Strip
 * value, EndTurn draws one of an opponent's scripts with a four-sided die, ShipMove plays the
 * player's letters and PirateMove an opponent's. Each letter costs a pause. An E or H that cannot
 * act, or an opponent destroyed mid-script, ends the rest. Tests queue one Face per roll in the
 * order the code rolls and check Left() is zero, so an added or skipped roll fails.
 */
#include <gtest/gtest.h>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

TEST(BattleScripts, TheOpponentsScriptsByShipName) {
    struct Case {
        std::string name, first, last;
        int strip;
    } cases[] = {
        {"Manta", "SAMMS", "SAMMMSA", 4},      {"Hunter Manta", "SAMMS", "SAMMMSA", 4},
        {"Mining Scat", "SSAM", "AMSM", 3},    {"Harvestr", "SAM", "AMSM", 5},
        {"Stingray", "SAMSF", "SMMS", 1},      {"Hunter Stingray", "SAMSF", "SMMS", 1},
        {"Barracuda", "SMASF", "SMMSA", 2},    {"Police", "SMASF", "SMMSA", 6},
        {"Guppy", "SMASF", "SMMSA", 0},
    };
    // Hunter names share their base ship's row, and Guppy gets the same scripts as Barracuda and
    // Police but with Strip 0.
    for (const Case& c : cases) {
        const OpponentScripts& row = ScriptsFor(c.name);
        EXPECT_EQ(row.Script[0], c.first) << c.name;
        EXPECT_EQ(row.Script[3], c.last) << c.name;
        EXPECT_EQ(row.Strip, c.strip) << c.name;
    }
    EXPECT_EQ(ScriptsFor("Stingray").Script[1], "SMLLMSA");
    EXPECT_EQ(ScriptsFor("Harvestr").Script[1], "MLMR");
    EXPECT_EQ(ScriptsFor("Barracuda").Script[2], "SMAMMS");
}

TEST(BattleScripts, TheEndOfTurnDrawsOneOfFourScripts) {
    for (int k = 1; k <= 4; ++k) {
        BattleGame g;
        g.m.GameState = StBlocked;
        g.Open({Foe(5, 1, 0, "Harvestr")}, {{-30, -30, 3}});
        // Face k of 4 picks script k-1; the 2-of-2 face answers the ECM decision die that
        // PirateMove rolls before any letter.
        g.dice.Face(k, 4);
        g.dice.Face(2, 2);
        if (k == 1 || k == 4) g.dice.Face(1, 4);  // "SAM" and "AMSM" fire
        const int before = g.view.pauses;
        g.b.EndTurn();
        const size_t letters = std::string(ScriptsFor("Harvestr").Script[static_cast<size_t>(k - 1)]).size();
        // One pause per letter, so the pause count shows which script ran.
        EXPECT_EQ(static_cast<size_t>(g.view.pauses - before), letters) << k;
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(BattleScripts, RocketAtTheOpponentAhead) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 7, 5}});
    // Rack entries 2 and 4 are loaded (-1); the launch spends the lower one, entry 2, and leaves
    // entry 4.
    g.m.Ship.RocketRack = {0, 0, -1, 0, -1};
    g.b.ShipMove("F");
    EXPECT_EQ(g.b.RocketTarget, 2);
    EXPECT_EQ(g.m.Ship.RocketRack, (std::array<int16_t, 5>{0, 0, 0, 0, -1}));
    const BattleItem& r = g.Item(3);
    EXPECT_EQ(r.Kind, KindRocket);
    // The rocket starts one cell ahead of the player at (10,10) with its heading, slot 1 as the
    // first free one and item 1 as owner.
    EXPECT_EQ(r.X, 10);
    EXPECT_EQ(r.Y, 9);
    EXPECT_EQ(r.Heading, 1);
    EXPECT_EQ(r.Target, 2);
    EXPECT_EQ(r.Ref, 1);
    EXPECT_EQ(g.b.Rockets[1].Owner, 1);
    EXPECT_EQ(g.b.Rockets[1].Life, 6);
    ExpectOneLine(g.view, "Rocket is launched!", "Ракета запущена!", ClrYellow);
}

TEST(BattleScripts, NoRocketWithoutATargetOrARocket) {
    struct Case {
        int ox, oy;
        bool loaded;
    } cases[] = {{10, 4, true}, {12, 7, true}, {10, 7, false}};
    // An opponent six cells ahead at (10,4) or two columns over at (12,7) gives F no target; three
    // ahead with an empty rack does the same.
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(5)}, {{c.ox, c.oy, 5}});
        g.m.Ship.RocketRack = {0, 0, c.loaded ? int16_t(-1) : int16_t(0), 0, 0};
        const auto rack = g.m.Ship.RocketRack;
        g.b.ShipMove("F");
        EXPECT_EQ(g.m.Ship.RocketRack, rack);
        EXPECT_EQ(g.b.NextItem, 3);
        EXPECT_TRUE(g.view.log.empty());
    }
}

TEST(BattleScripts, StepsAndTurnsOfThePlayer) {
    struct Case {
        int x, y, heading;
        std::string path;
        int toX, toY, toHeading, moves, speed;
        std::string turns;
    } cases[] = {
        {10, 1, 1, "M", 10, 1, 1, 2, 1, ""},       // held at the edge, the move still spent
        {10, 10, 1, "MLM", 9, 8, 8, 1, 2, ""},
        {10, 10, 1, "MRM", 11, 8, 2, 1, 2, ""},
        {10, 10, 3, "MM", 12, 10, 3, 1, 2, ""},
        {10, 10, 1, "L", 10, 10, 8, 3, 0, "L"},
        {10, 10, 1, "LL", 10, 10, 7, 3, 0, "LL"},
        {10, 10, 1, "LR", 10, 10, 1, 3, 0, "R"},
        {10, 10, 8, "RR", 10, 10, 2, 3, 0, "RR"},
    };
    // Each case starts with 3 moves. A step spends one and raises Speed, and a turn spends none;
    // player L turns counter-clockwise (1 to 8). Every stepping case ends with an empty turns
    // record though LL was preset, and a turn the other way restarts the record, so LR leaves R.
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({});
        g.Put(1, {c.x, c.y, c.heading});
        g.b.Turn.Turns = "x";
        if (c.path.find('M') != std::string::npos) g.b.Turn.Turns = "LL";
        else g.b.Turn.Turns = "";
        g.b.ShipMove(c.path);
        EXPECT_EQ(g.Item(1).X, c.toX) << c.path;
        EXPECT_EQ(g.Item(1).Y, c.toY) << c.path;
        EXPECT_EQ(g.Item(1).Heading, c.toHeading) << c.path;
        EXPECT_EQ(g.b.Turn.Moves, c.moves) << c.path;
        EXPECT_EQ(g.b.Turn.Speed, c.speed) << c.path;
        EXPECT_EQ(g.b.Turn.Turns, c.turns) << c.path;
        EXPECT_EQ(g.view.pauses, static_cast<int>(c.path.size()) + 1) << c.path;
    }
}

// After its manoeuvre the player is pushed off a ship it ran into.
TEST(BattleScripts, ThePlayerDoesNotStayOnAShip) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 9, 5}});
    g.dice.Face(2, 2);  // the ram: the player takes 0
    g.dice.Face(2, 2);  // the opponent takes 0
    g.dice.Face(2, 2);  // its retreat die
    g.dice.Face(2, 3);  // the push-off: straight on
    g.b.ShipMove("M");
    // The push-off carries the player one cell past the opponent, from row 9 to row 8, while the
    // opponent stays put.
    EXPECT_EQ(g.Item(1).Y, 8);
    EXPECT_EQ(g.Item(2).Y, 9);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// With n uses behind, the die has 10 - n faces; from six uses on a 1 breaks the ECM.
TEST(BattleScripts, TheEcmWearsOut) {
    struct Case {
        int16_t uses;
        int face;
        bool breaks;
    } cases[] = {{0, 1, false}, {5, 1, false}, {6, 1, true}, {6, 2, false}, {7, 1, true},
                 {7, 3, false}, {8, 1, true}, {8, 2, false}, {9, 1, true}};
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({});
        g.m.Ship.EcmUses = c.uses;
        // The die is rolled at every use count, even below six where no face breaks the ECM, so
        // each case queues exactly one.
        g.dice.Face(c.face, 10 - c.uses);
        g.b.ShipMove("E");
        EXPECT_EQ(g.dice.Left(), 0u);
        if (c.breaks) {
            // A break drops the charge to 0, keeps the use count and sends no ECM event; a working
            // pulse adds a use and leaves charge 1.
            EXPECT_EQ(g.b.Turn.EcmCharge, 0) << c.uses;
            EXPECT_FALSE(g.m.Ship.EcmOk);
            EXPECT_EQ(g.m.Ship.EcmUses, c.uses);
            EXPECT_TRUE(g.view.events.empty());
            ExpectOneLine(g.view, "ECM disabled. Fix it", "ECM неисправен. Нужен ремонт", ClrRed);
        } else {
            EXPECT_EQ(g.b.Turn.EcmCharge, 1) << c.uses;
            EXPECT_TRUE(g.m.Ship.EcmOk);
            EXPECT_EQ(g.m.Ship.EcmUses, c.uses + 1);
            EXPECT_EQ(g.view.events, (std::vector<std::string>{"ecm 1"}));
        }
    }
}

TEST(BattleScripts, EcmAndShieldLettersThatCannotActSkipTheRest) {
    BattleGame g;
    g.Open({});
    g.b.Turn.EcmCharge = 3;
    // With charge 3 the E cannot pulse, and the M after it never runs.
    g.b.ShipMove("EM");
    EXPECT_EQ(g.Item(1).Y, 10);
    EXPECT_EQ(g.view.pauses, 1);  // the closing pause only
    g.m.Ship.Energy = 0;
    g.b.Turn.Shield = 2;
    // With no energy the H cannot recharge, and again the M after it is skipped.
    g.b.ShipMove("HM");
    EXPECT_EQ(g.b.Turn.Shield, 2);
    EXPECT_EQ(g.Item(1).Y, 10);
}

TEST(BattleScripts, ARechargeFillsTheShieldForOneCell) {
    BattleGame g;
    g.m.Ship.ShieldMax = 8;
    g.m.Ship.Shield = 8;
    g.Open({});
    g.m.Ship.Energy = 2;
    g.b.Turn.Shield = 3;
    // One H spends one energy and fills the turn's shield to ShieldMax.
    g.b.ShipMove("H");
    EXPECT_EQ(g.b.Turn.Shield, 8);
    EXPECT_EQ(g.m.Ship.Energy, 1);
    g.b.ShipMove("H");  // a full shield costs the cell all the same
    EXPECT_EQ(g.m.Ship.Energy, 0);
    EXPECT_EQ(g.m.Ship.Shield, 8);
}

TEST(BattleScripts, AnOpponentsScriptLetterByLetter) {
    BattleGame g;
    g.Open({Foe(5)}, {{10, 3, 1}});
    g.dice.Face(2, 2);  // the ECM decision's die
    g.dice.Face(1, 4);  // the laser's roll: east along row 1, nothing there
    // The ECM decision die comes before any letter, and the laser's die when A is reached.
    g.b.PirateMove(2, "SMLLMSA");
    EXPECT_EQ(g.Item(2).X, 10);
    EXPECT_EQ(g.Item(2).Y, 1);
    EXPECT_EQ(g.Item(2).Heading, 3);
    EXPECT_EQ(g.view.pauses, 7);  // one a letter, none to close
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleScripts, AnOpponentDestroyedByItsOwnRamDoesNothingMore) {
    BattleGame g;
    g.Open({Foe(1, 1, 2)}, {{10, 11, 1}});
    g.dice.Face(2, 2);  // the ECM decision
    g.dice.Face(1, 2);  // the ram: the opponent takes 1
    g.dice.Face(2, 2);  // its retreat die
    g.dice.Face(1, 2);  // the player takes 1
    g.dice.Face(2, 3);  // the wreck is pushed off the player, straight on
    // The M rams the player and turns the opponent into a wreck, pushed north to row 9; the A, S
    // and F after it do nothing, so its rockets and the player's shield stay as the ram left them.
    g.b.PirateMove(2, "SMASF");
    EXPECT_EQ(g.Item(2).Kind, KindWreck);
    EXPECT_EQ(g.Item(2).Y, 9);
    EXPECT_EQ(g.m.Pirates[1].Rockets, 2);  // no rocket launched
    EXPECT_EQ(g.b.NextItem, 3);
    EXPECT_EQ(g.b.Turn.Shield, 5);
    EXPECT_EQ(g.view.Lines(), (std::vector<std::string>{"Manta destroyed!"}));
    EXPECT_EQ(g.dice.Left(), 0u);
}

TEST(BattleScripts, AnOpponentsRocketAtTheNearestShipOfTheOtherSide) {
    BattleGame g;
    g.Open({Foe(5, 1, 1)}, {{10, 3, 5}}, true);
    g.Put(2, {10, 8, 1});  // the ally is nearer than the player
    g.dice.Face(2, 2);
    // With the ally as item 2 the opponent is item 3; the ally, 5 cells away, is nearer than the
    // player at 7, so both the opponent and its rocket target item 2, the rocket one cell south at
    // (10,4).
    g.b.PirateMove(3, "FF");
    EXPECT_EQ(g.Item(3).Target, 2);
    EXPECT_EQ(g.Item(4).Kind, KindRocket);
    EXPECT_EQ(g.Item(4).Target, 2);
    EXPECT_EQ(g.Item(4).Y, 4);
    EXPECT_EQ(g.b.Rockets[1].Owner, 3);
    EXPECT_EQ(g.m.Pirates[1].Rockets, 0);
    EXPECT_EQ(g.b.NextItem, 5);  // the second F finds no rocket left
    EXPECT_EQ(g.view.Lines(), (std::vector<std::string>{"Rocket is launched!"}));
}

TEST(BattleScripts, AnOpponentTurnsTheOtherWayToThePlayersButtons) {
    BattleGame g;
    g.Open({Foe(5)}, {{-30, -30, 4}});
    g.dice.Face(2, 2);
    // An opponent's L turns clockwise (4 to 5) and its R counter-clockwise (5 to 3 after two), the
    // reverse of the player's; each PirateMove call rolls its own ECM die.
    g.b.PirateMove(2, "L");
    EXPECT_EQ(g.Item(2).Heading, 5);
    g.dice.Face(2, 2);
    g.b.PirateMove(2, "RR");
    EXPECT_EQ(g.Item(2).Heading, 3);
}

// The ECM fires when a rocket aimed at the opponent is within 5 cells, its die shows 1 and
// its ECM is ready; the die is rolled every time.
TEST(BattleScripts, TheOpponentsEcmDecision) {
    struct Case {
        int rocketDx, die;
        int16_t charge;
        bool fires;
    } cases[] = {{5, 1, 6, true}, {5, 2, 6, false}, {5, 1, 3, false}, {6, 1, 6, false}, {5, 1, 0, false}};
    for (const Case& c : cases) {
        BattleGame g;
        g.Open({Foe(5)}, {{-30, 3, 1}});
        g.Item(2).EcmCharge = c.charge;
        // The rocket sits c.rocketDx cells east heading west (7); its slot is claimed by hand so
        // it counts as live.
        const int rocket = g.Add(KindRocket, {-30 + c.rocketDx, 3, 7}, 2, 1);
        g.b.Rockets[1] = {1, 4};
        g.dice.Face(c.die, 2);
        g.b.PirateMove(2, "");
        EXPECT_EQ(g.Item(rocket).Kind, c.fires ? KindNone : KindRocket) << c.rocketDx << c.die << c.charge;
        // A pulse resets the charge to 1; otherwise the charge is untouched.
        EXPECT_EQ(g.Item(2).EcmCharge, c.fires ? 1 : c.charge);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}
