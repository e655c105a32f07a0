// Statements, declarations, variables and calls, each as a small program and the value its
// main returns (or the error it raises).
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// The name also becomes the suffix of the test name, so gtest needs it to be unique and made only
// of letters, digits and underscores.
struct ProgramCase {
    const char* name;
    const char* program;
    const char* expected;
};

// gtest finds this overload by argument-dependent lookup. A failing case is then shown by its name
// rather than by the raw bytes of the struct.
void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture has no state. Every case runs through outcome with the default options: radix 10,
// compiled forms on and "main" as the entry.
class StatementTest : public ::testing::TestWithParam<ProgramCase> {};

// The program text is printed with a failure, because the name alone does not show the source that
// ran.
TEST_P(StatementTest, RunsToExpectedOutcome) {
    EXPECT_EQ(outcome(GetParam().program), GetParam().expected) << GetParam().program;
}

// Used as the name generator for each suite over ProgramCase.
std::string caseName(const ::testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}

// A continue in a while loop tests the condition again: i == 2 is skipped, so n counts 4. In a for
// loop, continue still runs the step. i ends at 3 with n = 2, which gives 2 * 10 + 3 = 23, and
// this sum comes back as a float. An empty for test runs the body zero times. A break ends only
// the inner loop, so 3 outer passes times 2 give 6. A float condition uses its integer part, so
// 0.5 and -0.9 count as false, while a char or a double is tested by its whole value.
INSTANTIATE_TEST_SUITE_P(
    Loops, StatementTest,
    ::testing::Values(
        ProgramCase{"WhileCounts", "int main() { int i; while (i < 3) { i = i + 1; } return i; }",
                    "int 3"},
        ProgramCase{"WhileContinueTestsAgain",
                    "int main() { int i; int n; while (i < 5) { i++; if (i == 2) { continue; } "
                    "n++; } return n; }",
                    "int 4"},
        ProgramCase{"WhileBreak",
                    "int main() { int i; while (1) { i++; if (i == 4) { break; } } return i; }",
                    "int 4"},
        ProgramCase{"ForSums",
                    "int main() { int i; int s; for (i = 1; i <= 10; i++) { s += i; } return s; }",
                    "int 55"},
        // continue runs the step, so a loop whose step alone moves it still ends.
        ProgramCase{"ForContinueRunsStep",
                    "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { "
                    "continue; } n++; } return n * 10 + i; }",
                    "float 23."},
        ProgramCase{"ForEmptyTestRunsNever", "int main() { int n; for (;;) { n = 7; } return n; }",
                    "int 0"},
        ProgramCase{"NestedLoopsBreakInner",
                    "int main() { int i; int j; int n; for (i = 0; i < 3; i++) { for (j = 0; j < "
                    "10; j++) { if (j == 2) { break; } n++; } } return n; }",
                    "int 6"},
        ProgramCase{"ConditionIntegerPart",
                    "int main() { float x = 0.5; if (x) { return 1; } else { return 2; } }",
                    "int 2"},
        ProgramCase{"ConditionNegativeFraction", "int main() { if (-0.9) { return 1; } return 2; }",
                    "int 2"},
        ProgramCase{"ConditionCharByValue",
                    "int main() { char c = 'a'; if (c) { return 1; } return 2; }", "int 1"},
        ProgramCase{"ConditionDoubleByValue",
                    "int main() { double d; d = 1.5; if (d) { return 1; } return 2; }", "int 1"}),
    caseName);

