// The mathematical built-ins as a script calls them: argument types, the float result in the
// run's radix, the protocol's errors, and the values the numeric core refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../interpreter/run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;
using testing::run;
using testing::RunOptions;

std::string returning(const std::string& expression, const std::string& setup = "") {
    return "float main() { " + setup + " return " + expression + "; }";
}

// The float a script's expression yields; fails the test for an error or another type.
BigNumber floatOf(const std::string& expression, const std::string& setup = "",
                  RunOptions options = {}) {
    ScriptRunResult r = run(returning(expression, setup), options);
    EXPECT_EQ(r.errorCode, 0) << expression << ": " << r.message;
    if (r.errorCode != 0 || !r.result) return BigNumber();
    EXPECT_TRUE(r.result->is(ValueType::Float)) << expression;
    return r.result->asFloat();
}

double approximately(const std::string& expression) {
    return std::stod(BigNumber::toText(floatOf(expression)));
}

struct ExactCase {
    const char* expression;
    const char* expected;
};

TEST(MathBuiltinsTest, ExactResults) {
    for (const ExactCase& c : {
             ExactCase{"sqrt(16)", "4"},
             ExactCase{"sqrt(0)", "0"},
             ExactCase{"pow(2, 10)", "1024"},
             ExactCase{"pow(2, -2)", "0.25"},
             ExactCase{"pow(5, 0)", "1"},
             ExactCase{"pow(0, 5)", "0"},
             ExactCase{"pow(1, 1000)", "1"},
             ExactCase{"pow(3, 40)", "12157665459056928801"},
             ExactCase{"pow2(1.1)", "1.21"},
             ExactCase{"pow3(-2)", "-8"},
             ExactCase{"pow10(3)", "1000"},
             ExactCase{"minussqr(4)", "0.25"},
             ExactCase{"getpercent(50)", "0.5"},
             ExactCase{"getppm(3)", "0.000003"},
             ExactCase{"fact(5)", "120"},
             ExactCase{"fact(1)", "1"},
             ExactCase{"npr(5, 2)", "20"},
             ExactCase{"ncr(5, 2)", "10"},
             ExactCase{"ncr(5, 1)", "5"},
             ExactCase{"ncr(5, 5)", "1"},
             // The products are guarded at their ends: no recursion without end.
             ExactCase{"fact(0)", "1"},
             ExactCase{"npr(5, 0)", "1"},
             ExactCase{"ncr(5, 0)", "1"},
             ExactCase{"npr(3, 5)", "0"},
             ExactCase{"ncr(3, 5)", "0"},
             // A call is an operand like any other, and its arguments are full expressions.
             ExactCase{"1 + sqrt(16) * 2", "9"},
             ExactCase{"sqrt(pow2(3) + 16)", "5"},
         }) {
        EXPECT_TRUE(floatOf(c.expression) == BigNumber::parse(c.expected))
            << c.expression << " gave " << BigNumber::toText(floatOf(c.expression));
    }
}

TEST(MathBuiltinsTest, ConstantsAndSquareRootsCarryTheirDigits) {
    struct Case {
        const char* expression;
        const char* start;
    };
    for (const Case& c : {Case{"sqrt(2)", "1.41421356237309504880168872420969807856967187537694"},
                          Case{"sqrt(0.1)", "0.31622776601683793319988935444327185337195551393252"},
                          Case{"getpi()", "3.14159265358979323846264338327950288419716939937510"},
                          Case{"gete()", "2.71828182845904523536028747135266249775724709369995"}}) {
        std::string text = BigNumber::toText(floatOf(c.expression));
        EXPECT_EQ(text.substr(0, std::string(c.start).size()), c.start) << c.expression;
        // The result is read back as a float, which keeps 128 significant digits.
        EXPECT_GE(text.size(), 120u) << c.expression;
    }
    // sqrt(2) squared comes back to 2 within its last digits.
    BigNumber root = floatOf("sqrt(2)");
    BigNumber error = BigNumber::subtract(BigNumber::multiply(root, root), BigNumber::parse("2"));
    error.sign = 1;
    EXPECT_TRUE(BigNumber::less(error, BigNumber::parse("0." + std::string(119, '0') + "1")));
}

