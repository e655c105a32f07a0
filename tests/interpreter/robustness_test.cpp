// No program text may crash a run or hang it past a stop request: small programs with
// bytes changed, cut or repeated are run under a watchdog that asks them to stop.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"
#include "tests/interpreter/run_watchdog.h"

namespace numiko {
namespace {

// Each seed mixes global and local arrays, whole-array copies, recursion, string appends, chained
// operators and a trailing comment, so that mutations reach many paths in the parser and the
// evaluator.
const char* const kSeeds[] = {
    "int g[3]; int f(int a[], int n) { int i; int s; for (i = 0; i < n; i++) { s += a[i]; } "
    "return s; } int main() { int x[4]; x[] = 2; return f(x[], 4) + g.length; }",
    "string s = \"a}b\"; float h(float x) { if (x > 1) { return h(x / 2) + 1; } return x; } "
    "int main() { char c = 'q'; s += c; while (s.length < 3) { s = s + 1; } return h(100.5); }",
    "int m[2][2]; int main() { int i = 0; m[1][] = 3; do { } i = i++ ? ~i : !i; return m[1][1] "
    "<< 2 >> 1 | 7 & 5 ^ 1; } // tail",
    "bigint b = 0; double d; int main() { b = b + 12345678901; d = 2.5; d *= 3; b %= 7; "
    "return b + d; }",
};

// Applies one to four edits and stops early once the text is empty. Each edit picks a position and
// then either sets that byte to any of 256 values, erases up to 8 bytes, repeats up to 12 bytes in
// place, or cuts the text there. For example, a cut at position 5 keeps only the first five bytes.
std::string mutated(std::string text, std::mt19937& random) {
    std::uniform_int_distribution<int> action(0, 3);
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        std::size_t at = random() % text.size();
        switch (action(random)) {
            case 0:
                text[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                text.erase(at, 1 + random() % 8);
                break;
            case 2:
                text.insert(at, text.substr(at, 1 + random() % 12));
                break;
            default:
                text.resize(at);
                break;
        }
    }
    return text;
}

TEST(RobustnessTest, MutatedProgramsEndWithResultOrError) {
    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        std::string program = mutated(kSeeds[round % std::size(kSeeds)], random);
        // Each mutant is run once for each entry name. A name the program lacks tests the
        // missing-function path, and the others reach the seeds' own functions.
        for (const char* function : {"main", "f", "h"}) {
            ScriptInterpreter interpreter(standardBuiltins());
            interpreter.setRadix(round % 5 == 0 ? 16 : 10);
            interpreter.numbersAreDecimal = round % 3 == 0;
            ScriptRunResult r;
            {
                // The inner scope ends the watchdog before the checks, so its thread is joined
                // first. A run longer than two seconds is asked to stop and then reports code 21.
                RunWatchdog watchdog(interpreter, std::chrono::seconds(2));
                r = interpreter.runProgram(program, function);
            }
            // A result must be present exactly when the run succeeded, and every variable must be
            // released, even after an error.
            EXPECT_EQ(r.ok(), r.result.has_value()) << program;
            EXPECT_EQ(interpreter.variableCount(), 0u) << program;
            if (!r.ok()) {
                EXPECT_GE(r.errorCode, 1) << program;
                EXPECT_LE(r.errorCode, 21) << program;
            }
        }
    }
}

}  // namespace
}  // namespace numiko
