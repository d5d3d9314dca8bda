/*
 * Out-of-line members of the test fakes. Running out of dice draws or popup answers records a test
 * failure and also throws, so the rule under test stops at that point rather than going on with a
 * made-up value. Show_Target forwards to the real rule, and Rows builds table rows from text.
 */
#include "testkit/fakes.h"

#include <gtest/gtest.h>

#include "main/destinations.h"
#include "state/worldtable.h"

namespace zv::test {

float ScriptedDice::Next() {
    if (draws_.empty()) {
        ADD_FAILURE() << "the dice script ran out";
        throw std::runtime_error("the dice script ran out");
    }
    float u = draws_.front();
    draws_.pop_front();
    return u;
}

bool FakeScreen::AskPopup(const std::string& title, const std::string& text, int size) {
    // The popup is recorded before the answer is checked, so a failing test still shows what was
    // asked.
    popups.push_back({title, text, size});
    if (answers.empty()) {
        ADD_FAILURE() << "a popup nobody answers: " << title << " / " << text;
        throw std::runtime_error("unanswered popup");
    }
    bool a = answers.front();
    answers.pop_front();
    return a;
}

void FakeScreen::Show_Target(int id) {
    ++calls["Show_Target"];
    if (!game) {
        ADD_FAILURE() << "Show_Target on a screen wired to no game";
        throw std::logic_error("Show_Target with no game");
    }
    zv::Show_Target(*game, id);
}

std::vector<PlanetRow> Rows(const std::vector<std::string>& lines) {
    // Row 0 stays empty so that rows[i] is text line i, the same indexing ReadTable returns.
    std::vector<PlanetRow> rows(1);
    for (const std::string& l : lines) rows.push_back(PlanetRow{SplitFields(l)});
    return rows;
}

}  // namespace zv::test