TEST(MathBuiltinsTest, DoublePrecisionResults) {
    struct Case {
        const char* expression;
        double expected;
    };
    const double pi = std::acos(-1.0);
    for (const Case& c : {
             Case{"sin(30)", 0.5},
             Case{"cos(60)", 0.5},
             Case{"tan(45)", 1.0},
             Case{"sin(-30)", -0.5},
             // Degrees of the hyperbolic functions are radians scaled, not angles reduced.
             Case{"sinh(400)", std::sinh(400 * pi / 180)},
             Case{"cosh(90)", std::cosh(pi / 2)},
             Case{"tanh(45)", std::tanh(pi / 4)},
             Case{"sin_r(1)", std::sin(1.0)},
             Case{"cos_r(1)", std::cos(1.0)},
             Case{"tan_r(1)", std::tan(1.0)},
             Case{"sinh_r(2)", std::sinh(2.0)},
             Case{"cosh_r(2)", std::cosh(2.0)},
             Case{"tanh_r(2)", std::tanh(2.0)},
             Case{"asin(0.5)", std::asin(0.5)},
             Case{"acos(0.5)", std::acos(0.5)},
             Case{"atan(1)", std::atan(1.0)},
             Case{"log(10)", std::log(10.0)},
             Case{"log10(1000)", 3.0},
             Case{"log10(pow10(100))", 100.0},
             Case{"logbn(2, 8)", 3.0},
             Case{"powe(1)", std::exp(1.0)},
             Case{"pow(2, 0.5)", std::sqrt(2.0)},
             // An integer part and a fraction: the exact power of 2^3 times 2^0.5.
             Case{"pow(2, 3.5)", 8 * std::sqrt(2.0)},
             Case{"pow(2, -1.5)", 1 / (2 * std::sqrt(2.0))},
         }) {
        EXPECT_NEAR(approximately(c.expression), c.expected, 1e-12 * std::max(1.0, c.expected))
            << c.expression;
    }
    // The integer part of an exponent is an exact power; only the fraction crosses.
    EXPECT_TRUE(
        floatOf("pow(10, 2.5)") ==
        BigNumber::multiply(BigNumber::parse("100"), BigNumber::fromDouble(std::sqrt(10.0))));
    // Whole turns are taken off before the crossing, so the results are equal, not close.
    EXPECT_TRUE(floatOf("sin(390)") == floatOf("sin(30)"));
    EXPECT_NEAR(approximately("sin(-390)"), -0.5, 1e-12);
}

TEST(MathBuiltinsTest, EveryNumericTypeIsAcceptedAndTheResultIsAFloat) {
    for (const char* declaration :
         {"int v = 16;", "double v; v = 16.0;", "bigint v = 16;", "float v = 16.0;"}) {
        EXPECT_EQ(outcome(returning("sqrt(v)", declaration)), "float 4.") << declaration;
    }
    EXPECT_EQ(outcome("int main() { int i; i = pow(2, 3); return i; }"), "int 8");
}

TEST(MathBuiltinsTest, ResultIsWrittenAndReadInTheRunsRadix) {
    // Literals are read in the radix, and a float's text there keeps its integer part only;
    // a whole number keeps its value even when its digits end in zeros.
    struct Case {
        int radix;
        std::string expression;
        std::string expected;
    };
    for (const Case& c :
         {Case{16, "sqrt(10)", "4"}, Case{16, "pow2(10)", "256"}, Case{16, "pow(2, 10)", "65536"},
          Case{16, "pow3(-2)", "-8"}, Case{16, "getpercent(32)", "0"}, Case{16, "getpi()", "3"},
          Case{8, "pow2(10)", "64"}, Case{2, "pow2(10)", "4"}, Case{2, "sqrt(1010)", "3"},
          // Every digit of a long whole number survives the trip through the radix's text.
          Case{2, "pow(11, 1100100)", "515377520732011331036461129765621272702107522001"},
          Case{2, "pow(11, 1100100) + 0", "515377520732011331036461129765621272702107522001"},
          Case{16, "pow(0xA, 0xDD)", "1" + std::string(221, '0')},
          Case{8, "pow(12, 326)", "1" + std::string(214, '0')},
          Case{2, std::string(145, '1') + " + 0",
               "44601490397061246283071436545296723011960831"}}) {
        EXPECT_TRUE(floatOf(c.expression, "", {.radix = c.radix}) == BigNumber::parse(c.expected))
            << c.radix << ": " << c.expression;
    }
    // Past 2^1024 a whole number has no text in radix 2, 8 or 16.
    EXPECT_EQ(outcome(returning("pow(1010, 1111101000)"), {.radix = 2}), "error 15 pow()");
    EXPECT_EQ(outcome(returning("pow(0xA, 0x14A)"), {.radix = 16}), "error 15 pow()");
}

