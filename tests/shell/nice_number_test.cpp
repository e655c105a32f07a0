/*
 * Checks niceCeiling against a table of inputs: each positive finite input maps to the smallest 1,
 * 2 or 5 times a power of ten not below it. Zero, negatives, the smallest denormal, infinity, NaN
 * and inputs whose answer would overflow all give 0.
 */
#include "shell/nice_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace numiko {
namespace {

TEST(NiceCeiling, TheNextOneTwoOrFive) {
    const struct {
        double x, nice;
    } cases[] = {
        {1, 1},
        {1.01, 2},
        {2, 2},
        {2.1, 5},
        {7, 10},
        {0.07, 0.1},
        {0.3, 0.5},
        {0.05, 0.05},
        {0.051, 0.1},
        {15.05, 20},
        {20833.3, 5e4},
        {3e-7, 5e-7},
        {1e-300, 1e-300},
        {1.2e300, 2e300},
        {1.7e308, 0},  // 2e308 is past the doubles
        {0, 0},
        {-1, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // EXPECT_EQ compares doubles exactly, so an answer such as 0.1 must equal the double the
    // literal makes; streaming c.x names the failing input.
    for (const auto& c : cases)
        EXPECT_EQ(niceCeiling(c.x), c.nice) << c.x;
}

}  // namespace
}  // namespace numiko
