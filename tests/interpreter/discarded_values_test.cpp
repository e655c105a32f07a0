// Statements whose value nobody takes: what they pushed goes with them, so a loop of them
// runs in constant memory.
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

TEST(DiscardedValuesTest, UnusedArrayResultsAreDropped) {
    struct Case {
        const char* program;
        const char* expected;
    };
    const Case cases[] = {
        // Each call leaves 202 or 258 values: past the stack's million within the loop.
        {"int f() { int a[200]; return a[]; } int main() { int i; for (i = 0; i < 6000; i++) { "
         "f(); } return 5; }",
         "int 5"},
        {"int a[16][16]; int b[16][16]; int main() { int i; for (i = 0; i < 5000; i++) { "
         "matrix_add(16, 16, a[], b[]); } return 6; }",
         "int 6"},
        {"void v() { } int main() { int i; for (i = 0; i < 1000; i++) { v(); } return 7; }",
         "int 7"},
        // A returned array that is assigned still arrives whole.
        {"int f() { int a[3]; a[2] = 9; return a[]; } int main() { int b[3]; f(); b[] = f(); "
         "return b[2]; }",
         "int 9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.program), c.expected) << c.program;
}

}  // namespace
}  // namespace numiko
