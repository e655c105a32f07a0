// The cubic's roots by Cardano's formulas, in the order the result lists them.
#include "calculators/equation/equation_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace numiko::equation {
namespace {

struct CubicCase {
    const char* name;
    std::array<double, 4> coefficients;
    std::array<double, 3> real;
    std::array<double, 3> imaginary;
};

class CubicRootsTest : public testing::TestWithParam<CubicCase> {};

TEST_P(CubicRootsTest, RootsInOrder) {
    const CubicCase& c = GetParam();
    const auto [a, b, cc, d] = c.coefficients;
    const std::array<Complex, 3> roots = cubicRoots(a, b, cc, d);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(roots[i].real(), c.real[i], 1e-6) << "root " << i + 1;
        EXPECT_NEAR(roots[i].imaginary(), c.imaginary[i], 1e-6) << "root " << i + 1;
        // Each root really solves the equation.
        const Complex x = roots[i];
        Complex value(d, 0);
        Complex power(1, 0);
        for (double k : {cc, b, a}) {
            power = Complex::multiply(power, x);
            value = Complex::add(value, Complex::multiply(power, Complex(k, 0)));
        }
        EXPECT_NEAR(value.modulus(), 0, 1e-9) << "root " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubicRootsTest,
    testing::Values(
        // Three real roots through the complex cube roots of u³ and v³.
        CubicCase{"ThreeIntegers", {1, -6, 11, -6}, {3, 1, 2}, {0, 0, 0}},
        CubicCase{
            "NegativeRealPartOfUCubed", {1, 0, -3, 1}, {1.532089, -1.879385, 0.347296}, {0, 0, 0}},
        // One real root and a conjugate pair through real cube roots.
        CubicCase{"OneRealRoot", {1, 0, 0, -8}, {2, -1, -1}, {0, 1.7320508, -1.7320508}},
        CubicCase{"LeadingCoefficientNotOne", {2, -4, -22, 24}, {4, -3, 1}, {0, 0, 0}},
        CubicCase{"ImaginaryPair", {1, 0, 1, 0}, {0, 0, 0}, {0, 1, -1}}),
    [](const testing::TestParamInfo<CubicCase>& info) { return std::string(info.param.name); });

// A coefficient this small pushes its equation past the exact search: its roots are found
// numerically, and differ from those without it far below the digits shown.
const std::string kTiny = "0." + std::string(44, '0') + "1";
const std::string kOneAndTiny = "1." + std::string(44, '0') + "1";

TEST(ThirdDegreeText, PurelyImaginaryRootsKeepTheirI) {
    for (const std::string& d : {std::string("0"), kTiny}) {
        const std::optional<std::string> text =
            solveThirdDegree(BigNumber("1"), BigNumber("0"), BigNumber("1"), BigNumber(d));
        const std::string digits = d == "0" ? "" : "000000";
        EXPECT_EQ(text, "X=0." + digits +
                            "\n   0.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                            "X=i * 1." +
                            digits +
                            "\n   1.000000 ( cos(1.570796) + sin(1.570796) )\n\n"
                            "X=i * -1." +
                            digits + "\n   1.000000 ( cos(-1.570796) + sin(-1.570796) )")
            << d;
    }
}

// What is shown is what the roots are at six fraction digits: no "-0.000000", no "i * 0",
// a repeated root listed once and marked, and nothing at all where double precision fails.
// Exact roots are written exactly ("2."), numerical ones with six fraction digits.
TEST(ThirdDegreeText, ShowsTheRootsAsTheyRead) {
    struct Case {
        const char* name;
        std::array<std::string, 4> coefficients;
        std::optional<std::string> expected;
    };
    const std::string polarZero = "\n   0.000000 ( cos(0.000000) + sin(0.000000) )";
    const std::string polarOne = "\n   1.000000 ( cos(0.000000) + sin(0.000000) )";
    const std::string polarTwo = "\n   2.000000 ( cos(0.000000) + sin(0.000000) )";
    const std::string polarMinusOne = "\n   1.000000 ( cos(3.141593) + sin(3.141593) )";
    const std::string polarI = "\n   1.000000 ( cos(1.570796) + sin(1.570796) )";
    const std::string polarMinusI = "\n   1.000000 ( cos(-1.570796) + sin(-1.570796) )";
    for (const Case& c : std::initializer_list<Case>{
             {"a real double root",
              {"1", "-2", "0", "0"},
              "X=2." + polarTwo + "\n\nX=0." + polarZero + "\n중근입니다."},
             {"a real double root, numerically",
              {"1", "-2", "0", kTiny},
              "X=2.000000" + polarTwo + "\n\nX=0.000000" + polarZero + "\n중근입니다."},
             {"tiny real parts are 0",
              {"1", "1", "1", kOneAndTiny},
              "X=-1.000000" + polarMinusOne + "\n\nX=i * 1.000000" + polarI +
                  "\n\nX=i * -1.000000" + polarMinusI},
             {"exact imaginary roots",
              {"1", "1", "1", "1"},
              "X=-1." + polarMinusOne + "\n\nX=i * 1." + polarI + "\n\nX=i * -1." + polarMinusI},
             {"a triple root", {"1", "-3", "3", "-1"}, "X=1." + polarOne + "\n삼중근입니다."},
             {"beyond double precision",
              {"1", "1" + std::string(160, '0'), "1", "1"},
              std::nullopt},
             {"a coefficient beyond any double",
              {"1", "1" + std::string(400, '0'), "1", "1"},
              std::nullopt},
         }) {
        const auto [a, b, cc, d] = c.coefficients;
        EXPECT_EQ(solveThirdDegree(BigNumber(a), BigNumber(b), BigNumber(cc), BigNumber(d)),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace numiko::equation
