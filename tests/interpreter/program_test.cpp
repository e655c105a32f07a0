// Whole programs: recursion, arrays passed and returned, nested loops, scopes.
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// factorial(10) is 3628800 and fib(15) is 610. Both outcomes are expected as float even though the
// functions are declared int.
TEST(ProgramTest, RecursiveFactorialAndFibonacci) {
    EXPECT_EQ(
        outcome("int factorial(int n) { if (n < 2) { return 1; } return n * factorial(n - 1); }\n"
                "int main() { return factorial(10); }"),
        "float 3628800");
    EXPECT_EQ(outcome("int fib(int n) { if (n < 2) { return n; } return fib(n - 1) + fib(n - 2); "
                      "}\nint main() { return fib(15); }"),
              "float 610");
}

// The sum of 0 to 99 is 99 * 100 / 2 = 4950, and the outcome is expected as int.
TEST(ProgramTest, ArrayPassedWholeAndSummed) {
    // 100 elements: far beyond what a fixed-size argument queue could carry.
    EXPECT_EQ(outcome(R"(
int sum(int v[]) {
    int i; int s;
    for (i = 0; i < v.length; i++) { s += v[i]; }
    return s;
}
int main() {
    int a[100]; int i;
    for (i = 0; i < 100; i++) { a[i] = i; }
    return sum(a[]);
})"),
              "int 4950");
}

// m[i][j] holds i * 10 + j, so r[0][2] is 2 and r[1][1] is 11, giving 2 * 100 + 11 = 211. Every
// element must survive the return of m[] and the assignment to r[].
TEST(ProgramTest, TwoDimensionalArrayReturnedAndAssigned) {
    EXPECT_EQ(outcome(R"(
int make() {
    int m[2][3]; int i; int j;
    for (i = 0; i < 2; i++) { for (j = 0; j < 3; j++) { m[i][j] = i * 10 + j; } }
    return m[];
}
int main() {
    int r[2][3];
    r[] = make();
    return r[0][2] * 100 + r[1][1];
})"),
              "float 211.");
}

// r[59] holds 59 * 2 = 118 and r[0] holds 0, so their sum is 118 only if all 60 elements come back
// in order.
TEST(ProgramTest, LargeArrayReturnedWhole) {
    EXPECT_EQ(outcome(R"(
int make() { int m[60]; int i; for (i = 0; i < 60; i++) { m[i] = i * 2; } return m[]; }
int main() { int r[60]; r[] = make(); return r[59] + r[0]; })"),
              "float 118.");
}

// b gets a copy of a, and row 1 of m gets a, while row 0 is left at 0. That gives 3 * 100 + 2 * 10
// + 0 = 320.
TEST(ProgramTest, ArrayCopyAndRowCopy) {
    EXPECT_EQ(outcome(R"(
int main() {
    int a[3]; int b[3]; int m[2][3];
    a[0] = 1; a[1] = 2; a[2] = 3;
    b[] = a[];
    m[1][] = a[];
    return b[2] * 100 + m[1][1] * 10 + m[0][1];
})"),
              "float 320");
}

// A[] = 7 fills every element with 7, so the first and last elements together give 14.
TEST(ProgramTest, ArrayFilledFromExpression) {
    EXPECT_EQ(outcome("int main() { int a[4]; a[] = 7; return a[0] + a[3]; }"), "float 14.");
}

// a[0] must get b[1] + 1 = 5, not b[1] alone, and a[1] must get 10. That gives 5 * 100 + 10 = 510.
TEST(ProgramTest, ElementAssignmentTakesWholeExpression) {
    EXPECT_EQ(outcome("int main() { int a[2]; int b[2]; b[1] = 4; a[0] = b[1] + 1; a[1] = 5 * 2; "
                      "return a[0] * 100 + a[1]; }"),
              "float 510");
}

// How elements are found: by subscripts in the newest array of the name in the local scope,
// then in the global one; a declaration replaces what it declares and leaves the rest.
struct ArrayRuleCase {
    // Used as the test's name by the lambda at the end of the suite and printed by PrintTo.
    const char* name;
    const char* program;
    const char* expected;
};

