// The calculators' evaluator: the script interpreter behind an evaluation request.
#include "shell/script_evaluation.h"

#include <gtest/gtest.h>

#include "interpreter/interpreter_thread.h"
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

// One evaluator answers a row of expressions as fresh interpreters would, one each: nothing
// a line declares, and no error it ends with, reaches the lines after it. A line can close
// the result function and declare globals and functions of its own.
TEST(ScriptEvaluator, EachEvaluationStartsClean) {
    struct Line {
        std::string expression;
        int radix = 10;
    };
    const std::string nested = std::string(3000, '(') + "1" + std::string(3000, ')');
    const Line lines[] = {
        {"g; return a; } float g = 7; float h(float x) { return x"},
        {"g"},
        {"h(1)"},
        {"g; return a; } float g = 8; float h() { return 0"},
        {"1; float b = 5; a = b"},
        {"b"},
        {"1; } float row[3]; float q() { return 0"},
        {"row[0]"},
        {"deep(1); } float deep(float n) { return deep(n + 1); } float z() { return 0"},
        {"1 + (2 / 0)"},
        {nested},
        {"10", 16},
        {"10"},
        {"1 +"},
        {"2 * 3"},
    };
    std::vector<EvaluationOutcome> fresh;
    for (const Line& line : lines)
        fresh.push_back(evaluate(line.expression, line.radix));
    ASSERT_EQ(fresh[0].code, 0) << fresh[0].message;
    EXPECT_EQ(BigNumber::toText(fresh[0].value), "7.");
    EXPECT_NE(fresh[1].code, 0);  // g of the line before is gone

    std::vector<EvaluationOutcome> reused;
    runWithStack([&] {
        ScriptEvaluator evaluator;
        for (const Line& line : lines)
            reused.push_back(
                evaluator.evaluate({kInitialisedResult.fill(line.expression), line.radix}));
    });
    ASSERT_EQ(reused.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(reused[i].code, fresh[i].code) << lines[i].expression.substr(0, 60);
        EXPECT_EQ(reused[i].message, fresh[i].message) << lines[i].expression.substr(0, 60);
        EXPECT_EQ(BigNumber::toText(reused[i].value), BigNumber::toText(fresh[i].value))
            << lines[i].expression.substr(0, 60);
    }
}

}  // namespace
}  // namespace numiko
