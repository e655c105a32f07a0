// Expressions evaluated as the value a function returns: precedence and grouping as the
// levels read them, result types, and the operator routines' errors.
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// One parameter: the expression placed after return in main, the outcome text expected, and
// whether the run takes the decimal option.
struct ExpressionCase {
    const char* expression;
    const char* expected;
    // Passed to outcome as its decimal option; with it "7 / 2" gives float 3.5 where the default
    // gives float 3., while "1 / 0" still fails with code 20.
    bool decimal = false;
};

// Lets gtest name a failing parameter by its expression alone.
void PrintTo(const ExpressionCase& c, std::ostream* os) {
    *os << c.expression;
}

class ExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionTest, EvaluatesToExpectedValue) {
    const ExpressionCase& c = GetParam();
    // Wrapping the expression in a return makes its value the run's result, so outcome reports its
    // type and value, such as "float 7.".
    std::string program = std::string("int main() { return ") + c.expression + "; }";
    EXPECT_EQ(outcome(program, {.decimal = c.decimal}), c.expected);
}

// Traced by the rule below: "3 < 5 && 1" is 3 < (5 && 1), that is 3 < 1, giving 0; "1 == 2 == 0"
// is 1 == (2 == 0), that is 1 == 0, giving 0.
INSTANTIATE_TEST_SUITE_P(
    Grouping, ExpressionTest,
    ::testing::Values(
        ExpressionCase{"1 + 2 * 3", "float 7."}, ExpressionCase{"8 - 3 - 2", "float 3."},
        ExpressionCase{"2 * 3 - 1", "float 5."}, ExpressionCase{"12 / 2 / 3", "float 2."},
        ExpressionCase{"(1 + 2) * 3", "float 9."},
        // The levels from conditional to shift take all of their right side.
        ExpressionCase{"1 + 2 < 3", "float 2."}, ExpressionCase{"3 > 1 + 1", "float 1."},
        ExpressionCase{"3 < 5 && 1", "float 0."}, ExpressionCase{"1 == 2 == 0", "float 0."},
        ExpressionCase{"2 * 3 < 7", "float 2."}));

// Integer arithmetic comes back as float, a seven-digit literal stays int and an eight-digit one
// is float; a string on either side of + joins the other operand as text, and shifts of ints stay
// int, with 1 << 40 giving 0.
INSTANTIATE_TEST_SUITE_P(
    ResultTypes, ExpressionTest,
    ::testing::Values(
        ExpressionCase{"7 / 2", "float 3."}, ExpressionCase{"7.0 / 2", "float 3.5"},
        ExpressionCase{"7 / 2", "float 3.5", true}, ExpressionCase{"1234567", "int 1234567"},
        ExpressionCase{"12345678", "float 12345678."}, ExpressionCase{".5 + 1", "float 1.5"},
        ExpressionCase{"\"ab\" + 1", "string ab1"}, ExpressionCase{"1 + \"ab\"", "string 1ab"},
        ExpressionCase{"\"ab\" + 'c'", "string abc"}, ExpressionCase{"\"b\" - 1", "string "},
        ExpressionCase{"\"ab\" == \"ab\"", "float 1."},
        ExpressionCase{"\"ab\" < \"b\"", "float 1."}, ExpressionCase{"'a' + 1", "float 98."},
        ExpressionCase{"1 << 4", "int 16"}, ExpressionCase{"-8 >> 1", "int -4"},
        ExpressionCase{"1 << 40", "int 0"}, ExpressionCase{"2.5 << 2", "float 8."},
        ExpressionCase{"- 2.5", "float -2.5"}, ExpressionCase{"+ 3", "int 3"}));

