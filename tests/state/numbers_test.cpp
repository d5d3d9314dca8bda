/*
 * Checks the text-and-number helpers that the world-table tests also use: Val, IsNumber,
 * RoundEven, ToInt16, Plain and Str.
 */
#include <gtest/gtest.h>

#include "state/numbers.h"

using namespace zv;

TEST(Numbers, ValReadsTheLeadingNumber) {
    // Val skips blanks even between the sign and the digits ("1 2" is 12, "  -  4" is −4). It
    // stops at the first character that cannot continue the number, so "1ex" is 1 and "12.5.3" is
    // 12.5.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"3", 3},      {" 3", 3},  {"3km", 3},    {"", 0},        {"abc", 0}, {"-2.5x", -2.5},
        {"1 2", 12},   {".5", 0.5}, {"+7", 7},    {"1e2", 100},   {"1ex", 1}, {"  -  4", -4},
        {"12.5.3", 12.5}, {"-", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, IsNumberWantsTheWholeText) {
    EXPECT_TRUE(IsNumber("2"));
    EXPECT_TRUE(IsNumber(" 2 "));
    EXPECT_TRUE(IsNumber("-1"));
    EXPECT_FALSE(IsNumber(""));
    EXPECT_FALSE(IsNumber("2x"));
    EXPECT_FALSE(IsNumber("Law"));
}

TEST(Numbers, WholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(RoundEven(0.5), 0);
    EXPECT_EQ(RoundEven(1.5), 2);
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(-1.5), -2);
    EXPECT_EQ(RoundEven(2.51), 3);
    // ToInt16 clamps an out-of-range value to the 16-bit limit instead of wrapping.
    EXPECT_EQ(ToInt16(1e9), INT16_MAX);
}

TEST(Numbers, WrittenPlainOrWithALeadingBlank) {
    EXPECT_EQ(Plain(5), "5");
    EXPECT_EQ(Plain(-5), "-5");
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ("Distance: " + Str(3), "Distance:  3");
}
