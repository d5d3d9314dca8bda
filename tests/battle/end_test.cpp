#include <gtest/gtest.h>

#include "battle_kit.h"
#include "main/customs.h"
#include "main/popup.h"
#include "main/view.h"
#include "state/helpers.h"

using namespace zv;
using namespace zv::test;

namespace {

// A battle on the way to Beta with an escape pod fitted and 11 frags.
struct Rescue : BattleGame {
    Rescue() {
        UnderWay(Beta, 2, StCombat);
        m.Ship.EscapePod = true;
        m.Ship.Laser = 3;
        m.Ship.Frags = 11;
        m.Ship.Rank = 2;
        m.Ship.Cash = 700;
        m.Convoy = true;
        Open({Foe(5)}, {{17, 17, 1}});
        PriceRoll();
    }
};

// The main screen's popup, with the battle window live while it waits: `during` is what the
// player does before answering `answer`.
// It stands in for the game's screen from its making on.
struct Waiting : FakeScreen {
    explicit Waiting(Module1& m) {
        m.screen = this;
        game = &m;
    }
    std::function<void()> during;
    bool answer = true;
    bool AskPopup(const std::string& t, const std::string& x, int s) override {
        popups.push_back({t, x, s});
        if (during) during();
        return answer;
    }
};

// Whether the main screen offers any action button or the destination choice.
bool OffersAnything(const Module1& m) {
    const Buttons b = OfferedButtons(m);
    return b.Trade || b.Start || b.Battle || b.Cargo2 || b.Docking || b.ServiceS || b.FuelCrack || b.BuyFuel ||
           b.Chooser;
}

}  // namespace

TEST(BattleLoss, TheEscapePodBringsTheCommanderToThePlanet) {
    Rescue g;
    bool podStillFitted = false, overAlready = false;
    int16_t stateDuring = 0;
    g.view.duringPopup = [&] {
        podStillFitted = g.m.Ship.EscapePod;
        overAlready = g.b.BattleOver;
        stateDuring = g.m.GameState;
    };
    EXPECT_THROW(g.b.DamageItem(1, 6), Battle::Stopped);

    ASSERT_EQ(g.view.popups.size(), 1u);
    EXPECT_EQ(g.view.popups[0].title, "Ship destroyed!");
    EXPECT_EQ(g.view.popups[0].text, "You save on escape pod!");
    EXPECT_EQ(g.view.popups[0].size, 1);
    EXPECT_TRUE(podStillFitted);  // the popup comes before the new ship
    EXPECT_TRUE(overAlready);     // and after the battle is marked over
    EXPECT_EQ(stateDuring, StPopup);

    EXPECT_FALSE(g.m.Ship.EscapePod);
    EXPECT_EQ(g.m.Ship.Laser, 1);
    EXPECT_EQ(g.m.Ship.Frags, 1);
    EXPECT_EQ(g.m.Ship.Rank, 1);
    EXPECT_EQ(g.m.Ship.Cash, 700);
    EXPECT_EQ(g.m.Target.Dist, 0);
    EXPECT_EQ(g.m.CurPlanet.Id, Beta);
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_EQ(g.m.PirateCount, 0);
    EXPECT_EQ(g.m.Pirates[1].Name, "");
    EXPECT_FALSE(g.m.Convoy);
    EXPECT_FALSE(g.m.BattleOpen);
    EXPECT_EQ(g.view.closes, 1);
    EXPECT_EQ(g.dice.Left(), 0u);  // the prices were rolled
    EXPECT_EQ(g.Lines(), (Lines{"You have reached the rank Harmless", "Jump complete", "You have received a new ship"}));
    EXPECT_EQ(g.screen.log[1].clr, ClrGreen);
    EXPECT_EQ(g.screen.log[2].clr, ClrGreen);
    EXPECT_GE(g.screen.calls["ShowDestinations"], 1);
    EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
    // The main screen's destinations are Beta's now, none of them chosen.
    EXPECT_EQ(g.screen.calls["Show_Target"], 1);
    EXPECT_EQ(g.m.TargetOption, 0);
    EXPECT_EQ(g.m.Options[1].Caption, "Alpha (1)");
    EXPECT_FALSE(g.m.Options[2].Visible);
    EXPECT_EQ(g.m.Options[3].Caption, "Gamma (2)");
}

