// One memory budget for a run: variables, strings and arrays together. A program that keeps
// taking memory ends with "out of memory" (code 17) wherever it takes it, and one that
// stays inside the budget runs as before. The cases run under a small budget.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "run_helpers.h"

namespace numiko {
namespace {

constexpr std::size_t kSmallBudget = std::size_t{8} << 20;

struct BudgetCase {
    const char* name;
    const char* program;
    const char* expected;  // the outcome's start: an element's name ends with its subscript
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoryBudgetTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(MemoryBudgetTest, EndsTheRunPastTheBudget) {
    testing::RunOptions options;
    options.memoryBudget = kSmallBudget;
    std::string got = testing::outcome(GetParam().program, options);
    EXPECT_EQ(got.substr(0, std::string(GetParam().expected).size()), GetParam().expected) << got;
}

INSTANTIATE_TEST_SUITE_P(
    Budget, MemoryBudgetTest,
    ::testing::Values(
        BudgetCase{"LocalArraysOfRecursiveCalls",
                   "int f(int n) { int a[1000]; return f(n + 1); } int main() { return f(0); }",
                   "error 17 a["},
        BudgetCase{"GlobalArrays",
                   "int a[30000]; int b[30000]; int c[30000]; int main() { return 1; }",
                   "error 17 c["},
        BudgetCase{"StringGrowingInALoop",
                   "int main() { string s; while (1) { s = s + \"0123456789\"; } return 0; }",
                   "error 17 while"},
        BudgetCase{
            "StrncatInALoop",
            "int main() { string s = \"ab\"; int i; for (i = 0; 1; i++) { strncat(s, s, -1); "
            "} return 0; }",
            "error 17 for"},
        BudgetCase{"StrncatGrowingInPlace",
                   "int main() { string p = \"x\"; string s; int i; "
                   "for (i = 0; i < 16; i++) { p = p + p; } "
                   "for (i = 0; 1; i++) { strncat(s, p, -1); } return 0; }",
                   "error 17 for"},
        BudgetCase{"DistinctStringsInAnArray",
                   "int main() { string t = \"x\"; string a[200]; int i; "
                   "for (i = 0; i < 16; i++) { t = t + t; } "
                   "for (i = 0; i < 200; i++) { a[i] = t + i; } return 0; }",
                   "error 17 for"},
        BudgetCase{"ArgumentsOfACall",
                   "int f(string a, string b, string c) { return 0; } int main() { "
                   "string t = \"x\"; int i; for (i = 0; i < 21; i++) { t = t + t; } "
                   "return f(t + 1, t + 2, t + 3); }",
                   "error 17 t"},
        BudgetCase{"CopiesShareTheirText",
                   "int main() { string t = \"x\"; string a[200]; int i; "
                   "for (i = 0; i < 16; i++) { t = t + t; } "
                   "for (i = 0; i < 200; i++) { a[i] = t; } return 1; }",
                   "int 1"},
        BudgetCase{"ArraysInsideTheBudget",
                   "int f(int n) { int a[100]; if (n == 0) { return 0; } return f(n - 1); } "
                   "int main() { int g[2000]; f(50); return g.length; }",
                   "int 2000"}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return info.param.name; });

// Declaring large global arrays takes seconds; a stop request ends it within an element.
TEST(StopDuringDeclarationTest, LargeGlobalArraysStop) {
    ScriptInterpreter interpreter(standardBuiltins());
    std::thread stopper([&interpreter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        interpreter.requestStop();
    });
    ScriptRunResult r = interpreter.runProgram(
        "int a[1000000]; int b[1000000]; int c[1000000]; int main() { return 1; }", "main");
    stopper.join();
    EXPECT_EQ(testing::describe(r), "error 21 ");
}

}  // namespace
}  // namespace numiko
