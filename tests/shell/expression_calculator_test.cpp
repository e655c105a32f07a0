// "=" as every expression screen has it: evaluate, show the message or append the result.
#include "shell/expression_calculator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "text/utf8_text.h"

namespace numiko {
namespace {

// A screen of the smallest kind: its program is the expression itself, its results are
// written as "<value>" so that the test sees the screen's own format was used.
class TestCalculator : public ExpressionCalculator {
  public:
    explicit TestCalculator(Evaluator evaluate) : ExpressionCalculator(std::move(evaluate), 10) {}

    void type(std::string_view text) { editor_.insert(decodeUtf8(text)); }
    bool evaluate(std::optional<std::string> program, int radix = 10) {
        return evaluateAndShow(program, radix, [](const BigNumber& value) {
            return U"<" + decodeUtf8(BigNumber::toText(value)) + U">";
        });
    }
};

// Answers "3." for any program, and remembers what it was asked.
struct Recorder {
    EvaluationRequest asked;
    EvaluationOutcome answer = EvaluationOutcome::of(BigNumber("3"));
};

Evaluator recording(Recorder& recorder) {
    return [&recorder](const EvaluationRequest& request) {
        recorder.asked = request;
        return recorder.answer;
    };
}

TEST(ExpressionCalculator, SuccessAppendsTheScreensResultAndKeepsIt) {
    Recorder recorder;
    TestCalculator calculator{recording(recorder)};
    calculator.type("1+2");
    EXPECT_TRUE(calculator.evaluate("program", 16));
    EXPECT_EQ(recorder.asked.program, "program");
    EXPECT_EQ(recorder.asked.radix, 16);
    EXPECT_EQ(calculator.editor().text(), "1+2 = <3.>");
    EXPECT_EQ(calculator.lastResult(), "<3.>");
    EXPECT_EQ(calculator.caret(), 12);  // after ten characters and one line end
}

TEST(ExpressionCalculator, EveryFailureShowsTheMessageAndKeepsTheLastResult) {
    Recorder recorder;
    TestCalculator calculator{recording(recorder)};
    calculator.type("1");
    calculator.evaluate("first");
    struct Case {
        const char* name;
        Evaluator evaluator;
        std::optional<std::string> program;
    };
    const Case cases[] = {
        {"error code", [](const EvaluationRequest&) { return EvaluationOutcome::failure(3, "x"); },
         "program"},
        {"evaluator throws",
         [](const EvaluationRequest&) -> EvaluationOutcome { throw std::runtime_error("x"); },
         "program"},
        {"no program", recording(recorder), std::nullopt},
    };
    for (const Case& c : cases) {
        TestCalculator failing{c.evaluator};
        failing.type("1+");
        EXPECT_FALSE(failing.evaluate(c.program)) << c.name;
        EXPECT_EQ(failing.editor().text(), kEvaluationError) << c.name;
        EXPECT_EQ(failing.lastResult(), "") << c.name;
    }
    recorder.answer = EvaluationOutcome::failure(3, "x");
    calculator.evaluate("second");
    EXPECT_EQ(calculator.lastResult(), "<3.>");
}

TEST(ExpressionCalculator, ResultAloneWhenTheWholeWouldPassTheLimit) {
    Recorder recorder;
    const std::string fits(CaretEditor::kMaxLength - 7, '1');  // " = <3.>" is seven codes
    const std::string tooLong = fits + "1";
    TestCalculator calculator{recording(recorder)};
    calculator.type(fits);
    calculator.evaluate("program");
    EXPECT_EQ(calculator.editor().text(), fits + " = <3.>");
    TestCalculator longer{recording(recorder)};
    longer.type(tooLong);
    longer.evaluate("program");
    EXPECT_EQ(longer.editor().text(), "<3.>");
    EXPECT_EQ(longer.lastResult(), "<3.>");
}

}  // namespace
}  // namespace numiko
