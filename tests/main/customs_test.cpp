#include <gtest/gtest.h>

#include "game.h"
#include "main/customs.h"

using namespace zv;
using namespace zv::test;

namespace {

// A ship under way to Beta, the planet left at law level `law`.
Game Patrolled(int law) {
    Game g;
    g.UnderWay(Beta, 2);
    g.m.CurPlanet.Law = static_cast<int16_t>(law);
    g.m.Ship.Cash = 0;
    return g;
}

}  // namespace

// The patrol stops the ship when the die is at most 2^(law-1), one more with a bad record.
TEST(Customs, PatrolOdds) {
    struct Case {
        int law, status, d;
        bool stops;
    } cases[] = {
        {1, 0, 1, true}, {1, 0, 2, false}, {1, 1, 2, true}, {1, 1, 3, false}, {2, 0, 2, true}, {2, 0, 3, false},
        {2, 2, 3, true}, {2, 2, 4, false}, {3, 0, 4, true}, {3, 0, 5, false}, {3, 1, 5, true}, {3, 1, 6, false},
    };
    for (const Case& c : cases) {
        Game g = Patrolled(c.law);
        g.m.Ship.LegalStatus = static_cast<int16_t>(c.status);
        g.dice.Face(c.d, 6);
        g.Mark();
        CustomTest(g.m);
        EXPECT_EQ(g.Lines(), (c.stops ? Lines{"Custom patrol", "You clean"} : Lines{})) << c.law << c.status << c.d;
        EXPECT_EQ(g.Hours(), c.stops ? 3 : 0);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
    for (int law : {0, 4}) {  // no police outside the known law levels
        Game g = Patrolled(law);
        CustomTest(g.m);
        EXPECT_TRUE(g.screen.log.empty());
    }
}

// The search: more than 10 units of contraband end the game, 1..10 worsen the record.
TEST(Customs, SearchOutcomes) {
    struct Case {
        std::array<int16_t, 4> type, qty;
        int16_t status, statusAfter;
        bool ends;
        Lines lines;
    } cases[] = {
        {{0, 7, 10, 6}, {0, 6, 5, 10}, 0, 0, true, {"Custom patrol"}},
        {{0, 9, 1, 6}, {0, 10, 10, 10}, 0, 1, false,
         {"Custom patrol", "You ship carrying contraband cargo", "Status decreased"}},
        {{0, 8, 0, 0}, {0, 1, 0, 0}, 2, 2, false,
         {"Custom patrol", "You ship carrying contraband cargo", "Status decreased"}},
        {{0, 6, 5, 1}, {0, 10, 10, 10}, 1, 1, false, {"Custom patrol", "You clean"}},
    };
    for (const Case& c : cases) {
        Game g = Patrolled(3);
        g.m.Ship.CargoType = c.type;
        g.m.Ship.CargoQty = c.qty;
        g.m.Ship.LegalStatus = c.status;
        g.dice.Face(1, 6);
        g.Mark();
        if (c.ends) {
            try {
                CustomTest(g.m);
                ADD_FAILURE() << "the game goes on";
            } catch (const GameEnded& e) {
                EXPECT_EQ(e.mm, "You is incarcerated. Game over.");
                EXPECT_EQ(e.mmr, "Вас поймали за контрабанду. Игра окончена");
            }
            EXPECT_EQ(g.Hours(), 0);
        } else {
            CustomTest(g.m);
            EXPECT_EQ(g.Hours(), 3);
        }
        EXPECT_EQ(g.Lines(), c.lines);
        EXPECT_EQ(g.m.Ship.LegalStatus, c.statusAfter);
        EXPECT_EQ(g.m.Ship.CargoQty, c.qty);  // the cargo stays aboard
    }
}

// The bribe: offered with 500 cr or more below law level 3; taken 5 in 6 at level 1 and
// 4 in 6 at level 2. A bribe taken ends the check silently; one refused says nothing.
TEST(Customs, BribeOddsByLawLevel) {
    struct Case {
        int law;
        int32_t cash;
        bool offered, answer;
        int d2;  // 0: no die
        bool taken;
    } cases[] = {
        {1, 500, true, true, 2, true},   {1, 500, true, true, 1, false}, {2, 600, true, true, 3, true},
        {2, 600, true, true, 2, false},  {2, 500, true, false, 0, false}, {1, 499, false, false, 0, false},
        {3, 5000, false, false, 0, false},
    };
    for (const Case& c : cases) {
        Game g = Patrolled(c.law);
        g.m.Ship.Cash = c.cash;
        g.dice.Face(1, 6);
        if (c.offered) g.screen.answers = {c.answer};
        if (c.d2) g.dice.Face(c.d2, 6);
        g.Mark();
        CustomTest(g.m);
        EXPECT_EQ(g.screen.popups.size(), c.offered ? 1u : 0u);
        if (c.offered) {
            EXPECT_EQ(g.screen.popups[0].title, "Custom patrol");
            EXPECT_EQ(g.screen.popups[0].text, "Pay 500 cr ?");
        }
        EXPECT_EQ(g.m.Ship.Cash, c.taken ? c.cash - 500 : c.cash);
        EXPECT_EQ(g.Lines(), (c.taken ? Lines{"Custom patrol"} : Lines{"Custom patrol", "You clean"}));
        EXPECT_EQ(g.Hours(), c.taken ? 0 : 3);
        EXPECT_EQ(g.m.GameState, StJump);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

TEST(Customs, BlockadeFine) {
    struct Case {
        int law, value, fine;
    } cases[] = {
        {3, 19, 300}, {3, 6000, 300}, {3, 6020, 301}, {3, 0, 300}, {1, 0, 500}, {2, 5000, 500},
        {2, 5019, 501}, {1, 9, 500}, {0, 5000, 0}, {4, 5000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockFine(c.law, c.value), c.fine) << c.law << " " << c.value;

    // The question names the fine with a leading blank; the Russian text ends by law level.
    const char* endings[] = {"", " cr) или будете уничтожены.", " cr) и можете садится", " cr) или будет проведет обыск"};
    for (int law = 1; law <= 3; ++law) {
        Game g = Patrolled(law);
        g.m.LangRus = law == 3;
        g.m.Ship.CargoType = {0, 8, 0, 0};
        g.m.Ship.CargoQty = {0, 10, 0, 0};
        g.m.Prices[8][2] = 50;  // Beta's kind: 10 units of contraband worth 5000
        for (int i = 0; i < 4; ++i) g.dice.Face(i + 1, 8);
        g.screen.answers = {false};
        if (law == 3) g.dice.Face(6, 6);  // the search that follows passes by
        Block(g.m);
        const std::string fine = law == 3 ? " 250" : " 500";
        ASSERT_EQ(g.screen.popups.size(), 1u);
        if (law == 3) {
            EXPECT_EQ(g.screen.popups[0].title, "Планета заблокирована полицией");
            EXPECT_EQ(g.screen.popups[0].text, "Полиция проводит следственные действия. Просим не мешать "
                                               "расследованию. Заплатите штраф (" + fine + endings[law]);
        } else {
            EXPECT_EQ(g.screen.popups[0].title, "Planet is blockaded ");
            EXPECT_EQ(g.screen.popups[0].text, "Pay " + fine + " cr ?");  // two blanks before the digits
        }
        EXPECT_EQ(g.screen.popups[0].size, 0);
        EXPECT_EQ(g.dice.Left(), 0u);
    }
}

// Every cell of the blockade's outcome table: law level by Yes with cash, Yes short, No.
TEST(Customs, BlockadeOutcomes) {
    enum Answer { Pay, Short, Refuse };
    struct Case {
        int law;
        Answer answer;
        bool search;  // a customs check follows (its patrol stops the ship)
        int16_t state;
        bool blocked, choiceBack, battle;
        long hours;
        Lines lines;
    } cases[] = {
        {3, Pay, false, StJump, false, true, false, 1, {"Docking enabled!"}},
        {3, Short, true, StBlocked, true, false, false, 3, {"No cash", "Custom patrol", "You clean"}},
        {3, Refuse, true, StJump, true, true, false, 3, {"Custom patrol", "You clean"}},
        {2, Pay, false, StJump, false, true, false, 1, {"Docking enabled!"}},
        {2, Short, false, StBlocked, true, false, false, 0, {"No cash"}},
        {2, Refuse, false, StBlocked, true, false, false, 0, {}},
        {1, Pay, false, StJump, false, true, false, 1, {"Docking enabled!"}},
        {1, Short, true, StBlocked, true, false, false, 3, {"No cash", "Custom patrol", "You clean"}},
        {1, Refuse, false, StCombat, true, true, true, 23, {}},
    };
    for (const Case& c : cases) {
        Game g = Patrolled(c.law);
        g.m.Planets[Beta].Fields[8] = "1";  // a route from Beta to its own place: only the blockade leaves it out
        const int fine = c.law == 3 ? 300 : 500;  // an empty hold
        const int32_t cash = c.answer == Short ? fine : 1000;  // cash equal to the fine is too little
        g.m.Ship.Cash = cash;
        for (int i = 0; i < 4; ++i) g.dice.Face(8, 8);
        g.screen.answers = {c.answer != Refuse};
        if (c.search) {
            g.dice.Face(1, 6);
            if (c.law == 1) g.screen.answers.push_back(false);  // 500 cr: the bribe is offered, and refused
        }
        g.Mark();
        Block(g.m);
        const std::string where = std::to_string(c.law) + "/" + std::to_string(c.answer);
        Lines want = {"Planet is blockaded. Docking disabled.", "Police", "Police", "Police", "Police"};
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(g.Lines(), want) << where;
        EXPECT_EQ(g.m.GameState, c.state) << where;
        EXPECT_EQ(g.m.Target.Blocked, c.blocked) << where;
        EXPECT_EQ(g.m.TargetOption, c.choiceBack ? 2 : 0) << where;
        EXPECT_EQ(g.m.Ship.Cash, c.answer == Pay ? cash - fine : cash) << where;
        EXPECT_EQ(g.Hours(), c.hours) << where;
        EXPECT_EQ(g.screen.calls["ShowBattle"], c.battle ? 1 : 0) << where;
        EXPECT_EQ(g.m.PirateCount, 4) << where;
        EXPECT_TRUE(g.m.Options[1].Visible) << where;   // Alpha
        EXPECT_FALSE(g.m.Options[2].Visible) << where;  // Beta, blockaded
        EXPECT_TRUE(g.screen.answers.empty()) << where;
        EXPECT_EQ(g.dice.Left(), 0u) << where;
    }
    // A blockade where no law is known bars docking and asks for nothing.
    Game g = Patrolled(0);
    for (int i = 0; i < 4; ++i) g.dice.Face(1, 8);
    Block(g.m);
    EXPECT_EQ(g.m.GameState, StBlocked);
    EXPECT_TRUE(g.screen.popups.empty());
}