// The first return ends the call, even from inside loops or nested ifs. f(1) * 10 + f(0) traces to
// 1 * 10 + 2 = 12. A function that ends without a return yields an empty string, and so does a
// void main. A void function that is called yields int 0.
INSTANTIATE_TEST_SUITE_P(
    Returns, StatementTest,
    ::testing::Values(
        ProgramCase{"FirstReturnWins", "int f() { return 1; return 2; } int main() { return f(); }",
                    "int 1"},
        ProgramCase{"ReturnInsideIfTaken",
                    "int f(int c) { if (c) { return 1; } return 2; } int main() { return f(1) * "
                    "10 + f(0); }",
                    "float 12."},
        // A return ends the function from inside loops and nested blocks.
        ProgramCase{"ReturnFromLoop",
                    "int main() { int i; while (1) { i++; if (i == 3) { return i; } } return -1; }",
                    "int 3"},
        ProgramCase{"ReturnFromNestedBlocks",
                    "int main() { int i; for (i = 0; i < 5; i++) { if (i == 2) { if (1) { return "
                    "i; } } } return -1; }",
                    "int 2"},
        ProgramCase{"NoReturnGivesEmptyString", "int f() { } int main() { return f(); }",
                    "string "},
        ProgramCase{"VoidCallGivesZero", "void f() { } int main() { return f(); }", "int 0"},
        ProgramCase{"VoidMainGivesEmptyString", "void main() { int a; a = 2; }", "string "}),
    caseName);

// Storing a float in an int truncates toward zero: 2.75 gives 2 and -2.75 gives -2. Storing a
// number in a string keeps its text. A double shows 20 fractional digits. A float subscript uses
// its integer part, so 1.7 gives 1. Postfix yields the old value: y = 5 and x = 6 give 56. Prefix
// yields the new one and gives 66. On elements, a[1] = 2 and a[0] = -1 give 20 - 1 = 19. Neither !
// nor ~ stores its result. Dividing INT_MIN by -1 leaves -2147483648. A conditional runs both
// arms, so a = b = 1 gives 11.
INSTANTIATE_TEST_SUITE_P(
    Variables, StatementTest,
    ::testing::Values(
        ProgramCase{"IntFromFloatTruncates", "int main() { int i; i = 2.75; return i; }", "int 2"},
        ProgramCase{"IntFromNegativeFloat", "int main() { int i; i = -2.75; return i; }", "int -2"},
        ProgramCase{"StringFromFloat", "int main() { string s; s = 1.5; return s; }", "string 1.5"},
        ProgramCase{"StringFromInt", "int main() { string s = 42; return s; }", "string 42"},
        ProgramCase{"DoubleFromInt", "int main() { double d; d = 3; return d; }",
                    "double 3.00000000000000000000"},
        ProgramCase{"CharFromInt", "int main() { char c = 66; return c; }", "char B"},
        ProgramCase{"BigintFromInt", "int main() { bigint b = 5; b = b * 4; return b; }",
                    "bigint 20"},
        ProgramCase{"BigintNegativeInt", "int main() { bigint b = 5; b = b + -1; return b; }",
                    "bigint 4"},
        ProgramCase{"FloatSubscriptIntegerPart",
                    "int main() { int a[3]; a[1.7] = 5; return a[1]; }", "int 5"},
        ProgramCase{"StoreUndeclaredIsRefused", "int main() { y = 3; return 1; }", "error 12 y"},
        ProgramCase{"ChainedAssignment", "int main() { int a; int b; a = b = 3; return a + b; }",
                    "float 6."},
        ProgramCase{"CompoundKeepsType", "int main() { int i = 7; i /= 2; return i; }", "int 3"},
        ProgramCase{"CompoundString", "int main() { string s = \"a\"; s += 1; return s; }",
                    "string a1"},
        ProgramCase{"PostfixYieldsOld", "int main() { int x = 5; int y = x++; return y * 10 + x; }",
                    "float 56."},
        ProgramCase{"PrefixYieldsNew", "int main() { int x = 5; int y = ++x; return y * 10 + x; }",
                    "float 66."},
        ProgramCase{"PrefixStatement", "int main() { int i = 1; ++i; --i; ++i; return i; }",
                    "int 2"},
        ProgramCase{
            "PrefixOnElement",
            "int main() { int a[3]; int i = 1; ++a[i]; ++a[i]; --a[0]; return a[1] * 10 + a[0]; }",
            "float 19."},
        ProgramCase{"PrefixOnElementYieldsNew",
                    "int main() { int a[2]; a[1] = 4; int y = ++a[1]; return y * 10 + a[1]; }",
                    "float 55."},
        ProgramCase{"NotDoesNotStore", "int main() { int x = 5; int y = !x; return y * 10 + x; }",
                    "float 5."},
        ProgramCase{"ComplementDoesNotStore", "int main() { int x = 5; ~x; return x; }", "int 5"},
        ProgramCase{"IntMinDividedByMinusOne",
                    "int main() { int a = -2147483647; int b = -1; a = a - 1; a /= b; return a; }",
                    "int -2147483648"},
        ProgramCase{"LocalDeclaredTwiceIsReplaced", "int main() { int a = 5; int a; return a; }",
                    "int 0"},
        ProgramCase{"ConditionalEvaluatesBothBranches",
                    "int main() { int a; int b; int r = 1 ? a++ : b++; return a * 10 + b; }",
                    "float 11."}),
    caseName);

