// Whole programs: recursion, arrays passed and returned, nested loops, scopes.
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

TEST(ProgramTest, RecursiveFactorialAndFibonacci) {
    EXPECT_EQ(
        outcome("int factorial(int n) { if (n < 2) { return 1; } return n * factorial(n - 1); }\n"
                "int main() { return factorial(10); }"),
        "float 3628800");
    EXPECT_EQ(outcome("int fib(int n) { if (n < 2) { return n; } return fib(n - 1) + fib(n - 2); "
                      "}\nint main() { return fib(15); }"),
              "float 610");
}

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

TEST(ProgramTest, LargeArrayReturnedWhole) {
    EXPECT_EQ(outcome(R"(
int make() { int m[60]; int i; for (i = 0; i < 60; i++) { m[i] = i * 2; } return m[]; }
int main() { int r[60]; r[] = make(); return r[59] + r[0]; })"),
              "float 118.");
}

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

TEST(ProgramTest, ArrayFilledFromExpression) {
    EXPECT_EQ(outcome("int main() { int a[4]; a[] = 7; return a[0] + a[3]; }"), "float 14.");
}

TEST(ProgramTest, ElementAssignmentTakesWholeExpression) {
    EXPECT_EQ(outcome("int main() { int a[2]; int b[2]; b[1] = 4; a[0] = b[1] + 1; a[1] = 5 * 2; "
                      "return a[0] * 100 + a[1]; }"),
              "float 510");
}

TEST(ProgramTest, ArgumentsOfRunAreCharacterCodes) {
    ScriptInterpreter interpreter(standardBuiltins());
    auto r = interpreter.runProgram("int main(char s[]) { return s.length * 1000 + s[1]; }", "main",
                                    "AB");
    EXPECT_EQ(testing::describe(r), "float 2066.");
}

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

TEST(ProgramTest, StringBuiltUpInLoop) {
    EXPECT_EQ(outcome("int main() { string s; int i; for (i = 0; i < 4; i++) { s = s + i; } "
                      "return s; }"),
              "string 0123");
}

TEST(ProgramTest, CommentsAndIncludeLinesAreIgnored) {
    EXPECT_EQ(outcome("#include <stdio.h>\r\n// a comment\r\n/* block */ int main() {\r\n"
                      "  return 3; // done\r\n}\r\n"),
              "int 3");
}

TEST(ProgramTest, BraceInsideStringDoesNotEndBody) {
    EXPECT_EQ(outcome("int f() { string s = \"}\"; return 2; } int main() { return f(); }"),
              "int 2");
}

TEST(ProgramTest, LiteralsReadInTheRadixInGlobalsAndExpressions) {
    // In radix 16 a global initialised from 0x10 holds the same 16 an expression reads.
    EXPECT_EQ(testing::outcome("int a = 0x10; int main() { int b = 0x10; return a * 0x100 + b; }",
                               {.radix = 16}),
              "float 4112.");
}

}  // namespace
}  // namespace numiko