TEST(BattleLoss, TenFragsOrFewerStay) {
    for (int16_t frags : {0, 7, 10}) {
        Rescue g;
        g.m.Ship.Frags = frags;
        g.m.Ship.Rank = frags >= 5 ? 2 : 1;
        EXPECT_THROW(g.b.DamageItem(1, 9), Battle::Stopped);
        EXPECT_EQ(g.m.Ship.Frags, frags);
    }
}

TEST(BattleLoss, RussianRescueTexts) {
    Rescue g;
    g.m.LangRus = true;
    EXPECT_THROW(g.b.DamageItem(1, 9), Battle::Stopped);
    EXPECT_EQ(g.view.popups[0].title, "Ваш корабль уничтожен!");
    EXPECT_EQ(g.screen.log.back().mmr, "Вам выдан новый корабль без улучшений");
}

// Without a pod, or in open space, the battle ends and then the game.
TEST(BattleLoss, TheShipLostEndsTheGame) {
    struct Case {
        bool pod;
        int16_t planet;
    } cases[] = {{false, Beta}, {true, OpenSpaceLine}, {false, OpenSpaceLine}};
    for (const Case& c : cases) {
        Rescue g;
        g.m.Ship.EscapePod = c.pod;
        g.m.Ship.Planet = c.planet;
        try {
            g.b.DamageItem(1, 6);
            ADD_FAILURE() << "the game went on";
        } catch (const GameEnded& e) {
            EXPECT_EQ(e.mm, "You die!");
            EXPECT_EQ(e.mmr, "Ваше путешествие закончилось. Ваш корабль уничтожен. Вы погибли!");
        }
        EXPECT_TRUE(g.view.popups.empty());
        EXPECT_EQ(g.m.GameState, StJump);
        EXPECT_EQ(g.m.PirateCount, 0);
        EXPECT_EQ(g.view.closes, 1);
        EXPECT_EQ(g.m.Ship.Laser, 3);  // no new ship
    }
}

// A rescue inside an action: nothing of the step runs after the strike.
TEST(BattleLoss, NothingOfTheActionRunsAfterTheRescue) {
    Rescue g;
    g.b.Turn.Shield = 4;
    g.b.NewRocket(2, 2);
    g.Put(3, {10, 9, 1});  // a rocket just ahead
    const int moves = g.b.Turn.Moves;
    g.b.Actions(9);
    EXPECT_TRUE(g.b.BattleOver);
    EXPECT_FALSE(g.b.Busy);
    EXPECT_EQ(g.b.Turn.Moves, moves);
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_EQ(g.view.closes, 1);
}

TEST(BattleRetreat, PriceAndQuestion) {
    struct Case {
        int16_t rank, count;
        bool russian;
        std::string title, text;
    } cases[] = {
        {1, 1, false, "Retreat", "You want to get out of the fight by paying  100Cr ?"},
        {2, 2, true, "Отступление", "Заплатите  400Cr, чтобы выйти из боя ?"},
        {6, 4, false, "Retreat", "You want to get out of the fight by paying  2400Cr ?"},
        {3, 3, false, "Retreat", "You want to get out of the fight by paying  900Cr ?"},
    };
    for (const Case& c : cases) {
        BattleGame g;
        g.m.LangRus = c.russian;
        g.m.Ship.Rank = c.rank;
        std::vector<ShipTemplate> foes(static_cast<size_t>(c.count), Foe(5));
        g.Open(foes);
        g.view.retreatAnswers = {false};
        EXPECT_FALSE(g.b.QueryUnload());
        ASSERT_EQ(g.view.retreats.size(), 1u);
        EXPECT_EQ(g.view.retreats[0].title, c.title);
        EXPECT_EQ(g.view.retreats[0].text, c.text);
        EXPECT_EQ(g.b.RetreatPrice(), c.rank * 100 * c.count);
        EXPECT_FALSE(g.b.BattleOver);  // Cancel changes nothing
        EXPECT_TRUE(g.view.log.empty());
    }
}

