/*
 * Tests calculatorResultText on decimal texts with a limit of 4 digits after the point. A trailing
 * point is dropped, and longer fractions are cut to four digits; a limit of -1 keeps every digit
 * and only drops the point.
 */
#include "shell/result_text.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

struct ResultCase {
    const char* decimal;
    const char* shown;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.decimal;
}

class CalculatorResultText : public testing::TestWithParam<ResultCase> {};

TEST_P(CalculatorResultText, DropsThePointAndCutsToFourDigits) {
    EXPECT_EQ(calculatorResultText(GetParam().decimal, 4), GetParam().shown);
}

// "-0.00005" cut to four digits keeps its sign and becomes "-0.0000", not "0".
INSTANTIATE_TEST_SUITE_P(
    Results, CalculatorResultText,
    testing::Values(ResultCase{"3.", "3"}, ResultCase{"1200", "1200"},
                    ResultCase{"3.3333333333333333", "3.3333"},  // cut, not rounded
                    ResultCase{"0.66666", "0.6666"}, ResultCase{"2.5", "2.5"},
                    ResultCase{"2.1234", "2.1234"}, ResultCase{"-0.00005", "-0.0000"},
                    ResultCase{"-12.", "-12"}));

TEST(CalculatorResultText, WithoutALimitOnlyThePointGoes) {
    EXPECT_EQ(calculatorResultText("3.3333333333333333", -1), "3.3333333333333333");
    EXPECT_EQ(calculatorResultText("12.", -1), "12");
}

}  // namespace
}  // namespace numiko
