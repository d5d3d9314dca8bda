// Docking, fuel and the intergalactic drive.
#include <gtest/gtest.h>

#include "game.h"
#include "main/docking.h"

using namespace zv;
using namespace zv::test;

namespace {

// The ship waits in space at Alpha (law level 1): a die above 1 lets customs pass it by.
void InSpace(Game& g) {
    g.m.GameState = StInSpace;
    g.m.TargetOption = 2;
    g.m.Options[2].Selected = true;
    g.screen.calls.clear();
}

constexpr int NoPatrol = 2;

const std::string OfferText = "You found Xeirodi. \r\nBuy intergalactic drive -  50000 cr?";
const std::string OfferTextRus = "Вы нашли планету Xeirodi. \r\nХотите купить межгалактический двигатель за  50000 cr?";

}  // namespace

// Docking acts only in space at a planet; in every other state nothing happens at all.
TEST(Docking, OnlyInSpace) {
    for (int16_t state : {StDock, StJump, StMerchant, StCombat, StBlocked, StPopup}) {
        Game g;
        g.m.GameState = state;
        g.m.Galaxy[4][4] = EscapeSectorCard;  // not even the drive is offered
        g.m.Ship.Energy = 0;
        g.m.Ship.Fuel = 1;
        g.screen.calls.clear();
        g.Mark();
        CmdDocking_Click(g.m, true);
        EXPECT_EQ(g.m.GameState, state);
        EXPECT_TRUE(g.screen.log.empty()) << state;
        EXPECT_TRUE(g.screen.popups.empty());
        EXPECT_TRUE(g.screen.calls.empty());
        EXPECT_EQ(g.m.Ship.Energy, 0);
        EXPECT_EQ(g.m.Ship.Fuel, 1);
        EXPECT_EQ(g.Hours(), 0);
    }
}

// A docking refills energy and shields, docks, passes an hour, rebuilds the destinations
// and redraws the screen; the drive is offered only in the escape sector.
TEST(Docking, DocksAndRefills) {
    Game g;
    InSpace(g);
    g.m.Ship.Energy = 0;
    g.m.Ship.Shield = 2;
    g.m.Ship.Fuel = 3;
    g.dice.Face(NoPatrol, 6);
    g.Mark();
    CmdDocking_Click(g.m, false);
    EXPECT_EQ(g.Lines(), Lines{"Docking complete"});
    EXPECT_EQ(g.screen.log[0].mmr, "Стыковка успешна");
    EXPECT_EQ(g.screen.log[0].clr, ClrWhite);
    EXPECT_TRUE(g.screen.popups.empty());
    EXPECT_EQ(g.m.GameState, StDock);
    EXPECT_EQ(g.m.Ship.Energy, 2);
    EXPECT_EQ(g.m.Ship.Shield, 6);
    EXPECT_EQ(g.m.Ship.Fuel, 3);  // no standing order to refuel
    EXPECT_EQ(g.Hours(), 1);
    EXPECT_EQ(g.m.TargetOption, 0);
    EXPECT_FALSE(g.m.Options[2].Selected);
    EXPECT_TRUE(g.m.Options[2].Visible);
    EXPECT_EQ(g.screen.calls["ShowDestinations"], 1);
    EXPECT_GE(g.screen.calls["ShowAll"], 1);
    EXPECT_EQ(g.dice.Left(), 0u);
}

// Customs run before the docking completes, and can end the game before it does.
TEST(Docking, CustomsFirst) {
    {
        Game g;
        InSpace(g);
        g.m.Ship.Cash = 0;  // no bribe to offer
        g.dice.Face(1, 6);
        g.Mark();
        CmdDocking_Click(g.m, false);
        EXPECT_EQ(g.Lines(), (Lines{"Custom patrol", "You clean", "Docking complete"}));
        EXPECT_EQ(g.Hours(), 4);
        EXPECT_EQ(g.m.GameState, StDock);
    }
    {
        Game g;
        InSpace(g);
        g.m.Ship.Cash = 0;
        g.m.Ship.Energy = 0;
        g.m.Ship.CargoType = {0, 7, 8, 0};
        g.m.Ship.CargoQty = {0, 6, 5, 0};
        g.dice.Face(1, 6);
        EXPECT_THROW(CmdDocking_Click(g.m, true), GameEnded);
        EXPECT_EQ(g.Lines(), Lines{"Custom patrol"});
        EXPECT_EQ(g.m.GameState, StInSpace);
        EXPECT_EQ(g.m.Ship.Energy, 0);
    }
}

