/*
 * Checks the conversions between expression indexes, display positions and line-and-column points
 * when each full line of 23 characters is followed by a two-character break.
 */
#include "calculators/basic/display_layout.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

struct LayoutCase {
    int index;
    int position;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.index << " at " << c.position;
}

class DisplayLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DisplayLayout, IndexAndPositionMapBothWays) {
    EXPECT_EQ(displayPositionOf(GetParam().index), GetParam().position);
    EXPECT_EQ(expressionIndexOf(GetParam().position), GetParam().index);
}

// Each break before an index adds two positions: index 23 starts line two at 25, and 2048 follows
// 89 breaks (23 × 89 = 2047).
INSTANTIATE_TEST_SUITE_P(AcrossLineBreaks, DisplayLayout,
                         testing::Values(LayoutCase{0, 0}, LayoutCase{22, 22}, LayoutCase{23, 25},
                                         LayoutCase{24, 26}, LayoutCase{46, 50},
                                         LayoutCase{2048, 2048 + 2 * 89}));

TEST(DisplayLayout, EndOfAFullLineAndStartOfTheNextAreOneIndex) {
    // Position 23, before the break, and 25, after it, both map back to index 23.
    EXPECT_EQ(expressionIndexOf(23), 23);
    EXPECT_EQ(expressionIndexOf(25), 23);
    EXPECT_EQ(expressionIndexOf(48), 46);
    EXPECT_EQ(expressionIndexOf(50), 46);
}

TEST(DisplayLayout, LinesAndColumns) {
    EXPECT_EQ(displayPositionAt({1, 0}), 25);
    EXPECT_EQ(displayPointOf(26).line, 1);
    EXPECT_EQ(displayPointOf(26).column, 1);
}

}  // namespace
}  // namespace numiko
