// The matrix built-ins as a script calls them: the result received by an array assignment,
// how elements are loaded (other types passed over, missing ones zero, surplus ignored), the
// dimension checks and the argument errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../interpreter/run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// Two 2 x 2 int matrices, a = 1 2 / 3 4 and b = 10 20 / 30 40, and a result array r.
constexpr const char* kTwoByTwo =
    "int a[4]; int b[4]; int i; for (i = 0; i < 4; i++) { a[i] = i + 1; b[i] = 10 * (i + 1); }";

// Runs setup, assigns the call's result to r[] declared with the given number of elements
// (an array assignment stores only into elements that exist) and returns r's elements as one
// text.
std::string resultOf(const std::string& setup, const std::string& call, int elements) {
    return outcome("string main() { " + setup + " float r[" + std::to_string(elements) +
                   "]; r[] = " + call +
                   "; string s = \"\"; int k; for (k = 0; k < r.length; k++) { s = s + r[k] + "
                   "\" \"; } return s; }");
}

struct ResultCase {
    const char* setup;
    const char* call;
    const char* expected;  // "string " and one "number " per element

    int elements() const {
        return static_cast<int>(std::count(expected, expected + std::strlen(expected), ' ')) - 1;
    }
};

TEST(MatrixBuiltinsTest, ResultsInRowMajorOrder) {
    for (const ResultCase& c : {
             ResultCase{kTwoByTwo, "matrix_add(2, 2, a[], b[])", "string 11. 22. 33. 44. "},
             ResultCase{kTwoByTwo, "matrix_sub(2, 2, a[], b[])", "string -9. -18. -27. -36. "},
             ResultCase{kTwoByTwo, "matrix_mul(2, 2, a[], 2, 2, b[])", "string 70 100 150 220 "},
             // Each term divides instead of multiplying: 10 / 1 + 20 / 4, 10 / 2 + 20 / 5, ...
             ResultCase{"int b[4]; int c[4]; b[0] = 10; b[1] = 20; b[2] = 30; b[3] = 40; c[0] = 1; "
                        "c[1] = 2; c[2] = 4; c[3] = 5;",
                        "matrix_div(2, 2, b[], 2, 2, c[])", "string 15. 9. 40 23. "},
             // A row times a column: one dot product.
             ResultCase{"int a[3]; int b[3]; a[0] = 1; a[1] = 2; a[2] = 3; b[0] = 4; b[1] = 5; "
                        "b[2] = 6;",
                        "matrix_mul(1, 3, a[], 3, 1, b[])", "string 32. "},
             // Division by a column of ones sums each row.
             ResultCase{"int a[6]; int b[3]; int i; for (i = 0; i < 6; i++) { a[i] = i + 1; } "
                        "b[] = 1;",
                        "matrix_div(2, 3, a[], 3, 1, b[])", "string 6. 15. "},
             // Two-dimensional float arrays, and a row of one given by its leading subscript.
             ResultCase{"float m[2][2]; m[0][0] = 1.5; m[0][1] = 2; m[1][0] = 3; m[1][1] = 4;",
                        "matrix_mul(2, 2, m[][], 2, 2, m[][])", "string 8.25 11. 16.5 22. "},
             ResultCase{"float m[2][2]; m[0][0] = 1.5; m[0][1] = 2; m[1][0] = 3; m[1][1] = 4;",
                        "matrix_add(1, 2, m[1][], m[0][])", "string 4.5 6. "},
         }) {
        EXPECT_EQ(resultOf(c.setup, c.call, c.elements()), c.expected) << c.call;
    }
}

