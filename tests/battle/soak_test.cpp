// Whole battles with real dice and a player who presses at random, clicks during the
// pauses and closes the window now and then: every battle ends, and nothing breaks on the way.
#include <gtest/gtest.h>

#include <random>

#include "battle_kit.h"

using namespace zv;
using namespace zv::test;

namespace {

// A view whose retreat answer and clicks in the pauses come from the player's own dice.
class RandomView : public FakeView {
public:
    // Keeps a reference, so the rng must outlive the view; the same seed replays the same player.
    explicit RandomView(std::mt19937& rng) : rng_(rng) {}
    bool AskRetreat(const std::string& title, const std::string& text) override {
        retreats.push_back({title, text, 0});
        // Yes when forced, otherwise one time in three; every question is recorded and the yeses
        // counted for the outcome tally.
        const bool yes = mustLeave || rng_() % 3 == 0;
        saidYes += yes;
        return yes;
    }
    bool mustLeave = false;
    int saidYes = 0;

private:
    std::mt19937& rng_;
};

struct Soak : Game {
    // Members are built in declaration order: rng before view2, which keeps a reference to it, and
    // view2 before battle, which is handed m and view2.
    explicit Soak(uint32_t seed) : rng(seed), real(seed), view2(rng), battle(m, view2) {
        m.dice = &real;
        std::uniform_int_distribution<int> d(0, 1 << 20);
        // roll(n) takes a draw from 0 to 2^20 modulo n, giving 0 to n-1.
        auto roll = [&](int n) { return d(rng) % n; };

        const int16_t states[] = {StMerchant, StCombat, StBlocked};
        const int16_t state = states[roll(3)];
        UnderWay(roll(5) == 0 ? OpenSpaceLine : Beta, 2, state);
        m.PirateCount = static_cast<int16_t>(1 + roll(4));
        for (int i = 1; i <= m.PirateCount; ++i) {
            ShipTemplate& row = m.Pirates[static_cast<size_t>(i)];
            // In StBlocked ships come from ShipTypes 1 to 8; otherwise one time in four a hunter
            // (1 to 4), else a pirate (1 to 14).
            row = state == StBlocked ? ShipTypes[static_cast<size_t>(1 + roll(8))]
                  : roll(4) == 0     ? HunterTypes[static_cast<size_t>(1 + roll(4))]
                                     : PirateTypes[static_cast<size_t>(1 + roll(14))];
            if (roll(3) == 0) row.Shield = 1;  // a pirate attack's ships enter worn
        }
        // An ally always joins in StMerchant, one time in three in StCombat and never in
        // StBlocked.
        if (state == StMerchant || (state == StCombat && roll(3) == 0)) {
            m.AlliesCount = 1;
            m.Allies[1] = ShipTypes[static_cast<size_t>(9 + roll(4))];
        }
        ShipData& s = m.Ship;
        s.Rank = static_cast<int16_t>(1 + roll(6));
        s.Frags = static_cast<int16_t>(Ranks[static_cast<size_t>(s.Rank)].MinFrags + roll(5));
        s.Laser = static_cast<int16_t>(1 + roll(3));
        s.ShieldMax = static_cast<int16_t>(6 + 2 * roll(3));
        // The shield starts at 1 to ShieldMax, never 0, and energy at 0 to EnergyMax.
        s.Shield = static_cast<int16_t>(1 + roll(s.ShieldMax));
        s.EnergyMax = static_cast<int16_t>(2 + roll(3));
        s.Energy = static_cast<int16_t>(roll(s.EnergyMax + 1));
        // Rack entries 1 to 4 are each loaded (-1) half the time; entry 0 is left alone.
        for (int k = 1; k <= 4; ++k) s.RocketRack[static_cast<size_t>(k)] = roll(2) ? -1 : 0;
        s.EcmOk = roll(4) != 0;
        s.EcmUses = static_cast<int16_t>(roll(10));
        s.EscapePod = roll(2) == 0;
        s.Cash = roll(3000);
        m.Convoy = roll(2) == 0;
        m.LangRus = roll(2) == 0;
        // Kept so Check can confirm the roster keeps its size until the battle ends.
        pirates = m.PirateCount;

        // One pause in forty clicks, and every popup clicks, so actions arrive while another is
        // still under way; Check then expects Busy and TurnEnding to be clear between clicks.
        view2.everyPause = [this] {
            if (rng() % 40 != 0) return;
            Click();
        };
        view2.duringPopup = [this] { Click(); };
    }

