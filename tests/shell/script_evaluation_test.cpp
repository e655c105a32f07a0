// The calculators' evaluator: the script interpreter behind an evaluation request.
#include "shell/script_evaluation.h"

#include <gtest/gtest.h>

#include "shell/result_text.h"

namespace numiko {
namespace {

EvaluationOutcome evaluate(std::string_view expression, int radix = 10) {
    return evaluateWithInterpreter({kInitialisedResult.fill(expression), radix});
}

TEST(EvaluateWithInterpreter, ResultComesAsValue) {
    const EvaluationOutcome outcome = evaluate("1+2");
    EXPECT_EQ(outcome.code, 0) << outcome.message;
    EXPECT_EQ(BigNumber::toText(outcome.value), "3.");
}

TEST(EvaluateWithInterpreter, ErrorCarriesTheRunsCodeAndMessage) {
    const EvaluationOutcome outcome = evaluate("1 +");
    EXPECT_NE(outcome.code, 0);
    EXPECT_FALSE(outcome.message.empty());
}

// The desktop hands the calculators no console input: getchar ends at once, whatever the
// process's standard input holds.
TEST(EvaluateWithInterpreter, GetcharWithoutInputEndsAtOnce) {
    EXPECT_EQ(BigNumber::toText(evaluate("getchar() + 1").value), "0.");
    EXPECT_EQ(BigNumber::toText(evaluateWithInput({kInitialisedResult.fill("getchar()"), 10},
                                                  [] { return int{'A'}; })
                                    .value),
              "65.");
}

struct ShownCase {
    const char* expression;
    int radix;
    int digits;
    const char* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.expression << " radix " << c.radix << " digits " << c.digits;
}

class EvaluationText : public testing::TestWithParam<ShownCase> {};

// Literals are read in the request's radix; the calculators write the value in it, with at
// most the digits to show after the point, cut.
TEST_P(EvaluationText, FollowsTheRadixAndDigitsToShow) {
    const ShownCase& c = GetParam();
    const EvaluationOutcome outcome = evaluate(c.expression, c.radix);
    ASSERT_EQ(outcome.code, 0) << outcome.message;
    EXPECT_EQ(calculatorResultText(outcome.value, c.radix, c.digits), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Requests, EvaluationText,
                         testing::Values(ShownCase{"10 / 3", 10, 4, "3.3333"},
                                         ShownCase{"2 / 3", 10, 15, "0.666666666666666"},
                                         ShownCase{"1 / 4", 10, -1, "0.25"},
                                         ShownCase{"0x1F + 1", 16, 15, "20"},
                                         ShownCase{"101 + 1", 2, 15, "110"}));

}  // namespace
}  // namespace numiko
