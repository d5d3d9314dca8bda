/*
 * Keeps a bounded trace of the last actions with the state each one left, runs the invariant
 * checks and the Watch after each action, and turns any breach into a recorded failure. NewGame
 * resets the Watch and clears the trace. Begin opens a trace line that Done completes, so each
 * Done pairs with the Begin before it. Fail stores the failure with the replay command and the
 * trace, then throws Stop to end that game.
 */
#include "soak/referee.h"

#include <sstream>
#include <string>

namespace zv::soak {

std::string Summary(const Module1& m) {
    const ShipData& s = m.Ship;
    std::ostringstream o;
    o << "state " << m.GameState << ", day " << m.StarDate << " h" << m.DayHour << ", sector " << s.Sector
      << ", planet " << s.Planet << " -> " << m.Target.Id << " dist " << m.Target.Dist << " opt " << m.TargetOption
      << ", fuel " << s.Fuel << "/" << s.FuelMax << ", cash " << s.Cash << ", holds";
    for (int h = 1; h <= 3; ++h) o << " " << s.CargoQty[h] << "x" << s.CargoType[h];
    o << ", pirates " << m.PirateCount << ", allies " << m.AlliesCount;
    return o.str();
}

void Referee::NewGame(const Module1& m) {
    ++game;
    watch_.Reset(m);
    trace_.clear();
}

void Referee::Begin(const std::string& line) {
    ++action;
    trace_.push_back("game " + std::to_string(game) + " #" + std::to_string(action) + " " + line);
    // Only the last `lines_` lines are kept, dropping the oldest first.
    if (trace_.size() > lines_) trace_.pop_front();
}

void Referee::Done(const std::string& choice, const Game& g, const std::string& what) {
    // Completes the line Begin added; nothing is appended when the trace is empty.
    if (!trace_.empty()) trace_.back() += (choice.empty() ? "" : " " + choice) + "  => " + Summary(g.m);
    // Returning here also skips the Watch step and the message-box count for this action.
    if (g.Over()) return;  // under the game's last popup nothing is kept: the program ends at its answer
    std::vector<std::string> broken = Broken(g.m, g.Resting(), g.BattleShown());
    for (std::string& b : watch_.Step(g.m)) broken.push_back(std::move(b));
    // A box added since the last Done is a breach; only the newest is named, and the count moves
    // on so each box is reported once.
    if (g.boxes.size() > boxesSeen_) broken.push_back("a message box: " + g.boxes.back());
    boxesSeen_ = g.boxes.size();
    if (broken.empty()) return;
    ++breaks;
    std::string text = "after " + what + ", broken:";
    for (const std::string& b : broken) text += "\n    " + b;
    Fail(text);
}

std::string Referee::Trace() const {
    std::string out;
    for (const std::string& t : trace_) out += "\n    " + t;
    return out;
}

void Referee::Fail(const std::string& what) {
    // Names the game, the action count of the run, the text, the replay command and the trace;
    // Stop then unwinds the caller.
    failures.push_back("game " + std::to_string(game) + ", action " + std::to_string(action) + ": " + what +
                       "\n  last actions (replay: " + replay_ + "):" + Trace());
    throw Stop{};
}

}  // namespace zv::soak
