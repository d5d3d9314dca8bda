// Fakes of the seam for the rules' tests: scripted dice, a screen that records what the
// rules showed, and a small world table built in memory.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/module1.h"

namespace zv::test {

// Hands out the draws a test gives it; fails the test loudly when the script runs out.
class ScriptedDice : public Dice {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<float> draws) : draws_(draws) {}
    void Add(float u) { draws_.push_back(u); }
    // Queues the draw that makes RandomInt(n) return `face` (1..n).
    void Face(int face, int n) { draws_.push_back((static_cast<float>(face) - 0.5f) / static_cast<float>(n)); }
    float Next() override;
    size_t Left() const { return draws_.size(); }

private:
    std::deque<float> draws_;
};

// Thrown by FakeScreen::EndGame, so that a test sees nothing ran after it.
struct GameEnded : std::runtime_error {
    GameEnded(std::string e, std::string r) : std::runtime_error("game over: " + e), mm(std::move(e)), mmr(std::move(r)) {}
    std::string mm, mmr;
};

struct LogLine {
    std::string mm, mmr;
    uint32_t clr;
};

class FakeScreen : public Screen {
public:
    void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) override { log.push_back({mm, mmr, clr}); }
    void MsgBox(const std::string& text) override { boxes.push_back(text); }
    [[noreturn]] void EndGame(const std::string& mm, const std::string& mmr) override { throw GameEnded(mm, mmr); }
    [[noreturn]] void Quit() override { throw GameEnded("", ""); }
    // Answers from the script; a popup with no answer left fails the test.
    bool AskPopup(const std::string& title, const std::string& text, int size) override;
    void ShowAll() override { ++calls["ShowAll"]; }
    void ShowEncPirate() override { ++calls["ShowEncPirate"]; }
    void ShowTargetInfo() override { ++calls["ShowTargetInfo"]; }
    void ShowPlanet() override { ++calls["ShowPlanet"]; }
    void ShowDestinations() override { ++calls["ShowDestinations"]; }
    // Counts the call and runs the main screen's real rule on `game`, which the Fixture wires.
    void Show_Target(int id) override;
    void ShowMarket() override { ++calls["ShowMarket"]; }
    void HideMarket() override { ++calls["HideMarket"]; }
    void ShowBattle() override { ++calls["ShowBattle"]; }
    void ShowSectorMap() override { ++calls["ShowSectorMap"]; }
    void HideSectorMap() override { ++calls["HideSectorMap"]; }
    // Counts the press; a test that wants the jump flown wires the real rule in `onPressJump`.
    void PressJump() override {
        ++calls["PressJump"];
        if (onPressJump) onPressJump();
    }

    struct Asked {
        std::string title, text;
        int size;
    };
    std::vector<LogLine> log;
    std::vector<std::string> boxes;
    std::deque<bool> answers;  // the player's answers to the popups, in order
    std::vector<Asked> popups;
    std::map<std::string, int> calls;
    std::function<void()> onPressJump;
    Module1* game = nullptr;  // the game whose destinations Show_Target rebuilds
};

// A game wired to the fakes.
struct Fixture {
    ScriptedDice dice;
    FakeScreen screen;
    Module1 m;
    Fixture() {
        m.dice = &dice;
        m.screen = &screen;
        screen.game = &m;
    }
};

// World-table rows from text lines ("5;1;Name;P;2;info;1;;2;;"), line 1 first.
std::vector<PlanetRow> Rows(const std::vector<std::string>& lines);

}  // namespace zv::test