TEST(BattleRetreat, PaidOutOfTheCash) {
    struct Case {
        int32_t cash;
        bool leaves;
        int32_t after;
    } cases[] = {{1000, true, 800}, {200, true, 0}, {199, false, 199}};
    for (const Case& c : cases) {
        BattleGame g;
        g.m.Ship.Rank = 2;
        g.m.Ship.Cash = c.cash;
        g.m.Convoy = true;
        g.Open({Foe(5)}, {{17, 17, 1}}, true);
        g.view.retreatAnswers = {true};
        EXPECT_EQ(g.b.QueryUnload(), c.leaves) << c.cash;
        EXPECT_EQ(g.m.Ship.Cash, c.after);
        EXPECT_EQ(g.b.BattleOver, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(g.m.GameState, StJump);
            EXPECT_EQ(g.m.AlliesCount, 0);
            EXPECT_EQ(g.m.Allies[1].Name, "");
            EXPECT_FALSE(g.m.Convoy);
            EXPECT_EQ(g.view.closes, 1);
            EXPECT_EQ(g.screen.calls["ShowAll"], 1);
            EXPECT_EQ(g.screen.calls["ShowEncPirate"], 1);
            EXPECT_TRUE(g.b.QueryUnload());  // the close that follows asks nothing
            EXPECT_EQ(g.view.retreats.size(), 1u);
        } else {
            ExpectOneLine(g.view, "No cash", "Нет денег", ClrWhite);
            EXPECT_EQ(g.m.GameState, StCombat);
        }
    }
}

TEST(BattleRetreat, TheNextCloseAsksTheNewPrice) {
    BattleGame g;
    g.m.Ship.Cash = 50;
    g.Open({Foe(5), Foe(5)});
    g.view.retreatAnswers = {true, true};
    EXPECT_FALSE(g.b.QueryUnload());
    g.m.Ship.Rank = 3;
    EXPECT_FALSE(g.b.QueryUnload());
    EXPECT_EQ(g.view.retreats[1].text, "You want to get out of the fight by paying  600Cr ?");
}

TEST(BattleRetreat, EndBattleRunsOnce) {
    BattleGame g;
    g.Open({Foe(5)});
    g.b.EndBattle(StJump);
    g.m.GameState = StDock;
    g.b.EndBattle(StJump);
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_EQ(g.view.closes, 1);
    EXPECT_EQ(g.screen.calls["ShowAll"], 1);
}

// The battle window stays live while a popup of the main screen waits. The escape pod's rescue
// come meanwhile puts the commander down docked at the planet of the jump, and the popup's
// close leaves the commander there; a battle left meanwhile lets the jump go on. Until the
// answer the question still waits: the state reads 111 and the main screen offers nothing, so
// that no jump, docking or trade runs under the question's caller.
TEST(BattleEnd, WhileAMainScreenPopupWaits) {
    int16_t stateAfterFight = 0;
    bool offered = true;
    auto look = [&](const Module1& m) {
        stateAfterFight = m.GameState;
        offered = OffersAnything(m);
    };
    {
        Rescue g;
        Waiting screen(g.m);
        screen.during = [&] {
            try {
                g.b.DamageItem(1, 9);
            } catch (const Battle::Stopped&) {  // the battle ended inside, as the window's guard sees it
            }
            look(g.m);
        };
        Briefing(g.m, "");
        EXPECT_EQ(stateAfterFight, StPopup);
        EXPECT_FALSE(offered);
        EXPECT_EQ(g.m.GameState, StDock);
        EXPECT_EQ(g.m.Target.Dist, 0);
        EXPECT_FALSE(g.m.BattleOpen);
    }
    {
        BattleGame g;
        Waiting screen(g.m);
        g.UnderWay(Beta, 1, StMerchant);
        g.m.Ship.Cash = 1000;
        g.Open({Foe(5)}, {{17, 17, 1}}, true);
        g.view.retreatAnswers = {true};
        screen.during = [&] {
            g.b.QueryUnload();
            look(g.m);
        };
        Briefing(g.m, "");
        EXPECT_TRUE(g.b.BattleOver);
        EXPECT_EQ(stateAfterFight, StPopup);
        EXPECT_FALSE(offered);
        EXPECT_EQ(g.m.GameState, StJump);
    }
}

