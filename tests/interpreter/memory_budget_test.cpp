// One memory budget for a run: variables, strings and arrays together. A program that keeps
// taking memory ends with "out of memory" (code 17) wherever it takes it, and one that
// stays inside the budget runs as before. The cases run under a small budget.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "peak_memory.h"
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
        // Each call's array far outweighs its stack frames, which the budget counts too (more
        // of them under the sanitizers), so the budget ends at an array.
        BudgetCase{"LocalArraysOfRecursiveCalls",
                   "int f(int n) { int a[100000]; return f(n + 1); } int main() { return f(0); }",
                   "error 17 a["},
        BudgetCase{"GlobalArrays",
                   "int a[800000]; int b[800000]; int c[800000]; int main() { return 1; }",
                   "error 17 c["},
        BudgetCase{"StringArrayPastTheBudget", "int main() { string s[600000] = \"x\"; return 1; }",
                   "error 17 s["},
        BudgetCase{"ArrayOfMoreDimensionsThanMemory",
                   "int main() { int a[3][1000000][1000]; return 1; }", "error 17 a[0]["},
        BudgetCase{"LengthSetPastTheElements",
                   "int f(int v[]) { return 1; } int main() { int a[3]; a.length = 2000000000; "
                   "return f(a[]); }",
                   "error 17 a"},
        BudgetCase{"ArrayArgumentsPastTheBudget",
                   "int f(int v[]) { return f(v[]); } int main() { int a[200000]; return f(a[]); }",
                   "error 17 "},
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

// What a run really holds at its peak stays within its budget, give or take a tenth: a table
// that grows by doubling holds its old and its new storage at once, and that moment must fit
// the budget too. Each case runs in a child process, which measures its own peak.
struct PeakCase {
    const char* name;
    const char* program;
    std::size_t budget;
    const char* expected;  // the outcome's start
};

void PrintTo(const PeakCase& c, std::ostream* os) {
    *os << c.name;
}

class PeakMemoryTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PeakMemoryTest, PeakStaysWithinTheBudget) {
    if (!testing::kPeakMemoryMeasurable) GTEST_SKIP() << "peaks mean nothing here";
    const PeakCase& c = GetParam();
    auto peak = testing::peakInChild([&c] {
        testing::RunOptions options;
        options.memoryBudget = c.budget;
        return testing::outcome(c.program, options);
    });
    ASSERT_TRUE(peak.has_value());
    EXPECT_EQ(peak->outcome.substr(0, std::string(c.expected).size()), c.expected) << peak->outcome;
    // The budget is checked every few thousand elements and the allocator keeps some slack:
    // a tenth over it is allowed, far below what an unchecked run reaches.
    EXPECT_LE(peak->bytes, c.budget + c.budget / 10) << peak->bytes << " " << peak->outcome;
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Peaks, PeakMemoryTest,
    ::testing::Values(
        PeakCase{"LocalArraysOfDeepRecursion",
                 "int f(int n) { int a[10000]; return f(n + 1); } int main() { return f(0); }",
                 64 * kMegabyte, "error 17 a["},
        PeakCase{"GlobalArrayPastTheBudget", "int a[20000000]; int main() { return 1; }",
                 64 * kMegabyte, "error 17 a["},
        PeakCase{"GlobalArrayInsideTheBudget", "int a[1000000]; int main() { return a.length; }",
                 128 * kMegabyte, "int 1000000"},
        // An int element takes four bytes: ten million of them fit 64 MB.
        PeakCase{"TenMillionIntsInsideTheBudget",
                 "int a[10000000]; int main() { a[9999999] = 5; return a[9999999] + a.length; }",
                 64 * kMegabyte, "float 10000005"},
        // Each element filled takes a 1024-bit decimal of its own.
        PeakCase{"DecimalsFilledPastTheBudget",
                 "int main() { float f[1000000]; f[] = 1.5; return 1; }", 64 * kMegabyte,
                 "error 17 f"},
        PeakCase{"ReturnedArrayPastTheBudget",
                 "int make() { int r[3000000]; return r[]; } int main() { int b[3000000]; "
                 "b[] = make(); return 1; }",
                 64 * kMegabyte, "error 17 "}),
    [](const ::testing::TestParamInfo<PeakCase>& info) { return info.param.name; });

// The program's text and its token records (eight bytes a character) are part of the run:
// a text they do not fit with in the budget is refused before the records are made.
TEST(ProgramTextBudgetTest, TextAndTokenRecordsCount) {
    const std::string program = "int main() { return 1; }" + std::string(2 * kMegabyte, ' ');
    for (auto [budget, expected] :
         {std::pair{16 * kMegabyte, "error 17 main"}, std::pair{32 * kMegabyte, "int 1"}}) {
        testing::RunOptions options;
        options.memoryBudget = budget;
        EXPECT_EQ(testing::outcome(program, options), expected) << budget;
    }
}

// A run that spends its time declaring and filling large arrays ends at a stop request.
TEST(StopDuringDeclarationTest, LargeArraysDeclaredOverAndOverStop) {
    ScriptInterpreter interpreter(standardBuiltins());
    std::thread stopper([&interpreter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        interpreter.requestStop();
    });
    ScriptRunResult r = interpreter.runProgram(
        "int f(int n) { string s[n] = \"x\"; int a[n]; a[] = n; return a[n - 1]; } "
        "int main() { int k; for (k = 1; 1; k++) { f(1000000 + k % 2); } return 1; }",
        "main");
    stopper.join();
    EXPECT_EQ(testing::describe(r), "error 21 ");
}

}  // namespace
}  // namespace numiko