// In the escape sector every docking offers the drive first, for strictly more than 50000 cr,
// charging again when it is already aboard; the docking goes on whatever the answer.
TEST(Docking, GalaxyDriveOffer) {
    struct Case {
        int32_t cash;
        bool aboard, yes;
        int32_t cashAfter;
        bool aboardAfter;
        Lines lines;
    } cases[] = {
        {50000, false, true, 50000, false, {"Not enough money", "Docking complete"}},
        {50001, false, true, 1, true, {"Ship is ready start", "Press JUMP!", "Docking complete"}},
        {120000, true, true, 70000, true, {"Ship is ready start", "Press JUMP!", "Docking complete"}},
        {120000, false, false, 120000, false, {"Docking complete"}},
    };
    for (const Case& c : cases) {
        Game g;
        InSpace(g);
        g.m.Galaxy[4][4] = EscapeSectorCard;
        g.m.Ship.Cash = c.cash;
        g.m.Ship.GalaxyDrive = c.aboard;
        g.screen.answers = {c.yes};
        g.dice.Face(NoPatrol, 6);
        CmdDocking_Click(g.m, false);
        ASSERT_EQ(g.screen.popups.size(), 1u);
        EXPECT_EQ(g.screen.popups[0].title, "Incoming message");
        EXPECT_EQ(g.screen.popups[0].text, OfferText);
        EXPECT_NE(g.screen.popups[0].size, 1);  // a Yes/No question
        EXPECT_EQ(g.Lines(), c.lines) << c.cash;
        EXPECT_EQ(g.m.Ship.Cash, c.cashAfter);
        EXPECT_EQ(g.m.Ship.GalaxyDrive, c.aboardAfter);
        EXPECT_EQ(g.m.Options[5].Visible, c.aboardAfter);  // the other galaxy is a destination now
        EXPECT_EQ(g.m.GameState, StDock);
    }
    Game g;
    InSpace(g);
    g.m.LangRus = true;
    g.m.Galaxy[4][4] = EscapeSectorCard;
    g.screen.answers = {false};
    g.dice.Face(NoPatrol, 6);
    CmdDocking_Click(g.m, false);
    ASSERT_EQ(g.screen.popups.size(), 1u);
    EXPECT_EQ(g.screen.popups[0].title, "Сообщение");
    EXPECT_EQ(g.screen.popups[0].text, OfferTextRus);
}

// The drive is offered before customs look: its price is gone before the patrol asks for a bribe.
TEST(Docking, DriveOfferBeforeCustoms) {
    Game g;
    InSpace(g);
    g.m.Galaxy[4][4] = EscapeSectorCard;
    g.m.Ship.Cash = 50600;
    g.screen.answers = {true, false};  // buy the drive; offer no bribe
    g.dice.Face(1, 6);                 // the patrol stops the ship
    CmdDocking_Click(g.m, false);
    ASSERT_EQ(g.screen.popups.size(), 2u);
    EXPECT_EQ(g.screen.popups[0].title, "Incoming message");
    EXPECT_EQ(g.screen.popups[1].title, "Custom patrol");
    EXPECT_EQ(g.m.Ship.Cash, 600);
    EXPECT_TRUE(g.m.Ship.GalaxyDrive);
    EXPECT_EQ(g.Lines(), (Lines{"Ship is ready start", "Press JUMP!", "Custom patrol", "You clean", "Docking complete"}));
    EXPECT_EQ(g.dice.Left(), 0u);
}

// The refuel order is read after the popups of the docking, which leave the box in play.
TEST(Docking, AutoRefuelIsReadAfterThePopups) {
    Game g;
    InSpace(g);
    g.m.Ship.Fuel = 2;
    g.m.Ship.Cash = 0;
    bool ticked = false;
    struct Ticking : FakeScreen {
        bool* box = nullptr;
        bool AskPopup(const std::string& t, const std::string& x, int s) override {
            *box = true;  // the player ticks the box while the popup waits
            return FakeScreen::AskPopup(t, x, s);
        }
    } screen;
    screen.box = &ticked;
    screen.answers = {false};
    g.m.screen = &screen;
    g.m.Ship.Cash = 1000;
    g.dice.Face(1, 6);
    CmdDocking_Click(g.m, [&] { return ticked; });
    EXPECT_EQ(g.m.Ship.Fuel, 6);
    EXPECT_EQ(g.m.Ship.Cash, 800);
}