// The escape pod's question waits in the battle window while the player opens the briefing on
// the main screen. Whichever question is answered first, the other still waits: the state reads
// 111 and nothing is offered, and the rescue's Dock comes only with the last answer.
TEST(BattleEnd, QuestionsAnsweredInEitherOrder) {
    for (bool battleFirst : {true, false}) {
        Rescue g;
        int16_t afterFirstAnswer = 0;
        bool offered = true;
        // Battle stays offered while the fight is open; nothing that leaves the place may be.
        auto OffersAPlace = [](const Module1& m) {
            const Buttons b = OfferedButtons(m);
            return b.Start || b.Trade || b.ServiceS || b.Docking || b.BuyFuel || b.Chooser;
        };
        g.view.duringPopup = [&] {
            if (battleFirst) {
                PopupOpens(g.m);  // the briefing opens; the battle's question is answered first
            } else {
                g.screen.answers = {true};
                Briefing(g.m, "");  // the briefing opens and is answered first
                afterFirstAnswer = g.m.GameState;
                offered = OffersAPlace(g.m);
            }
        };
        try {
            g.b.DamageItem(1, 9);
        } catch (const Battle::Stopped&) {  // the battle ended inside, as the window's guard sees it
        }
        if (battleFirst) {
            afterFirstAnswer = g.m.GameState;
            offered = OffersAPlace(g.m);
            PopupCloses(g.m);  // the briefing's answer
        }
        EXPECT_EQ(afterFirstAnswer, StPopup) << battleFirst;
        EXPECT_FALSE(offered) << battleFirst;
        EXPECT_EQ(g.m.GameState, StDock) << battleFirst;
        EXPECT_EQ(g.m.StateAfterPopup, 0) << battleFirst;
        EXPECT_EQ(g.m.PopupsOpen, 0) << battleFirst;
    }
}

// The police of a blockade wait on the screen while its fine is asked, so Battle is offered
// under the question, and the question waits as a question until its answer. A fight ended
// there by the escape pod has put the commander down docked at a planet: the answer acts on
// nothing (no fine, no customs check, no fight, no hour). After a paid retreat the answer acts as
// the fine's table says, in the state the fight's end left: the jump goes on, and the customs
// check of a refusal at law level 3 or of a short purse at levels 1 and 3 still comes. Only the
// fight of a refusal at level 1 is not opened again against an empty roster, nor its hours
// charged. A fight still open at the answer leaves the answer its usual outcome.
TEST(BattleEnd, UnderTheBlockadesQuestion) {
    enum Answer { Pay, Short, Refuse };
    enum Way { Rescued, Left, StillOpen };
    struct Case {
        int law;
        Answer answer;
        Way way;
        int16_t state;
        bool paid;
        Lines lines;       // logged after the fight
        int battlesShown;  // by the answer
        long hours;        // from the fight's end on
        int16_t option;    // the destination chosen afterwards
    };
    const Lines paid = {"Docking enabled!"}, searched = {"Custom patrol", "You clean"};
    const Lines shortAndSearched = {"No cash", "Custom patrol", "You clean"};
    std::vector<Case> cases;
    for (int law : {1, 2, 3})
        for (Answer a : {Pay, Short, Refuse}) cases.push_back({law, a, Rescued, StDock, false, {}, 0, 0, 0});
    cases.push_back({1, Pay, Left, StJump, true, paid, 0, 1, 2});
    cases.push_back({1, Short, Left, StJump, false, shortAndSearched, 0, 3, 0});
    cases.push_back({1, Refuse, Left, StJump, false, {}, 0, 0, 2});
    cases.push_back({2, Pay, Left, StJump, true, paid, 0, 1, 2});
    cases.push_back({2, Short, Left, StJump, false, {"No cash"}, 0, 0, 0});
    cases.push_back({2, Refuse, Left, StJump, false, {}, 0, 0, 0});
    cases.push_back({3, Pay, Left, StJump, true, paid, 0, 1, 2});
    cases.push_back({3, Short, Left, StJump, false, shortAndSearched, 0, 3, 0});
    cases.push_back({3, Refuse, Left, StJump, false, searched, 0, 3, 2});
    cases.push_back({1, Refuse, StillOpen, StCombat, false, {}, 1, 23, 2});
    cases.push_back({2, Pay, StillOpen, StJump, true, paid, 0, 1, 2});
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.law) + "/" + std::to_string(c.answer) + "/" + std::to_string(c.way);
        BattleGame g;
        Waiting screen(g.m);
        g.UnderWay(Beta, 2);
        g.m.CurPlanet.Law = static_cast<int16_t>(c.law);
        g.m.Ship.EscapePod = c.way == Rescued;
        const int32_t fine = c.law == 3 ? 300 : 500;  // an empty hold
        // Short of the fine, and of the bribe too; a retreat from four at rank 1 costs 400.
        g.m.Ship.Cash = (c.answer == Short ? fine - 100 : 1000) + (c.way == Left ? 400 : 0);
        for (int i = 0; i < 4; ++i) g.dice.Face(8, 8);  // the police ships
        screen.answer = c.answer != Refuse;
        int32_t cash = 0;
        int16_t stateAfterFight = 0;
        size_t logged = 0;
        screen.during = [&] {
            g.Open(std::vector<ShipTemplate>(g.m.Pirates.begin() + 1, g.m.Pirates.begin() + 5));
            if (c.way == Rescued) {
                g.PriceRoll();
                try {
                    g.b.DamageItem(1, 9);
                } catch (const Battle::Stopped&) {  // the battle ended inside, as the window's guard sees it
                }
            } else if (c.way == Left) {
                g.view.retreatAnswers = {true};
                g.b.QueryUnload();
            }
            cash = g.m.Ship.Cash;
            stateAfterFight = g.m.GameState;
            logged = screen.log.size();
            if (!c.lines.empty() && c.lines.back() == "You clean") g.dice.Face(1, 6);  // the patrol stops the ship
            g.Mark();
        };
        Block(g.m);
        EXPECT_EQ(stateAfterFight, StPopup) << where;
        EXPECT_EQ(g.m.GameState, c.state) << where;
        EXPECT_EQ(g.m.Ship.Cash, cash - (c.paid ? fine : 0)) << where;
        Lines lines;
        for (size_t i = logged; i < screen.log.size(); ++i) lines.push_back(screen.log[i].mm);
        EXPECT_EQ(lines, c.lines) << where;
        EXPECT_EQ(screen.calls["ShowBattle"], c.battlesShown) << where;
        EXPECT_EQ(g.Hours(), c.hours) << where;
        EXPECT_EQ(g.m.TargetOption, c.option) << where;
        EXPECT_EQ(g.m.Target.Blocked, !c.paid) << where;  // else lifted at the arrival
        EXPECT_EQ(screen.popups.size(), 1u) << where;  // no bribe asked
        EXPECT_EQ(g.dice.Left(), 0u) << where;
        if (c.state == StJump) {
            EXPECT_GE(g.m.Target.Dist, 1) << where;
        }
        if (c.way != StillOpen) {
            EXPECT_EQ(g.m.PirateCount, 0) << where;
            EXPECT_FALSE(g.m.BattleOpen) << where;
        }
    }
}

