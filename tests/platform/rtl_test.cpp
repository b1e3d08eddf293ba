#include "platform/rtl.h"

#include <gtest/gtest.h>

TEST(Rtl, MulDivRoundsHalvesAwayFromZeroAndFlagsZeroDivisor) {
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, -1, 2, -3},
        {7, 1, 2, 4},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {1, 1, 0, -1},
        {1920, 50, 100, 960},
        {1 << 20, 1 << 20, 1 << 20, 1 << 20},  // product beyond 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::mulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Rtl, RoundHalvesToEvenTruncDropsFraction) {
    EXPECT_EQ(rtl::round(0.5), 0);
    EXPECT_EQ(rtl::round(1.5), 2);
    EXPECT_EQ(rtl::round(2.5), 2);
    EXPECT_EQ(rtl::round(-2.5), -2);
    EXPECT_EQ(rtl::round(2.6), 3);
    EXPECT_EQ(rtl::trunc(-2.7), -2);
    EXPECT_EQ(rtl::divTrunc(-7, 2), -3);
}

TEST(Rtl, GeneratorFollowsTheLinearCongruence) {
    rtl::RandomGenerator g{0};
    EXPECT_EQ(g.next(), 1u);
    EXPECT_EQ(g.next(), 134775814u);
    rtl::RandomGenerator h{0};
    // seed 1: 1 * 10 >> 32 = 0; seed 134775814: floor(134775814 * 10 / 2^32) = 0;
    // third seed 3698175007 * 10 >> 32 = 8.
    EXPECT_EQ(h.below(10), 0);
    EXPECT_EQ(h.below(10), 0);
    EXPECT_EQ(h.below(10), 8);
    rtl::RandomGenerator k{42};
    for (int i = 0; i < 1000; ++i) {
        const int v = k.below(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
}

TEST(Rtl, NumberTextUsesGeneralFormatWithPoint) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {3.5, "3.5"},
        {3, "3"},
        {-0.25, "-0.25"},
        {1.0 / 3, "0.333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {123456789012.5, "123456789012.5"},
        // Fifteen significant digits, rounded where they end
        {9.999999999999995, "9.99999999999999"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.4, "999999999999999"},
        {0.000012345678901234567, "0.0000123456789012346"},
        {-1.5e-7, "-1.5E-7"},
        {1e100, "1E100"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const Case& c : cases) EXPECT_EQ(rtl::numberText(c.value), c.text) << c.value;
    bool ok = false;
    EXPECT_EQ(rtl::textToNumber(" 2.5e1 ", &ok), 25);
    EXPECT_TRUE(ok);
    rtl::textToNumber("2,5", &ok);
    EXPECT_FALSE(ok);
    for (const char* notANumber : {"12px", "inf", "-INF", "nan", "1e999", "", "  "}) {
        EXPECT_EQ(rtl::textToNumber(notANumber, &ok), 0) << notANumber;
        EXPECT_FALSE(ok) << notANumber;
    }
}