TEST(MatrixBuiltinsTest, ElementsAreLoadedInOrderSkippingOtherTypes) {
    for (const ResultCase& c : {
             // a[0] is a string and a[1] a double: both are passed over, so a[2] and a[3]
             // pair with b[0] and b[1], and the last two positions of a stay zero.
             ResultCase{"int a[4]; string a[1]; double a[2]; a.length = 4; a[2] = 5; a[3] = 6; "
                        "int b[4]; b[] = 1;",
                        "matrix_add(2, 2, a[], b[])", "string 6. 7. 1. 1. "},
             // Fewer elements than the matrix holds: the rest are zero.
             ResultCase{"int a[2]; a[0] = 1; a[1] = 2; int b[4]; b[] = 10;",
                        "matrix_add(2, 2, a[], b[])", "string 11. 12. 10 10 "},
             // More elements than it holds: the surplus is ignored.
             ResultCase{"int a[6]; int i; for (i = 0; i < 6; i++) { a[i] = i + 1; } int b[2];",
                        "matrix_add(1, 2, a[], b[])", "string 1. 2. "},
             // A matrix with no rows is an empty result.
             ResultCase{kTwoByTwo, "matrix_add(0, 2, a[], b[])", "string "},
         }) {
        EXPECT_EQ(resultOf(c.setup, c.call, c.elements()), c.expected) << c.setup;
    }
}

TEST(MatrixBuiltinsTest, LargeResultsKeepEveryElement) {
    // 100 elements, far more than a small fixed value stack would hold.
    EXPECT_EQ(outcome("float main() { int a[100]; a[] = 1; float r[100]; r[] = "
                      "matrix_add(10, 10, a[], a[]); float s = 0; int k; for (k = 0; k < "
                      "r.length; k++) { s = s + r[k] * (k + 1); } return s * 1000 + r.length; }"),
              "float 10100100");
}

TEST(MatrixBuiltinsTest, LargeArrayIsReadOnlyAsFarAsTheMatrixNeeds) {
    // Five million ints take 20 MB; a copy of all of them as values would pass the budget.
    testing::RunOptions options;
    options.memoryBudget = std::size_t{32} << 20;
    EXPECT_EQ(outcome("float main() { int a[5000000]; a[0] = 1; a[3] = 4; float r[4]; r[] = "
                      "matrix_add(2, 2, a[], a[]); return r[0] + r[3]; }",
                      options),
              "float 10");
}

TEST(MatrixBuiltinsTest, CallValueIsOneDimension) {
    // Called outside an array assignment, the result stays on the value stack beneath what
    // the function later returns.
    std::string program = std::string("int main() { ") + kTwoByTwo +
                          " int n = matrix_mul(2, 2, a[], 2, 2, b[]); matrix_add(2, 2, a[], "
                          "b[]); return n; }";
    EXPECT_EQ(outcome(program), "int 1");
}

TEST(MatrixBuiltinsTest, ArgumentAndDimensionErrors) {
    struct Case {
        const char* call;
        const char* expected;
    };
    for (const Case& c : {
             Case{"matrix_add(2, 2, a, b[])", "error 15 matrix_add()"},
             Case{"matrix_add(2, 2, 5, b[])", "error 15 matrix_add()"},
             Case{"matrix_sub(2.0, 2, a[], b[])", "error 15 matrix_sub()"},
             Case{"matrix_add(2, \"2\", a[], b[])", "error 15 matrix_add()"},
             Case{"matrix_mul(2, 2, a[], 2, 2, b)", "error 15 matrix_mul()"},
             Case{"matrix_add(-1, 2, a[], b[])", "error 15 matrix_add()"},
             Case{"matrix_add(2, , a[], b[])", "error 15 matrix_add()"},
             Case{"matrix_add(2, 2, , b[])", "error 15 matrix_add()"},
             Case{"matrix_add 2, 2, a[], b[])", "error 6 2"},
             Case{"matrix_add(2, 2, a[] b[])", "error 8 b"},
             Case{"matrix_add(2, 2, a[], b[]", "error 7 ;"},
             Case{"matrix_add(2, 2, a[0, b[])", "error 19 ,"},
             // b has two rows, a row of a three columns: the sums would run past b.
             Case{"matrix_mul(1, 3, a[], 2, 2, b[])", "error 15 matrix_mul()"},
             Case{"matrix_div(1, 3, a[], 2, 2, b[])", "error 15 matrix_div()"},
             Case{"matrix_div(2, 2, a[], 2, 2, z[])", "error 20 matrix_div()"},
             Case{"matrix_add(100000, 100000, a[], b[])", "error 17 matrix_add()"},
         }) {
        std::string program =
            std::string("int main() { ") + kTwoByTwo + " int z[4]; " + c.call + "; return 0; }";
        EXPECT_EQ(outcome(program), c.expected) << c.call;
    }
}

}  // namespace
}  // namespace numiko
