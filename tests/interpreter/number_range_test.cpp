// Scripts whose numbers leave the range of their type, signed zeros and the sign of % and
// >>, malformed numbers, and runs on a small stack: each ends with its right value or code.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/interpreter_thread.h"
#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// Holds a program text and the outcome expected for it: a type and a value, or "error", a code and
// the text that names where the run ended.
struct Case {
    std::string program;
    std::string expected;
};

// Runs every case, even after a failure. The message keeps only the program's first 120
// characters, since some programs here run to tens of thousands of characters.
void expectOutcomes(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.program), c.expected) << c.program.substr(0, 120);
}

TEST(NumberRangeTest, ResultsTooLargeAreErrorsAndTooSmallAreZero) {
    // Halving 1 a hundred and ten thousand times goes far below the smallest magnitude a float
    // holds. The case expects the value to end as exactly zero ("int 1"), not as an error and not
    // as a value above 1.
    const std::string halving =
        "int main() { float p = 1; int i; for (i = 0; i < 110000; i++) { p = p / 2; } "
        "if (p > 1) { return 2; } if (p == 0) { return 1; } return 0; }";
    // In these cases, a result too large ends the run with error 15. The text after the code names
    // where the run ended: the operator "*" or "*=", the call "pow()", the first digits of the
    // literal, or "main" when a value is stored into a narrower type.
    expectOutcomes({
        {"float main() { float f = 1; int i; for (i = 1; i <= 10000; i++) { f = f * i; } "
         "return f; }",
         "error 15 *"},
        {"float main() { return fact(9000) * fact(9000); }", "error 15 *"},
        {"float main() { float x = pow10(32765); x *= 1000; return x; }", "error 15 *="},
        {halving, "int 1"},
        {"int main() { int k = pow10(-32700) / 3 * pow10(32701); return k; }", "int 3"},
        {"float main() { return 1" + std::string(40000, '0') + ".5; }",
         "error 15 1" + std::string(31, '0')},
        {"float main() { return pow(pow10(30000), 1.5); }", "error 15 pow()"},
        {"float main() { return npr(pow10(400), 2) / pow10(799); }", "float 10"},
        {"float main() { return pow10(400) % 7; }", "float 4."},
        {"bigint main() { bigint b = pow10(400); return b; }", "error 15 main"},
        {"float main() { double d = 1; int i; for (i = 0; i < 2000; i++) { d *= 2; } "
         "float f = d; return f; }",
         "error 15 main"},
    });
}

// The cases expect -5 * 0 to equal zero and not to be less than it. % keeps the dividend's sign,
// so -7 % 3 gives -1. >> on a negative rounds down, so -5 >> 1 gives -3, the floor of -2.5.
TEST(NumberRangeTest, ZeroIsUnsignedAndIntegerOperatorsKeepTheSign) {
    expectOutcomes({
        {"int main() { float z = -5.0 * 0.0; if (z < 0.0) { return 2; } if (z == 0.0) { "
         "return 1; } return 0; }",
         "int 1"},
        {"string main() { float z = -5 * 0; string s = z; return s; }", "string 0."},
        {"float main() { return -7.0 % 3; }", "float -1."},
        {"int main() { int a = -7; return a % 3; }", "float -1."},
        {"float main() { return -4.0 >> 1; }", "float -2."},
        {"float main() { return -5.0 >> 1; }", "float -3."},
        {"float main() { return -4.0 << 1; }", "float -8."},
        {"float main() { return 7.5 % 2; }", "float 1."},
    });
}

// A second point inside a number is expected to end the run with error 5, which names the whole
// malformed literal. A single point still reads as a number.
TEST(NumberRangeTest, NumberWithTwoPointsIsASyntaxError) {
    expectOutcomes({
        {"float main() { return 1..2; }", "error 5 1..2"},
        {"float main() { return 1.2.3; }", "error 5 1.2.3"},
        {"float main() { float x = 1.25; return x; }", "float 1.25"},
    });
}

// Each program runs on a stack of 256 << 10 bytes, which is 256 KiB. Endless recursion and 3000
// nested parentheses are expected to end with error 17, naming "f" or "(", while a shallow program
// on the same stack still returns 2.
TEST(NumberRangeTest, SmallStackEndsDeepRunsWithOutOfMemory) {
    const std::string nested = std::string(3000, '(') + "1" + std::string(3000, ')');
    const std::vector<Case> cases = {
        {"int f(int n) { return f(n + 1); } int main() { return f(1); }", "error 17 f"},
        {"int main() { return " + nested + "; }", "error 17 ("},
        {"int main() { return 2; }", "int 2"},
    };
    for (const Case& c : cases) {
        std::string got;
        runWithStack([&] { got = outcome(c.program); }, std::size_t{256} << 10);
        EXPECT_EQ(got, c.expected) << c.program.substr(0, 60);
    }
}

}  // namespace
}  // namespace numiko