// The customs patrol offers its bribe only to a commander holding 500 cr, and asks; a retreat
// paid under the question may leave less. A Yes then finds no 500 cr to pay: the bribe is not
// made, and the search follows as after a No. With 500 cr still there the bribe goes as usual.
TEST(BattleEnd, UnderTheBribesQuestion) {
    struct Case {
        int opponents;  // the retreat costs 100 a head at rank 1
        bool bribed;
        int32_t cash;
        Lines lines;
        long hours;
    } cases[] = {{1, true, 0, {"Custom patrol"}, 0}, {2, false, 400, {"Custom patrol", "You clean"}, 3}};
    for (const Case& c : cases) {
        BattleGame g;
        Waiting screen(g.m);
        g.UnderWay(Beta, 2, StCombat);
        g.m.CurPlanet.Law = 1;
        g.m.Ship.Cash = 600;
        g.dice.Face(1, 6);  // the patrol stops the ship
        screen.during = [&] {
            g.Open(std::vector<ShipTemplate>(static_cast<size_t>(c.opponents), Foe(5)));
            g.view.retreatAnswers = {true};
            g.b.QueryUnload();
            if (c.bribed) g.dice.Face(6, 6);  // the bribe taken
            g.Mark();
        };
        CustomTest(g.m);
        Lines lines;
        for (const LogLine& l : screen.log) lines.push_back(l.mm);
        EXPECT_EQ(g.m.Ship.Cash, c.cash) << c.opponents;
        EXPECT_EQ(lines, c.lines) << c.opponents;
        EXPECT_EQ(g.Hours(), c.hours) << c.opponents;
        EXPECT_EQ(g.m.GameState, StJump) << c.opponents;
        EXPECT_EQ(g.dice.Left(), 0u) << c.opponents;
    }
}