// The standing order to refuel fills the tank at 50 cr a unit after the docking, all or nothing.
TEST(Docking, AutoRefuel) {
    struct Case {
        int16_t fuel;
        int32_t cash;
        bool order;
        int16_t fuelAfter;
        int32_t cashAfter;
        long hours;
        Lines lines;
        uint32_t clr;
    } cases[] = {
        {2, 150, true, 2, 150, 1, {"Docking complete", "Refuel fail"}, ClrYellow},
        {2, 200, true, 6, 0, 2, {"Docking complete", "Refuel +4"}, ClrGreen},
        {6, 500, true, 6, 500, 1, {"Docking complete", "Refuel fail"}, ClrYellow},
        {2, 200, false, 2, 200, 1, {"Docking complete"}, ClrWhite},
    };
    for (const Case& c : cases) {
        Game g;
        InSpace(g);
        g.m.Ship.Fuel = c.fuel;
        g.m.Ship.Cash = c.cash;
        g.dice.Face(NoPatrol, 6);
        g.Mark();
        CmdDocking_Click(g.m, c.order);
        EXPECT_EQ(g.Lines(), c.lines) << c.fuel << " " << c.cash;
        EXPECT_EQ(g.screen.log.back().clr, c.clr);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuelAfter);
        EXPECT_EQ(g.m.Ship.Cash, c.cashAfter);
        EXPECT_EQ(g.Hours(), c.hours);
    }
}

// Fuel costs 50 cr a unit, 100 at a blockade; all the units or none, the whole price even
// when the tank overflows, never with a full tank.
TEST(Refuel, AllOrNothingAtTwoPrices) {
    struct Case {
        int16_t state, fuel;
        int32_t cash;
        int n;
        int16_t fuelAfter;
        int32_t cashAfter;
    } cases[] = {
        {StDock, 5, 50, 1, 6, 0},        {StDock, 5, 49, 1, 5, 49},     {StBlocked, 5, 100, 1, 6, 0},
        {StBlocked, 5, 99, 1, 5, 99},    {StInSpace, 3, 1000, 2, 5, 900}, {StDock, 5, 1000, 3, 6, 850},
        {StDock, 6, 1000, 1, 6, 1000},   {StDock, 2, 150, 4, 2, 150},   {StDock, 0, 300, 6, 6, 0},
    };
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = c.state;
        g.m.Ship.Fuel = c.fuel;
        g.m.Ship.Cash = c.cash;
        g.Mark();
        if (c.n == 1)
            CmdBuyFuel_Click(g.m);
        else
            Refuel(g.m, c.n);
        const bool bought = c.cashAfter != c.cash;
        EXPECT_EQ(g.m.Ship.Fuel, c.fuelAfter) << c.state << " " << c.fuel << " " << c.cash << " " << c.n;
        EXPECT_EQ(g.m.Ship.Cash, c.cashAfter);
        EXPECT_EQ(g.Hours(), bought ? 1 : 0);
        ASSERT_EQ(g.screen.log.size(), 1u);
        const LogLine& l = g.screen.log[0];
        if (bought) {
            EXPECT_EQ(l.mm, "Refuel +" + std::to_string(c.n));
            EXPECT_EQ(l.mmr, "Заправка +" + std::to_string(c.n));
            EXPECT_EQ(l.clr, ClrGreen);
        } else {
            EXPECT_EQ(l.mm, "Refuel fail");
            EXPECT_EQ(l.mmr, "Заправка не удалась");
            EXPECT_EQ(l.clr, ClrYellow);
        }
        EXPECT_EQ(g.screen.calls["ShowAll"], 1);
    }
}

// One energy cell fills the tank, whatever it held; with no cell nothing happens.
TEST(FuelCrack, EnergyToFuel) {
    struct Case {
        int16_t energy, fuel, energyAfter, fuelAfter;
    } cases[] = {{2, 1, 1, 6}, {1, 6, 0, 6}, {0, 2, 0, 2}, {-1, 2, -1, 2}};
    for (const Case& c : cases) {
        Game g;
        g.m.GameState = StJump;
        g.m.Ship.Energy = c.energy;
        g.m.Ship.Fuel = c.fuel;
        g.Mark();
        CmdFuelCrack_Click(g.m);
        const bool used = c.energy > 0;
        EXPECT_EQ(g.m.Ship.Energy, c.energyAfter);
        EXPECT_EQ(g.m.Ship.Fuel, c.fuelAfter);
        EXPECT_EQ(g.Hours(), used ? 1 : 0);
        EXPECT_EQ(g.Lines(), used ? Lines{"Energy cell -> Fuel"} : Lines{});
        if (used) {
            EXPECT_EQ(g.screen.log[0].mmr, "Энергия -> Топливо");
        }
        EXPECT_EQ(g.screen.calls["ShowAll"], used ? 1 : 0);
    }
}

// The Trade button shows the market and makes no test of its own. That it is offered in the
// dock only is checked by View.ButtonsOfferedInEachState, and the key T by
// MainScreen.LettersActOnlyWhileTheirButtonIsShown.
TEST(Trade, OpensTheMarket) {
    Game g;
    CmdTrade_Click(g.m);
    EXPECT_EQ(g.screen.calls["ShowMarket"], 1);
}
