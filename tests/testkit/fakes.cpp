#include "testkit/fakes.h"

#include <gtest/gtest.h>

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
    popups.push_back({title, text, size});
    if (answers.empty()) {
        ADD_FAILURE() << "a popup nobody answers: " << title << " / " << text;
        throw std::runtime_error("unanswered popup");
    }
    bool a = answers.front();
    answers.pop_front();
    return a;
}

std::vector<PlanetRow> Rows(const std::vector<std::string>& lines) {
    std::vector<PlanetRow> rows(1);
    for (const std::string& l : lines) rows.push_back(PlanetRow{SplitFields(l)});
    return rows;
}

}  // namespace zv::test