// A global initialiser accepts only a literal of the declared type or an earlier global of the
// same type. The float literal 3.0 is accepted, but the int literal 3 gives code 5 with detail
// "3". A global of another type gives code 4 with the new name, an operator or a call gives code
// 5, and a function defined later gives code 4. Redeclaring a global without a value keeps the old
// value, and redeclaring it with a value replaces it. In the array case, lengths 2 and 3 and the
// element 4 trace to 200 + 30 + 4 = 234.
INSTANTIATE_TEST_SUITE_P(
    Globals, StatementTest,
    ::testing::Values(
        ProgramCase{"GlobalListDefaults", "int a, b = 2; int main() { return a * 10 + b; }",
                    "float 2."},
        ProgramCase{"GlobalRedeclaredWithoutValueKeeps",
                    "int a = 3; int a; int main() { return a; }", "int 3"},
        ProgramCase{"GlobalRedeclaredWithValueReplaces",
                    "int a = 3; int a = 5; int main() { return a; }", "int 5"},
        ProgramCase{"GlobalFromGlobal", "int a = 4; int b = a; int main() { return b; }", "int 4"},
        ProgramCase{"GlobalFloatLiteral", "float x = 3.0; int main() { return x; }", "float 3."},
        ProgramCase{"GlobalFloatFromIntLiteral", "float x = 3; int main() { return x; }",
                    "error 5 3"},
        ProgramCase{"GlobalFromOtherType", "int a = 4; float b = a; int main() { return b; }",
                    "error 4 b"},
        ProgramCase{"GlobalInitialiserWithOperator", "int a = 1 + 2; int main() { return a; }",
                    "error 5 +"},
        ProgramCase{"GlobalFromEarlierFunction",
                    "int f() { return 1; } int a = f(); int main() { return a; }", "error 5 f"},
        ProgramCase{"GlobalFromLaterFunction",
                    "int a = f(); int f() { return 1; } int main() { return a; }", "error 4 a"},
        ProgramCase{"GlobalWithoutType", "a = 1; int main() { return 1; }", "error 3 a"},
        ProgramCase{"GlobalArray",
                    "int g[2][3]; int main() { g[1][2] = 4; return g.length * 100 + g[1].length * "
                    "10 + g[1][2]; }",
                    "float 234."},
        ProgramCase{"LocalShadowsGlobal",
                    "int x = 1; int f() { int x = 2; return x; } int main() { int r = f(); return "
                    "r * 10 + x; }",
                    "float 21."},
        ProgramCase{"CalleeLocalInvisibleToCaller",
                    "int f() { int y = 2; return y; } int main() { f(); return y; }",
                    "error 12 y"}),
    caseName);