// Lets gtest print a parameter as its case name instead of its raw bytes.
void PrintTo(const ArrayRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ArrayRuleTest : public ::testing::TestWithParam<ArrayRuleCase> {};

TEST_P(ArrayRuleTest, RunsAsTheRulesSay) {
    EXPECT_EQ(outcome(GetParam().program), GetParam().expected) << GetParam().program;
}

// Worked cases: after int a[3] the old a[4] still holds 7 and a.length is 3, giving 7 + 3 = 10.
// g[4] is not in the local g[2], so it is found in the global g, giving 9 * 10 + 3 = 93. Stepping
// by 1000 over two million elements sums 1000 * (0 + 1 + ... + 1999) = 1999000000.
INSTANTIATE_TEST_SUITE_P(
    Arrays, ArrayRuleTest,
    ::testing::Values(
        ArrayRuleCase{"SmallerRedeclarationLeavesTheRest",
                      "int main() { int a[5]; a[4] = 7; int a[3]; return a[4] + a.length; }",
                      "float 10"},
        ArrayRuleCase{"RedeclarationOfAnotherTypeAndShape",
                      "int main() { int a[3]; a[2] = 5; float a[2]; a[0] = 1.5; int a[2][2]; "
                      "a[1][1] = 4; return \"\" + a[0] + a[2] + a[1] + a[1][1] + a.length; }",
                      "string 1.550.42"},
        ArrayRuleCase{"LocalArrayHidesTheGlobalWhereItReaches",
                      "int g[5]; int main() { g[4] = 9; int g[2]; g[1] = 3; return g[4] * 10 + "
                      "g[1]; }",
                      "float 93."},
        ArrayRuleCase{"RowLengths",
                      "int main() { int m[2][3]; return \"\" + m.length + m[1].length + "
                      "m[0].length; }",
                      "string 233"},
        ArrayRuleCase{"RowLengthPastTheRows", "int main() { int m[2][3]; return m[2].length; }",
                      "error 12 m[2].length"},
        ArrayRuleCase{"ElementPastTheRow", "int main() { int m[2][3]; return m[1][3]; }",
                      "error 12 m[1][3]"},
        ArrayRuleCase{"StoreOutsideTheArrayIsRefused",
                      "int main() { int m[2][3]; m[1][3] = 5; return m[1][2]; }",
                      "error 12 m[1][3]"},
        ArrayRuleCase{"LengthVariableIsTheShapePassed",
                      "int f(int v[]) { return v.length; } int main() { int a[3]; a.length = 2; "
                      "return f(a[]); }",
                      "int 2"},
        ArrayRuleCase{"ScalarAndArrayOfOneName",
                      "int a; int main() { int a[3]; a = 4; a[1] = 2; return a * 10 + a[1]; }",
                      "float 42."},
        ArrayRuleCase{"ElementsConvertToTheArrayType",
                      "int main() { int a[3]; a[0] = 1.9; a[1] = \"12\"; a[2] = -2.75; a[1] += "
                      "2.5; return \"\" + a[0] + a[1] + a[2]; }",
                      "string 12-2"},
        ArrayRuleCase{"TwoMillionElementsPassedWhole",
                      "int sum(int v[]) { int i; int s; for (i = 0; i < v.length; i = i + 1000) "
                      "{ s += v[i]; } return s; } int main() { int a[2000000]; int i; for (i = 0; "
                      "i < 2000000; i = i + 1000) { a[i] = i; } return sum(a[]); }",
                      "int 1999000000"},
        ArrayRuleCase{"TwoMillionElementsReturned",
                      "int make() { int r[2000000]; r[1999999] = 42; return r[]; } int main() { "
                      "int b[2000000]; b[] = make(); return b[1999999]; }",
                      "int 42"}),
    [](const ::testing::TestParamInfo<ArrayRuleCase>& info) { return info.param.name; });

// The run's argument "AB" arrives as character codes: its length is 2 and s[1] is 66, the code of
// 'B', giving 2 * 1000 + 66 = 2066.
TEST(ProgramTest, ArgumentsOfRunAreCharacterCodes) {
    ScriptInterpreter interpreter(standardBuiltins());
    auto r = interpreter.runProgram("int main(char s[]) { return s.length * 1000 + s[1]; }", "main",
                                    "AB");
    EXPECT_EQ(testing::describe(r), "float 2066.");
}

// Bump adds its own parameter x to the global count, so count becomes 2 + 3 = 5. Main's local x
// stays 1, and the global x of 100 is never read. That gives 5 * 1000 + 1 = 5001.
TEST(ProgramTest, GlobalsSharedAcrossFunctionsLocalsNot) {
    EXPECT_EQ(outcome(R"(
int count = 0;
int x = 100;
void bump(int x) { count = count + x; }
int main() {
    int x = 1;
    bump(2); bump(3);
    return count * 1000 + x;
})"),
              "float 5001.");
}

// s + i appends the decimal digits of i, so four passes give "0123".
TEST(ProgramTest, StringBuiltUpInLoop) {
    EXPECT_EQ(outcome("int main() { string s; int i; for (i = 0; i < 4; i++) { s = s + i; } "
                      "return s; }"),
              "string 0123");
}

// A string variable takes an int's digits in its own text when no other value holds that
// text: a copy made before keeps what it held, and a text too long for the room keeps none.
TEST(ProgramTest, IntStoredIntoStringLeavesCopiesAlone) {
    // t is copied from s before s takes -42, and t must still read "abc".
    EXPECT_EQ(outcome("int main() { string s = \"abc\"; string t = s; int k = -42; s = k; "
                      "return t + \"|\" + s; }"),
              "string abc|-42");
    // s takes 0, then 7, then 14, and t collects each in turn as "0,7,14,". strncat then appends
    // to the "14" that s holds last, giving "0,7,14,14x".
    EXPECT_EQ(
        outcome("int main() { string s = \"a text longer than its room\"; string t; "
                "int i; int k; for (i = 0; i < 3; i++) { k = i * 7; s = k; t = t + s + \",\"; } "
                "strncat(s, \"x\", -1); return t + s; }"),
        "string 0,7,14,14x");
}

// CRLF line ends, the include line, and both kinds of comment must all be skipped, leaving main to
// return 3.
TEST(ProgramTest, CommentsAndIncludeLinesAreIgnored) {
    EXPECT_EQ(outcome("#include <stdio.h>\r\n// a comment\r\n/* block */ int main() {\r\n"
                      "  return 3; // done\r\n}\r\n"),
              "int 3");
}

// The "}" inside the string literal must not close f's body; otherwise f would not reach return 2.
TEST(ProgramTest, BraceInsideStringDoesNotEndBody) {
    EXPECT_EQ(outcome("int f() { string s = \"}\"; return 2; } int main() { return f(); }"),
              "int 2");
}

// 0x10 reads as 16 and 0x100 as 256, so the result is 16 * 256 + 16 = 4112.
TEST(ProgramTest, LiteralsReadInTheRadixInGlobalsAndExpressions) {
    // In radix 16 a global initialised from 0x10 holds the same 16 an expression reads.
    EXPECT_EQ(testing::outcome("int a = 0x10; int main() { int b = 0x10; return a * 0x100 + b; }",
                               {.radix = 16}),
              "float 4112.");
}

}  // namespace
}  // namespace numiko
