/*
 * Checks the game clock. DayNumber and Calendar convert dates, and PassTime counts DayHour down
 * and moves StarDate back one day per midnight. The star explodes on the first rollover past
 * Deadline, and GrowBlackHole spreads the hole over the 8×8 Galaxy. Each test builds a
 * ClockFixture, sets only the fields a rule reads, and checks the model and the FakeScreen log.
 */
#include <gtest/gtest.h>

#include "state/clock.h"
#include "state/newgame.h"
#include "testkit/fakes.h"

using namespace zv;
using namespace zv::test;

namespace {

// Starts from NewGame so untouched fields keep their start values; Covered counts the sectors in
// rows and columns 1..8 that hold 21, the mark the tests expect wherever the hole has reached.
struct ClockFixture : Fixture {
    ClockFixture() { NewGame(m); }
    int Covered() const {
        int n = 0;
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x) n += m.Galaxy[y][x] == 21;
        return n;
    }
};

}  // namespace

TEST(Clock, CalendarOfTheGameDays) {
    EXPECT_EQ(DayNumber(4300, 5, 10), StartDate);
    EXPECT_EQ(DayNumber(4300, 1, 1), Deadline);
    EXPECT_EQ(DayNumber(1899, 12, 30), 0);
    CalendarDay start = Calendar(StartDate);
    EXPECT_EQ(start.year, 4300);
    EXPECT_EQ(start.month, 5);
    EXPECT_EQ(start.day, 10);
    EXPECT_EQ(start.week, 19);
    EXPECT_EQ(Calendar(Deadline).week, 1);
    // StartDate comes after Deadline: the clock runs backwards, from 10 May down to 1 January
    // 4300.
    EXPECT_EQ(Calendar(Deadline - 1).year, 4299);
    // Weeks begin on Sunday: 1 January 2023 was a Sunday, 7 January a Saturday.
    EXPECT_EQ(Calendar(DayNumber(2023, 1, 7)).week, 1);
    EXPECT_EQ(Calendar(DayNumber(2023, 1, 8)).week, 2);
    EXPECT_EQ(Calendar(DayNumber(2022, 1, 1)).week, 1);  // a Saturday
    EXPECT_EQ(Calendar(DayNumber(2022, 1, 2)).week, 2);
}

TEST(Clock, HoursCountDownAndRollTheDateBack) {
    // Cases are {hour before, hours, hour after, days back}. Reaching 0 rolls nothing, but
    // dropping below 0 wraps to 23 and takes a day. So 1 − 2 gives 23 on the day before, and 5 −
    // 24 gives 5 again, one day back.
    struct Case {
        int hourBefore, hours, hourAfter, daysBack;
    } cases[] = {{1, 1, 0, 0}, {1, 2, 23, 1}, {5, 24, 5, 1}, {0, 24, 0, 1}, {23, 23, 0, 0}, {0, 1, 23, 1}};
    for (const Case& c : cases) {
        ClockFixture f;
        f.m.DayHour = static_cast<int16_t>(c.hourBefore);
        PassTime(f.m, c.hours);
        EXPECT_EQ(f.m.DayHour, c.hourAfter) << c.hourBefore << " - " << c.hours;
        EXPECT_EQ(f.m.StarDate, StartDate - c.daysBack) << c.hourBefore << " - " << c.hours;
    }
}

TEST(Clock, TheStarExplodesAtThe130thRollover) {
    ClockFixture f;
    f.m.Ship.SectorX = 1;  // a corner sector: the explosion itself still ends nothing
    f.m.Ship.SectorY = 1;
    // DayHour starts at 1, so these 2 hours cross midnight once. 128 more days make 129 rollovers,
    // exactly the 129 days from 10 May back to 1 January 4300, and nothing has exploded yet.
    PassTime(f.m, 2);  // first rollover
    for (int i = 2; i <= 129; ++i) PassTime(f.m, 24);
    EXPECT_EQ(f.m.StarDate, Deadline);
    EXPECT_FALSE(f.m.StarExploded);
    EXPECT_TRUE(f.screen.log.empty());

    auto galaxy = f.m.Galaxy;
    // The explosion reads these four draws in this order; Face(1, 2) puts a hole coordinate at 0
    // and Face(2, 2) puts it at 9.
    f.dice.Face(1, 2);  // HoleX 0
    f.dice.Face(2, 2);  // HoleY 9
    f.dice.Face(2, 2);  // ExitX 6 + 2
    f.dice.Face(1, 2);  // ExitY 0 + 1
    PassTime(f.m, 24);
    EXPECT_TRUE(f.m.StarExploded);
    EXPECT_EQ(f.m.StarDate, Deadline - 1);
    EXPECT_EQ(f.m.HoleX, 0);
    EXPECT_EQ(f.m.HoleY, 9);
    EXPECT_EQ(f.m.ExitX, 8);
    EXPECT_EQ(f.m.ExitY, 1);
    EXPECT_EQ(f.m.Galaxy, galaxy);
    ASSERT_EQ(f.screen.log.size(), 3u);
    EXPECT_EQ(f.screen.log[0].mm, "Ths star exploded!");
    EXPECT_EQ(f.screen.log[0].mmr, "Звезда взорвалась!");
    EXPECT_EQ(f.screen.log[0].clr, ClrRed);
    EXPECT_EQ(f.screen.log[1].mm, "You need to find and buy an ");
    EXPECT_EQ(f.screen.log[2].mmr, "межгалактический двигатель!");
    EXPECT_EQ(f.m.HoleDays, 0);
}