// A function can be called before its definition. In f(1, g(2)), each call binds its own
// arguments, giving 100 + 12 = 112. A missing argument is empty, so "" + 4 gives "4". Arguments
// are converted to the parameter's type: a double parameter receives 2.000…, a string parameter
// receives "2.5", and a char parameter receives the code 72, which is 'H'. An int parameter keeps
// the low 32 bits: 5000000001 - 4294967296 = 705032705. A (void) parameter list gives code 15.
// Both a second definition and a name followed directly by ")" give code 2.
INSTANTIATE_TEST_SUITE_P(
    Calls, StatementTest,
    ::testing::Values(
        ProgramCase{"CalledBeforeDefinition",
                    "int main() { return f(2); } int f(int x) { return "
                    "x * 3; }",
                    "float 6."},
        // Each call binds its own arguments.
        ProgramCase{"NestedCallArguments",
                    "int g(int x) { return x + 10; } int f(int a, int b) { return a * 100 + b; } "
                    "int main() { return f(1, g(2)); }",
                    "float 112."},
        ProgramCase{"MissingArgumentIsEmpty",
                    "string f(int a, string s) { return s + a; } int main() { return f(4); }",
                    "string 4"},
        ProgramCase{"ArgumentConvertedByValue",
                    "double f(double d) { return d; } int main() { return f(2); }",
                    "double 2.00000000000000000000"},
        ProgramCase{"StringParameterGetsNumberText",
                    "string f(string s) { return s; } int main() { return f(2.5); }", "string 2.5"},
        ProgramCase{"CharParameterGetsCode",
                    "char f(char c) { return c; } int main() { return f(72); }", "char H"},
        // A whole float stays a float in a float parameter and gives an int its low 32 bits.
        ProgramCase{"WholeFloatArguments",
                    "string f(float x, int k) { return \"\" + x + \",\" + k; } int main() { "
                    "return f(3 + 4, 5000000000 + 1); }",
                    "string 7.,705032705"},
        ProgramCase{"RecursiveLocalsAreFresh",
                    "int f(int n) { int k = n; if (n > 0) { f(n - 1); } return k; } int main() { "
                    "return f(3); }",
                    "int 3"},
        ProgramCase{"VoidParameterList", "int main(void) { return 1; }", "error 15 void"},
        ProgramCase{"SecondDefinition",
                    "int f() { return 1; } int f() { return 2; } int main() "
                    "{ return f(); }",
                    "error 2 f"},
        ProgramCase{"NameFollowedByCloseParen", "int f) { }", "error 2 f"},
        ProgramCase{"DebugNeedsString", "int main() { debug(5, 5); return 1; }", "error 15 debug"}),
    caseName);

// Each case expects the code with the text of the token found at the fault, which is empty at the
// end of the text. The right side of an assignment is read before the target is checked, so "q =
// z" reports z. An undeclared array element reports "b[1]". A zero divisor reports the operator,
// for example "/" or "%=". Doubling a string without end hits code 17. Subscript faults report the
// bad token: "-1" or ";". A dimension mismatch names the parameter. Copying from a name that is no
// array gives code 11.
INSTANTIATE_TEST_SUITE_P(
    Errors, StatementTest,
    ::testing::Values(
        ProgramCase{"MissingFunction", "int f() { return 1; }", "error 14 main"},
        ProgramCase{"BodyWithoutBrace", "int main() return 1; int g() { }", "error 10 return"},
        ProgramCase{"UnclosedBody", "int main() { return 1;", "error 10 "},
        ProgramCase{"ElseIfRefused", "int main() { if (0) { } else if (1) { } return 1; }",
                    "error 10 if"},
        ProgramCase{"VoidInBody", "int main() { void x; }", "error 5 void"},
        ProgramCase{"LocalWithoutName", "int main() { int 5; }", "error 13 5"},
        ProgramCase{"LocalFollowedByJunk", "int main() { int a = 1 2; }", "error 9 2"},
        ProgramCase{"CompoundOnUndeclared", "int main() { q += 1; }", "error 12 q"},
        // An assignment to a mistyped name is refused like every other use of it, once its
        // value was read; so is one to an element of no array.
        ProgramCase{"ChainedAssignmentToUndeclared",
                    "int main() { int x; x = y = 3; return x; }", "error 12 y"},
        ProgramCase{"AssignmentReadsTheValueFirst",
                    "int main() { q = z; return 1; }", "error 12 z"},
        ProgramCase{"AssignmentToUndeclaredArray", "int main() { b[1] = 2; return 1; }",
                    "error 12 b[1]"},
        ProgramCase{"AssignmentInALoopToUndeclared",
                    "int main() { int i; for (i = 0; i < 3; i++) { t = i; } return 1; }",
                    "error 12 t"},
        ProgramCase{"WhileWithoutParen", "int main() { while 1 { } }", "error 6 1"},
        ProgramCase{"ForWithoutSemicolons", "int main() { for (i) { } }", "error 9 "},
        ProgramCase{"DoubleDivisionByZero",
                    "int main() { double d; d = 1.5; d = d / 0; return 1; }", "error 20 /"},
        ProgramCase{"BigintRemainderByZero",
                    "int main() { bigint b = 7; bigint z; b %= z; return 1; }", "error 20 %="},
        ProgramCase{"TextGrowingWithoutEnd",
                    "int main() { string s = \"ab\"; while (1) { s = s + s; } }", "error 17 +"},
        ProgramCase{"NegativeSubscript", "int main() { int a[2]; return a[-1]; }", "error 19 -1"},
        ProgramCase{"UnclosedSubscript", "int main() { int a[2]; return a[1; }", "error 19 ;"},
        ProgramCase{"ArrayDimensionsMismatch",
                    "int f(int m[][]) { return 1; } int main() { int a[2]; return f(a[]); }",
                    "error 1 m"},
        ProgramCase{"CopyFromNoArray", "int main() { int a[2]; a[] = b[]; return 1; }",
                    "error 11 b"},
        // An unclosed literal or comment runs to the end of the text, taking the body's "}".
        ProgramCase{"UnterminatedString", "int main() { return \"abc }", "error 10 "},
        ProgramCase{"UnterminatedComment", "int main() { return 4; /* never closed }",
                    "error 10 "}),
    caseName);

