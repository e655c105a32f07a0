/*
 * Checks the two-way mapping between a character index in the text and a position on a display of
 * 23-character lines, where each line break takes two positions, and the line-and-column view of a
 * position.
 */
#include "shell/display_layout.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

// The general calculator's display: lines of 23 characters.
constexpr DisplayLayout kLayout{23};

struct LayoutCase {
    int index;
    int position;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.index << " at " << c.position;
}

class DisplayLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(DisplayLayoutTest, IndexAndPositionMapBothWays) {
    EXPECT_EQ(kLayout.positionOf(GetParam().index), GetParam().position);
    EXPECT_EQ(kLayout.charactersBefore(GetParam().position), GetParam().index);
}

// Worked numbers: index 23 lands after one break at 23 + 2 = 25; index 2048 has passed 89 full
// lines of 23 (2047 characters), so it sits at 2048 + 2 * 89.
INSTANTIATE_TEST_SUITE_P(AcrossLineBreaks, DisplayLayoutTest,
                         testing::Values(LayoutCase{0, 0}, LayoutCase{22, 22}, LayoutCase{23, 25},
                                         LayoutCase{24, 26}, LayoutCase{46, 50},
                                         LayoutCase{2048, 2048 + 2 * 89}));

// Position 23 is the end of the first line and 25 the start of the second, yet both count 23
// characters.
TEST(DisplayLayout, EndOfAFullLineAndStartOfTheNextAreOneIndex) {
    EXPECT_EQ(kLayout.charactersBefore(23), 23);
    EXPECT_EQ(kLayout.charactersBefore(25), 23);
    EXPECT_EQ(kLayout.charactersBefore(48), 46);
    EXPECT_EQ(kLayout.charactersBefore(50), 46);
}

TEST(DisplayLayout, LinesAndColumns) {
    EXPECT_EQ(kLayout.positionAt({1, 0}), 25);
    EXPECT_EQ(kLayout.pointOf(26).line, 1);
    EXPECT_EQ(kLayout.pointOf(26).column, 1);
}

}  // namespace
}  // namespace numiko