// Most results here are float; ! and ~ give int, and a conditional keeps the type of the branch it
// picks, so 1 ? 2 : 3.5 is int 2 while 0 ? 2 : 3.5 is float 3.5.
INSTANTIATE_TEST_SUITE_P(
    Operators, ExpressionTest,
    ::testing::Values(ExpressionCase{"7 % 3", "float 1."}, ExpressionCase{"-7 % 3", "float -1."},
                      ExpressionCase{"7.5 % 2", "float 1."}, ExpressionCase{"5 & 3", "float 1."},
                      ExpressionCase{"5 | 3", "float 7."}, ExpressionCase{"5 ^ 3", "float 6."},
                      ExpressionCase{"12.75 & 10", "float 8."}, ExpressionCase{"!5", "int 0"},
                      ExpressionCase{"!0", "int 1"}, ExpressionCase{"~0", "int -1"},
                      ExpressionCase{"1 ? 2 : 3.5", "int 2"},
                      ExpressionCase{"0 ? 2 : 3.5", "float 3.5"},
                      ExpressionCase{"0.5 ? 1 : 2", "int 1"},
                      ExpressionCase{"0.5 && 1", "float 1."},
                      ExpressionCase{"0 || \"\"", "float 0."},
                      ExpressionCase{"2147483647 + 1", "float 2147483648."},
                      ExpressionCase{"0.1 + 0.2", "float 0.3", true}));

// Each expected text is "error", the error code and the token it was raised at; the unclosed "(1 +
// 2" is reported at the ";" that arrives where ")" was due.
INSTANTIATE_TEST_SUITE_P(
    Errors, ExpressionTest,
    ::testing::Values(ExpressionCase{"x", "error 12 x"}, ExpressionCase{"1 + ]", "error 5 ]"},
                      ExpressionCase{"(1 + 2", "error 7 ;"}, ExpressionCase{"1 ? 2 3", "error 5 3"},
                      ExpressionCase{"$", "error 5 $"},
                      ExpressionCase{"\xea\xb0\x80", "error 5 \xea\xb0\x80"},
                      // Division and remainder by zero of every type are an error of their own.
                      ExpressionCase{"1 / 0", "error 20 /"}, ExpressionCase{"5 % 0", "error 20 %"},
                      ExpressionCase{"1.0 / 0", "error 20 /"},
                      ExpressionCase{"1 / 0", "error 20 /", true},
                      ExpressionCase{"1.5 % 0.5", "error 20 %"}));

}  // namespace
}  // namespace numiko

namespace numiko {
namespace {

// "a op b" between two single operands is computed without descending through the levels;
// "(a) op b" takes the long way. Both must agree on every value, type and error.
TEST(ExpressionShortcutTest, AgreesWithTheLevels) {
    // One variable of each declared type; z has no initializer, and d and b get their values by
    // assignment after being declared.
    const char* const declarations =
        "int i = 7; int n = -3; int z; float f = 2.5; char c = 'c'; string s = \"s\"; "
        "double d; bigint b; d = 1.25; b = 40; ";
    // Each variable plus an int, a float and a string literal, so every operator meets every pair
    // of operand types.
    const char* const operands[] = {"i", "n", "z", "f", "c", "s", "d", "b", "3", "0.5", "\"t\""};
    const char* const operators[] = {"+",  "-",  "*", "/",  "%", "<<", ">>", "<",  "<=",
                                     "==", "!=", ">", ">=", "&", "|",  "^",  "&&", "||"};
    // Leading operators hand their right operand down with a bound (+ 4, * 3, ! 2).
    const char* const leads[] = {"", "1 + ", "2 * ", "!"};
    // 4 leads, 11 left operands, 18 operators and 11 right operands make 8712 program pairs, each
    // run both ways.
    for (const char* lead : leads) {
        for (const char* a : operands) {
            for (const char* op : operators) {
                for (const char* b : operands) {
                    std::string tail = std::string(" ") + op + " " + b + "; }";
                    std::string head =
                        std::string("int main() { ") + declarations + "return " + lead;
                    std::string shortcut = head + a + tail;
                    // The parentheses make the left operand an expression of its own, which rules
                    // out the shortcut while leaving the value unchanged.
                    std::string levels = head + "(" + a + ")" + tail;
                    EXPECT_EQ(testing::outcome(shortcut), testing::outcome(levels)) << shortcut;
                }
            }
        }
    }
}

}  // namespace
}  // namespace numiko