// A branch or loop body without braces is refused with code 10 and the token that stands
// where its "{" belongs, whether the branch is taken or passed over and whichever function
// holds it: in main, last in the text, as in a called function with more functions after it.
struct PlacedStatementCase {
    // Used as the test-name suffix through the lambda in the suite below.
    const char* name;
    const char* statement;  // run with int n = 3 declared before it
    const char* expected;
};

// Shows a failing case by its name, in the same way as the ProgramCase overload.
void PrintTo(const PlacedStatementCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture has no state, and each case is built into two programs.
class PlacedStatementTest : public ::testing::TestWithParam<PlacedStatementCase> {};

// Both program shapes must give the same outcome. This shows that the check on a missing brace
// does not depend on where the function sits in the text or on whether it is the entry.
TEST_P(PlacedStatementTest, SameOutcomeInMainAndInACalledFunction) {
    // The statement is placed after "int n = 3; ", and "return n; }" closes the body. For IfTaken
    // this gives "int main() { int n = 3; if (n == 3) n = 5; return n; }".
    const std::string body = std::string("int n = 3; ") + GetParam().statement + " return n; }";
    const std::string inMain = "int main() { " + body;
    // Here f holds the statement and main only calls it. A function g follows, so the body that
    // lacks braces is not the last text in the program.
    const std::string inCalled =
        "int f() { " + body + "\nint main() { return f(); }\nint g() { return 7; }";
    EXPECT_EQ(outcome(inMain), GetParam().expected) << inMain;
    EXPECT_EQ(outcome(inCalled), GetParam().expected) << inCalled;
}

// Every unbraced body fails with code 10 and the token that stands where its "{" belongs, usually
// "n". For an else followed by an if, that token is "if". The code is the same whether the branch
// is taken or skipped and whether the loop runs or not. In while ((n) < 0), the first ")" ends the
// condition, so "<" is reported. Braced forms run normally: a skipped if leaves 3, a taken else
// gives 6, and a while that never runs leaves 3.
INSTANTIATE_TEST_SUITE_P(
    BodiesWithoutBraces, PlacedStatementTest,
    ::testing::Values(
        PlacedStatementCase{"IfPassedOver", "if (n == 0) n = 5;", "error 10 n"},
        PlacedStatementCase{"IfTaken", "if (n == 3) n = 5;", "error 10 n"},
        PlacedStatementCase{"ElsePassedOver", "if (n == 3) { n = 4; } else n = 5;", "error 10 n"},
        PlacedStatementCase{"ElseTaken", "if (n == 0) { n = 4; } else n = 5;", "error 10 n"},
        PlacedStatementCase{"ElseIfPassedOver", "if (n == 3) { n = 4; } else if (n) { }",
                            "error 10 if"},
        PlacedStatementCase{"WhileNeverRun", "while (n < 0) n++;", "error 10 n"},
        PlacedStatementCase{"WhileRun", "while (n < 5) n++;", "error 10 n"},
        PlacedStatementCase{"ForNeverRun", "int i; for (i = 0; i < 0; i++) n++;", "error 10 n"},
        // The first ")" ends a while condition, so the body would begin at "< 5".
        PlacedStatementCase{"WhileConditionWithParenthesesNeverRun", "while ((n) < 0) { n++; }",
                            "error 10 <"},
        PlacedStatementCase{"BracedIfPassedOver", "if (n == 0) { n = 5; }", "int 3"},
        PlacedStatementCase{"BracedElseTaken", "if (n == 0) { n = 5; } else { n = 6; }", "int 6"},
        PlacedStatementCase{"BracedWhileNeverRun", "while (n < 0) { n++; }", "int 3"}),
    [](const ::testing::TestParamInfo<PlacedStatementCase>& info) { return info.param.name; });

// Appending to a string variable, with "s = s + x" or "s += x", extends its own text,
// while every other value that copied the text keeps the text it had.
INSTANTIATE_TEST_SUITE_P(
    StringAppends, StatementTest,
    ::testing::Values(
        ProgramCase{"LoopOfLiterals",
                    "string main() { string s; int i; for (i = 0; i < 5; i++) { s = s + \"ab\"; } "
                    "return s; }",
                    "string ababababab"},
        ProgramCase{"CompoundOfNumbers",
                    "string main() { string s = \"n\"; int i; for (i = 0; i < 3; i++) { s += i; } "
                    "s += 2.5; return s; }",
                    "string n0122.5"},
        ProgramCase{"CharVariable",
                    "string main() { string s; char c = 'z'; s = s + c; s += c; return s; }",
                    "string zz"},
        ProgramCase{"ItselfDoubles",
                    "string main() { string s = \"ab\"; s = s + s; s += s; return s; }",
                    "string abababab"},
        ProgramCase{"CopyKeepsItsText",
                    "string main() { string s = \"a\"; string t; t = s; s = s + \"b\"; s += \"c\"; "
                    "return t + \"|\" + s; }",
                    "string a|abc"},
        ProgramCase{"ArgumentKeepsItsText",
                    "string f(string p) { g = g + \"!\"; return p; } string g = \"x\"; "
                    "string main() { string r = f(g); return r + g; }",
                    "string xx!"},
        ProgramCase{"ValueOfTheAssignment",
                    "string main() { string s = \"a\"; string t; t = s = s + \"b\"; s += \"c\"; "
                    "return t + s; }",
                    "string ababc"},
        ProgramCase{"CallOnTheRightReadsOldText",
                    "string s = \"a\"; string f() { s = \"zz\"; return \"b\"; } "
                    "string main() { s = s + f(); return s; }",
                    "string ab"},
        ProgramCase{"LongerRightSide",
                    "string main() { string s = \"a\"; s = s + \"b\" + s; return s; }",
                    "string aba"},
        ProgramCase{"ElementOfStringArray",
                    "string main() { string a[2]; a[1] += \"p\"; a[1] = a[1] + \"q\"; "
                    "return a[1]; }",
                    "string pq"},
        ProgramCase{"NumberVariableStillAdds",
                    "float main() { float f = 1.5; f = f + 2; f += 1; return f; }", "float 4.5"},
        ProgramCase{"DoublingPastTheTextLimit",
                    "int main() { string s = \"x\"; while (1) { s = s + s; } return 0; }",
                    "error 17 +"},
        ProgramCase{"CompoundDoublingPastTheTextLimit",
                    "int main() { string s = \"x\"; while (1) { s += s; } return 0; }",
                    "error 17 +"}),
    caseName);

}  // namespace
}  // namespace numiko
