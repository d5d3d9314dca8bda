// A battle wired to fakes: a view that records what the rules showed, whose Pause returns at
// once and can fire a click at its n-th call, on the small world of the main screen's tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "main/game.h"
#include "state/catalogue.h"
#include "state/dice.h"

namespace zv::test {

class FakeView : public BattleView {
public:
    void ShowAll() override { ++showAlls; }
    void Pause() override {
        ++pauses;
        auto click = clickAt.find(pauses);
        if (click != clickAt.end()) click->second();
        if (everyPause) everyPause();
    }
    void DebugTxt(const std::string& mm, const std::string& mmr, uint32_t clr) override { log.push_back({mm, mmr, clr}); }
    bool AskPopup(const std::string& title, const std::string& text, int size) override {
        popups.push_back({title, text, size});
        if (duringPopup) duringPopup();
        return true;
    }
    bool AskRetreat(const std::string& title, const std::string& text) override {
        retreats.push_back({title, text, 0});
        if (retreatAnswers.empty()) throw std::runtime_error("a retreat question nobody answers");
        bool a = retreatAnswers.front();
        retreatAnswers.pop_front();
        return a;
    }
    void ShowBeam(int x1, int y1, int x2, int y2) override {
        events.push_back("beam " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
                         std::to_string(y2));
    }
    void HideBeam() override { events.push_back("hide beam"); }
    void ShowBoom(int item) override { events.push_back("boom " + std::to_string(item)); }
    void ShowDamage(int item, const std::string& caption) override {
        events.push_back("damage " + std::to_string(item) + " " + caption);
    }
    void ShowECM(int item) override { events.push_back("ecm " + std::to_string(item)); }
    void ShowEncPirate() override { ++panels; }
    void Close() override {
        ++closes;
        events.push_back("close");
    }

    struct Asked {
        std::string title, text;
        int size;
    };
    int pauses = 0, showAlls = 0, panels = 0, closes = 0;
    std::map<int, std::function<void()>> clickAt;  // a click fired inside the n-th pause
    std::function<void()> everyPause;
    std::function<void()> duringPopup;             // clicks while the battle popup waits
    std::deque<bool> retreatAnswers;
    std::vector<LogLine> log;
    std::vector<std::string> events;
    std::vector<Asked> popups, retreats;

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const LogLine& l : log) out.push_back(l.mm);
        return out;
    }
    bool Logged(const std::string& mm) const {
        for (const LogLine& l : log)
            if (l.mm == mm) return true;
        return false;
    }
};

// The battle log got exactly this one line.
inline void ExpectOneLine(const FakeView& v, const std::string& mm, const std::string& mmr, uint32_t clr) {
    ASSERT_EQ(v.log.size(), 1u);
    EXPECT_EQ(v.log[0].mm, mm);
    EXPECT_EQ(v.log[0].mmr, mmr);
    EXPECT_EQ(v.log[0].clr, clr);
}

// A roster row with the given shield, laser and rockets (a Manta unless named).
inline ShipTemplate Foe(int16_t shield, int16_t laser = 1, int16_t rockets = 0, std::string_view name = "Manta",
                         bool ecm = false, int16_t royalty = 0) {
    return ShipTemplate{name, shield, ecm, 3, laser, rockets, royalty};
}

// The real generator with a fixed seed, reseeded at every battle's set-up from a counter, so
// that a run of real dice can be replayed.
class SeededDice : public ClockDice {
public:
    explicit SeededDice(uint32_t seed) : next_(seed) { Seed(next_); }
    void Reseed() override { Seed(++next_); }

private:
    uint32_t next_;
};

struct BattleGame : Game {
    FakeView view;
    Battle b{m, view};

    BattleGame() {
        m.GameState = StCombat;
        m.Ship.Rank = 1;
    }

    // Fills the roster and runs the set-up with the dice that place every opponent at
    // (17, 17) heading north and the ally (when there is one) at (1, 1) heading south-east;
    // then moves opponent i to cells[i - 1] (x, y, heading). The opening lines are dropped.
    void Open(std::vector<ShipTemplate> pirates, std::vector<std::array<int, 3>> cells = {}, bool ally = false) {
        m.PirateCount = static_cast<int16_t>(pirates.size());
        for (size_t i = 0; i < pirates.size(); ++i) m.Pirates[i + 1] = pirates[i];
        if (ally) {
            m.AlliesCount = 1;
            m.Allies[1] = ShipTypes[9];
        }
        dice.Face(1, 8);
        for (size_t i = 0; i < pirates.size(); ++i) {
            dice.Face(7, 10);  // u = 2: column and row 17
            dice.Face(7, 10);
            dice.Face(1, 8);
        }
        b.Load();
        for (size_t i = 0; i < cells.size(); ++i) Put(Opponent(static_cast<int>(i) + 1), cells[i]);
        view.log.clear();
    }
    // The item of opponent i (1..).
    int Opponent(int i) const { return (m.AlliesCount > 0 ? 2 : 1) + i; }
    void Put(int item, std::array<int, 3> c) {
        BattleItem& it = b.Items[static_cast<size_t>(item)];
        it.X = static_cast<int16_t>(c[0]);
        it.Y = static_cast<int16_t>(c[1]);
        it.Heading = static_cast<int16_t>(c[2]);
    }
    BattleItem& Item(int i) { return b.Items[static_cast<size_t>(i)]; }
    // A wreck or any other item added straight onto the grid.
    int Add(int kind, std::array<int, 3> c, int target = 0, int ref = 0) {
        b.ItemAdd(kind, c[0], c[1], c[2], target, ref);
        return b.NextItem - 1;
    }
};

}  // namespace zv::test