TEST(Clock, AfterTheExplosionEveryRolloverCountsAndLogsADay) {
    ClockFixture f;
    f.m.StarDate = Deadline - 1;
    f.m.StarExploded = true;
    f.m.HoleX = f.m.HoleY = 0;
    f.m.DayHour = 5;
    // From hour 5 each 24-hour call wraps exactly once: three rollovers, three log lines and
    // HoleDays 3.
    for (int day = 1; day <= 3; ++day) PassTime(f.m, 24);
    PassTime(f.m, 1);  // no rollover: repaints only
    ASSERT_EQ(f.screen.log.size(), 3u);
    EXPECT_EQ(f.screen.log[0].mm, "1");
    EXPECT_EQ(f.screen.log[2].mm, "3");
    EXPECT_EQ(f.screen.log[2].mmr, "3");
    EXPECT_EQ(f.m.HoleDays, 3);
    EXPECT_EQ(f.m.Galaxy[1][1], 21);  // three days reach the corner sector
}

TEST(Clock, TheHoleCoversTheGridFasterFromTheFarCorners) {
    // From corner 0, sector (1,1) is covered from day 3 and (8,1) from day 17. From corner 9,
    // (8,8) is covered from day 1 and (1,1) from day 21. Each case gets a fresh fixture, so it
    // sees a single GrowBlackHole call.
    struct Case {
        int hole, days, x, y;
        bool covered;
    } cases[] = {
        {0, 2, 1, 1, false}, {0, 3, 1, 1, true},  {0, 16, 8, 1, false}, {0, 17, 8, 1, true},
        {9, 0, 8, 8, false}, {9, 1, 8, 8, true},  {9, 20, 1, 1, false}, {9, 21, 1, 1, true},
    };
    for (const Case& c : cases) {
        ClockFixture f;
        f.m.HoleX = f.m.HoleY = c.hole;
        f.m.HoleDays = static_cast<float>(c.days);
        GrowBlackHole(f.m);
        EXPECT_EQ(f.m.Galaxy[c.y][c.x] == 21, c.covered) << "hole " << c.hole << " day " << c.days;
    }
    for (int days : {0, 1, 2}) {
        ClockFixture f;
        f.m.HoleDays = static_cast<float>(days);
        GrowBlackHole(f.m);
        EXPECT_EQ(f.Covered(), 0) << days;
    }
    ClockFixture f;
    // With the hole where NewGame leaves it, day 22 still leaves a sector free and day 23 covers
    // all 64.
    f.m.HoleDays = 22;
    GrowBlackHole(f.m);
    EXPECT_LT(f.Covered(), 64);
    f.m.HoleDays = 23;
    GrowBlackHole(f.m);
    EXPECT_EQ(f.Covered(), 64);
}

TEST(Clock, TheHoleReachingTheShipEndsTheGameAtAnyAction) {
    ClockFixture f;
    f.m.StarDate = Deadline - 1;
    f.m.StarExploded = true;
    f.m.HoleX = f.m.HoleY = 9;
    f.m.HoleDays = 1;
    f.m.Ship.SectorX = 8;
    f.m.Ship.SectorY = 8;
    f.m.DayHour = 10;
    // One hour from 10 rolls no day, yet the hole covering the ship's sector ends the game, so the
    // check runs on every PassTime call. FakeScreen::EndGame throws GameEnded, which stops
    // PassTime here.
    try {
        PassTime(f.m, 1);
        FAIL() << "the game went on";
    } catch (const GameEnded& e) {
        EXPECT_EQ(e.mm, "Game Over! Ship in Black Hole!");
        EXPECT_EQ(e.mmr, "Вы проиграли. Ваш корабль пропал в черной дыре");
    }
}