    // One thing the player does: mostly an offered button or the end of turn.
    void Click() {
        // Out of 100: 1 asks to leave, 2 activate, 3 hover, 20 end the turn and the other 74 press
        // a button.
        switch (rng() % 100) {
        case 0: battle.QueryUnload(); break;
        case 1: case 2: battle.Activate(); break;
        case 3: case 4: case 5: battle.Hover(static_cast<int>(rng() % ButtonCount)); break;
        case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
        case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: battle.EndTurn(); break;
        default: {
            const auto offered = battle.Offered();
            int b = static_cast<int>(rng() % ButtonCount);
            // Four times in five the pick moves on to the next offered button, trying each at most
            // once, so with nothing offered an unoffered button is still pressed; otherwise the
            // drawn button is pressed as it is.
            if (rng() % 5 != 0)
                for (int k = 0; k < ButtonCount && !offered[static_cast<size_t>(b)]; ++k) b = (b + 1) % ButtonCount;
            battle.Actions(b);
        }
        }
    }

    void Check(const char* after) {
        SCOPED_TRACE(after);
        const Battle& b = battle;
        ASSERT_GE(b.NextItem, 2);
        ASSERT_LE(b.NextItem, MaxItems + 1);
        for (int i = b.NextItem; i <= MaxItems; ++i) ASSERT_EQ(b.Items[static_cast<size_t>(i)].Kind, KindNone);
        const BattleItem& p = b.Items[PlayerItem];
        ASSERT_EQ(p.Kind, KindPlayer);
        ASSERT_TRUE(p.X >= 1 && p.X <= 20 && p.Y >= 1 && p.Y <= 20);
        ASSERT_TRUE(b.ViewX >= 1 && b.ViewX <= 11 && b.ViewY >= 1 && b.ViewY <= 11);
        ASSERT_FALSE(b.Busy);
        ASSERT_FALSE(b.TurnEnding);
        // users counts rocket items per slot: a slot with Life above 0 must have exactly one, an
        // empty slot none.
        std::array<int, MaxRockets + 1> users{};
        for (int i = 1; i < b.NextItem; ++i) {
            const BattleItem& it = b.Items[static_cast<size_t>(i)];
            if (it.Kind != KindNone) {
                ASSERT_TRUE(it.Heading >= 1 && it.Heading <= 8) << i;
            }
            if (it.Kind == KindAlly) {
                ASSERT_TRUE(it.X >= 1 && it.X <= 20 && it.Y >= 1 && it.Y <= 20);
            }
            if (it.Kind == KindWreck) {
                ASSERT_TRUE(it.Ref >= 1 && it.Ref <= 3) << i;
            }
            if (it.Kind == KindRocket) {
                ASSERT_TRUE(it.Ref >= 1 && it.Ref <= MaxRockets) << i;
                const RocketSlot& r = b.Rockets[static_cast<size_t>(it.Ref)];
                ASSERT_TRUE(r.Life >= 1 && r.Life <= 6) << i;
                // A rocket's owner must be an item already placed.
                ASSERT_TRUE(r.Owner >= 1 && r.Owner < b.NextItem) << i;
                ++users[static_cast<size_t>(it.Ref)];
            }
        }
        for (int k = 1; k <= MaxRockets; ++k) {
            const RocketSlot& r = b.Rockets[static_cast<size_t>(k)];
            ASSERT_EQ(users[static_cast<size_t>(k)], r.Life > 0 ? 1 : 0) << "rocket slot " << k;
        }
        // While the battle runs: the roster is whole, the turn's shield is 1 to ShieldMax, actions
        // are 0 to 5, no ship shares the player's cell and the window is still open.
        if (!b.BattleOver) {
            ASSERT_EQ(m.PirateCount, pirates);
            ASSERT_LE(b.Turn.Shield, m.Ship.ShieldMax);
            ASSERT_GE(b.Turn.Shield, 1);
            ASSERT_TRUE(b.Turn.Actions >= 0 && b.Turn.Actions <= 5);
            for (int i = 2; i < b.NextItem; ++i) {
                const BattleItem& it = b.Items[static_cast<size_t>(i)];
                // Kinds from KindPlayer through KindOpponent are taken as ships.
                const bool ship = it.Kind >= KindPlayer && it.Kind <= KindOpponent;
                ASSERT_FALSE(ship && it.X == p.X && it.Y == p.Y) << "a ship left on the player's cell: " << i;
            }
            ASSERT_EQ(view2.closes, 0);
        } else {
            // Once over: the window has closed exactly once, the state is StDock or StJump, and
            // the rosters and flags are cleared.
            ASSERT_EQ(view2.closes, 1);
            ASSERT_TRUE(m.GameState == StDock || m.GameState == StJump);
            ASSERT_EQ(m.PirateCount, 0);
            ASSERT_EQ(m.AlliesCount, 0);
            ASSERT_FALSE(m.Convoy);
            ASSERT_FALSE(m.BattleOpen);
        }
    }