struct ErrorCase {
    const char* expression;
    const char* expected;
};

// The degree functions at the angles where their value is exact, as numiko-calc and the
// scientific calculator call them; tan at an odd multiple of 90 degrees is an error.
TEST(MathBuiltinsTest, WholeAnglesGiveExactValues) {
    for (const ExactCase& c : {
             ExactCase{"tan(45)", "1"},
             ExactCase{"tan(-135)", "1"},
             ExactCase{"cos(60)", "0.5"},
             ExactCase{"cos(90)", "0"},
             ExactCase{"sin(30)", "0.5"},
             ExactCase{"sin(180)", "0"},
             ExactCase{"sin(-210)", "0.5"},
             ExactCase{"cos(540)", "-1"},
         }) {
        EXPECT_TRUE(floatOf(c.expression) == BigNumber::parse(c.expected)) << c.expression;
    }
    for (const ErrorCase& c : {
             ErrorCase{"tan(90)", "error 15 tan()"},
             ErrorCase{"tan(-270)", "error 15 tan()"},
             ErrorCase{"tan(90 + 360 * 7)", "error 15 tan()"},
         }) {
        EXPECT_EQ(outcome(returning(c.expression)), c.expected) << c.expression;
    }
}

TEST(MathBuiltinsTest, ArgumentListErrors) {
    for (const ErrorCase& c : {
             ErrorCase{"sqrt 16", "error 6 16"},
             ErrorCase{"pow(2 3)", "error 8 3"},
             ErrorCase{"sqrt(16;", "error 7 ;"},
             ErrorCase{"getpi(1)", "error 7 1"},
             ErrorCase{"gete(", "error 7 ;"},
             // Each argument's type is checked before the next separator is read.
             ErrorCase{"pow(\"2\" 3)", "error 15 pow()"},
             ErrorCase{"sin(\"30\")", "error 15 sin()"},
             ErrorCase{"sin('a')", "error 15 sin()"},
             ErrorCase{"logbn(2, 'a')", "error 15 logbn()"},
             // An argument left out is a wrong argument, not a syntax error.
             ErrorCase{"sqrt()", "error 15 sqrt()"},
             ErrorCase{"pow(2, )", "error 15 pow()"},
         }) {
        EXPECT_EQ(outcome(returning(c.expression)), c.expected) << c.expression;
    }
    ScriptRunResult r = run(returning("log10(\"x\")"));
    EXPECT_EQ(r.message, "log10(); 함수의 전달인자가 잘못 되었습니다.");
}

TEST(MathBuiltinsTest, ValuesOutsideTheDomainAreErrorsNotZeros) {
    for (const ErrorCase& c : {
             ErrorCase{"sqrt(-1)", "error 15 sqrt()"},
             ErrorCase{"log(0)", "error 15 log()"},
             ErrorCase{"log10(-5)", "error 15 log10()"},
             ErrorCase{"asin(2)", "error 15 asin()"},
             ErrorCase{"acos(-1.5)", "error 15 acos()"},
             ErrorCase{"pow(-8, 0.5)", "error 15 pow()"},
             ErrorCase{"sinh_r(1000)", "error 15 sinh_r()"},
             ErrorCase{"fact(-1)", "error 15 fact()"},
             ErrorCase{"fact(2.5)", "error 15 fact()"},
             ErrorCase{"npr(5, -1)", "error 15 npr()"},
             ErrorCase{"npr(5.5, 2)", "error 15 npr()"},
             ErrorCase{"ncr(5, 1.5)", "error 15 ncr()"},
             ErrorCase{"ncr(-3, 2)", "error 15 ncr()"},
             ErrorCase{"minussqr(0)", "error 20 minussqr()"},
             ErrorCase{"logbn(1, 8)", "error 20 logbn()"},
         }) {
        EXPECT_EQ(outcome(returning(c.expression)), c.expected) << c.expression;
    }
}

}  // namespace
}  // namespace numiko
