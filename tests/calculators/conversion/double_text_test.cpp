/*
 * Checks sixDigitText, which prints a double with six fraction digits rounded as printf's %f
 * rounds, and readDouble, which reads the leading decimal number of a text and gives 0 where none
 * is found.
 */
#include "calculators/conversion/double_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace numiko {
namespace {

TEST(DoubleText, SixFractionDigitsRoundedAsPrintfRounds) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{1035.4, "1035.400000"}, Case{0.0, "0.000000"},
                          Case{1.0 / 3988.48, "0.000251"}, Case{2.0 / 3.0, "0.666667"},
                          Case{1e20, "100000000000000000000.000000"}, Case{1e-9, "0.000000"}})
        EXPECT_EQ(sixDigitText(c.value), c.text) << c.text;
    // 1e308 prints 309 integer digits, a point and six fraction digits.
    EXPECT_EQ(sixDigitText(1e308).size(), 309u + 7u);
}

TEST(DoubleText, ReadsTheLeadingNumberAndZeroForNoNumber) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c :
         {Case{"1035.400000", 1035.4}, Case{"12", 12.0}, Case{".5", 0.5}, Case{"5.", 5.0},
          Case{"1.2.3", 1.2}, Case{"", 0.0}, Case{".", 0.0}, Case{"원", 0.0}})
        EXPECT_EQ(readDouble(c.text), c.value) << "'" << c.text << "'";
}

TEST(DoubleText, NumbersBeyondADoubleReadAsInfinityOrZero) {
    // Four hundred digits overflow to infinity. A 1 in the 401st fraction place underflows to
    // zero.
    EXPECT_TRUE(std::isinf(readDouble("1" + std::string(400, '0'))));
    EXPECT_EQ(readDouble("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace numiko