    std::mt19937 rng;
    SeededDice real;
    RandomView view2;
    Battle battle;
    int16_t pirates = 0;
};

}  // namespace

TEST(BattleSoak, ManyWholeBattlesEndAndKeepTheirInvariants) {
    int lost = 0, rescued = 0, retreated = 0, foughtOut = 0, forced = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Soak g(seed);
        bool gameOver = false;
        try {
            g.battle.Load();
            g.battle.Activate();
            g.Check("load");
            // At most 600 clicks; a battle still running after that is ended by a forced retreat.
            for (int op = 0; op < 600 && !g.battle.BattleOver; ++op) {
                g.Click();
                g.Check("a click");
                // An ASSERT inside Check returns only from Check, so this stops the test at the
                // first broken invariant.
                if (::testing::Test::HasFatalFailure()) return;
            }
            if (!g.battle.BattleOver) {
                ++forced;
                // mustLeave makes the retreat question answer yes, and QueryUnload must then agree
                // to close.
                g.m.Ship.Cash = 100000;
                g.view2.mustLeave = true;
                EXPECT_TRUE(g.battle.QueryUnload());
            }
        } catch (const GameEnded&) {
            // GameEnded can come from any call above; a lost game must leave the state at StJump.
            gameOver = true;
        }
        ASSERT_TRUE(g.battle.BattleOver);
        g.Check("the end");
        // A throw counts as lost; otherwise StDock counts as rescued, any yes to a retreat as
        // retreated, and the rest as fought out.
        if (gameOver) {
            ++lost;
            EXPECT_EQ(g.m.GameState, StJump);
        } else if (g.m.GameState == StDock) {
            ++rescued;
        } else if (g.view2.saidYes > 0) {
            ++retreated;
        } else {
            ++foughtOut;
        }
        // Once over, nothing acts.
        const int pauses = g.view2.pauses;
        // After the end, ending the turn, pressing button 9 and asking to leave cause no pause and
        // no second close.
        g.battle.EndTurn();
        g.battle.Actions(9);
        EXPECT_TRUE(g.battle.QueryUnload());
        EXPECT_EQ(g.view2.pauses, pauses);
        EXPECT_EQ(g.view2.closes, 1);
    }
    // Every way out of a battle came up.
    EXPECT_GT(lost, 0);
    EXPECT_GT(rescued, 0);
    EXPECT_GT(retreated, 0);
    EXPECT_GT(foughtOut, 0);
    RecordProperty("lost", lost);
    RecordProperty("rescued", rescued);
    RecordProperty("retreated", retreated);
    RecordProperty("foughtOut", foughtOut);
    RecordProperty("forced", forced);
}
