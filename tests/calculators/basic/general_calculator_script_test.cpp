// The general calculator's "=" with the real interpreter behind it.
#include <gtest/gtest.h>

#include "calculators/basic/general_calculator.h"
#include "calculators/basic/general_texts.h"
#include "shell/script_evaluation.h"

namespace numiko {
namespace {

TEST(GeneralCalculatorWithInterpreter, DeepestNestingTheDisplayHoldsIsEvaluated) {
    GeneralCalculator calculator{evaluateWithInterpreter};
    // The paren keys insert three characters each, as the spaced displays in the cases below show,
    // so 341 pairs around one digit make 341 × 6 + 1 = 2047 characters; another pair would add six
    // more.
    for (int i = 0; i < 341; ++i)
        calculator.press(GeneralControl::OpenParen);
    calculator.press(GeneralControl::Key1);
    for (int i = 0; i < 341; ++i)
        calculator.press(GeneralControl::CloseParen);
    ASSERT_EQ(calculator.expression().size(), 2047u);
    calculator.press(GeneralControl::Evaluate);
    EXPECT_EQ(calculator.displayText(), "1");  // too long to append to: the result alone
}

struct TypedCase {
    const char* typed;  // keys as typed on the keyboard; "=" evaluates
    const char* shown;
};

// Prints a case as its quoted key sequence, so a failing case names what was typed.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class GeneralCalculatorWithInterpreter : public testing::TestWithParam<TypedCase> {};

TEST_P(GeneralCalculatorWithInterpreter, ShowsTheResult) {
    GeneralCalculator calculator{evaluateWithInterpreter};
    // Each character is looked up as a one-character string and its key pressed, so "=" evaluates
    // in the middle of a sequence like any other key.
    for (const char* c = GetParam().typed; *c != '\0'; ++c)
        calculator.press(*generalKeyForTypedText(std::string_view(c, 1)));
    EXPECT_EQ(calculator.displayText(), GetParam().shown);
}

constexpr const char* kError = general_texts::kEvaluationError.data();

// An evaluated display sent to "=" again, a division by zero, a dangling operator and an empty
// expression all fail, and the whole display becomes the error message.
INSTANTIATE_TEST_SUITE_P(KeyedIn, GeneralCalculatorWithInterpreter,
                         testing::Values(TypedCase{"1+2=", "1 + 2 = 3"},
                                         TypedCase{"10/3=", "10 / 3 = 3.3333"},
                                         TypedCase{"2/3=", "2 / 3 = 0.6666"},  // cut, not rounded
                                         TypedCase{"0.1+0.2=", "0.1 + 0.2 = 0.3"},
                                         TypedCase{"2*(3+4)=", "2 *  ( 3 + 4 )  = 14"},
                                         TypedCase{"1-5=", "1 - 5 = -4"},
                                         TypedCase{"1+2==", kError}, TypedCase{"1/0=", kError},
                                         TypedCase{"1+=", kError}, TypedCase{"=", kError}));

}  // namespace
}  // namespace numiko
