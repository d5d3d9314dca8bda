// Watches a player's game: keeps the last actions, checks the invariants after each, and
// writes a failure that names the seed and the last actions, so that the same seed replays it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "soak/game.h"
#include "soak/invariants.h"

namespace zv::soak {

class Referee {
public:
    // `replay` is the command that replays a seed, "zv-soak random --seed 7" say.
    Referee(std::string replay, size_t traceLines = 30) : replay_(std::move(replay)), lines_(traceLines) {}

    // Thrown once a failure is written: the game it happened in ends there.
    struct Stop {};

    void NewGame(const Module1& m);
    // An action begins: its line in the trace.
    void Begin(const std::string& line);
    // The action is done: its choice and the state it left go on its line; then the checks.
    void Done(const std::string& choice, const Game& g, const std::string& action);
    // Writes a failure and throws Stop.
    [[noreturn]] void Fail(const std::string& what);
    // The last actions, one a line.
    std::string Trace() const;

    long game = 0;    // games begun
    long action = 0;  // actions begun in this run
    long breaks = 0;  // checks that found something broken
    std::vector<std::string> failures;

private:
    std::string replay_;
    size_t lines_;
    Watch watch_;
    size_t boxesSeen_ = 0;
    std::deque<std::string> trace_;
};

// One line on the state, for the trace.
std::string Summary(const Module1& m);

}  // namespace zv::soak
