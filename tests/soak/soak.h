// The soak: a random player that, at every step, does one of the things the game offers at
// that moment, answers every popup at random and now and then acts while one waits; under a
// popup of the main screen with opponents waiting it often opens the battle and fights it
// before answering. A game that ends starts a new one. After every action the referee checks the invariants, and the
// player is watched for being stranded: a long run of actions none of which moves the game on.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "soak/commander.h"
#include "soak/game.h"
#include "soak/invariants.h"
#include "soak/referee.h"

namespace zv::soak {

struct Options {
    long actions = 10000;          // actions the player chooses, those done during a wait not counted
    long strandAfter = 2000;       // actions that change nothing, the clock included: a stranded player
    long waitAfter = 100;          // actions that change nothing but the clock, before the player is
                                   // tried for one who can only wait: is there anything else to do?
    long longestBattle = 1000;     // ends of turn after which a battle that goes on is one that never ends
    double actWhileWaiting = 0.2;  // chance to act while a popup or a battle's pause waits
    double battleInQuestion = 0.5; // chance to press Battle first while a popup of the main screen waits
                                   // with opponents on the screen (a battle opened under the question)
    double fightOnInQuestion = 0.95;  // after an action under such a popup with a battle on screen, the
                                      // chance to act again before the answer: most battles are fought
                                      // to their end under the question, some are left open for it
    int deepestWait = 2;           // popups inside popups the player may open by acting in a wait
    bool stopAtFailure = true;     // false: count the failure and go on with a new game
    size_t traceLines = 30;        // the last actions a failure shows
    double guidedGames = 0.5;      // games in which the commander plays first, up to a day drawn at random
                                   // (0..150), so that the player also starts from rich, late states
    double veteranGames = 0.3;     // games begun with a veteran's frags (rank 3 to 6), as fights earn
                                   // them, so that the encounters, blockades and station items of the
                                   // higher ranks are played too
};

struct Figures {
    long actions = 0;         // chosen by the player
    long actionsInWaits = 0;  // done while a popup waited
    long actionsGuided = 0;   // done by the commander before the player took over
    long games = 0;
    std::array<long, EndCount> ends{};
    long popups = 0;
    long invariantBreaks = 0;
    long strandings = 0;      // stranded players: nothing offered changes the game, not even the clock
    long onlyWaiting = 0;     // players who can only let time pass, or not even that, and nothing offered helps
    long messageBoxes = 0;
    long driverFaults = 0;    // an action the driver took for offered that the game refused
    std::vector<std::string> failures;
    std::map<std::string, long> logged;  // what the play came across, by log line
    std::map<std::string, long> done;    // the actions chosen, by name
    QuestionTable questions;             // the main screen's popups by kind, and the battles under them

    void Add(const Figures& o);
};

class RandomPlayer : public Agent {
public:
    RandomPlayer(const std::vector<PlanetRow>& world, uint32_t seed, Options options);
    Figures Run();

    bool Answer(const std::string& title, const std::string& text, int size) override;
    void WhileWaiting() override;

private:
    void NewGame();
    // One action of those offered, drawn by weight; `prefer` names one to take when offered.
    void Act(int depth, const char* prefer = nullptr);
    void CheckMovingOn();
    bool AnythingMovesOn();

    uint32_t seed_;
    Options opt_;
    SeededDice dice_;
    Rng rng_;
    Game game_;
    Referee referee_;
    Commander guide_;
    int guideUntil_ = -1;  // the game day until which the commander plays
    Figures fig_;
    Progress last_;
    long clock_ = 0;
    long still_ = 0;   // actions since anything but the clock changed
    long frozen_ = 0;  // actions since anything at all changed
    long turnsAtStart_ = 0;  // the battle turns counted when the battle on screen began
    int depth_ = 0;
    bool trying_ = false;  // trying actions out on a copy of the game
};

// The runs of seeds first .. first + count - 1, each of `options.actions` actions.
Figures RunSeeds(const std::vector<PlanetRow>& world, uint32_t first, int count, const Options& options);

}  // namespace zv::soak
