/*
 * Tests Complex, which must keep a number in rectangular and polar form together: setting either
 * form recomputes the other, and sums and products leave both consistent. A parameterized suite
 * runs points in each quadrant and on the axes through the constructor and through setRectangular.
 * It checks the derived modulus, argument, kind and text. Separate tests cover the default value,
 * setPolar and the polar text.
 */
#include "numeric/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace numiko {
namespace {

constexpr double kPi = std::numbers::pi;

// One row per point: the rectangular parts given, the polar form and kind expected from them, and
// the expected rectangular text.
struct RectangularCase {
    double real;
    double imaginary;
    double modulus;
    double argument;
    ComplexKind kind;
    const char* rectangular;
};

class ComplexFromRectangular : public testing::TestWithParam<RectangularCase> {};

TEST_P(ComplexFromRectangular, DerivesPolarFormKindAndText) {
    const RectangularCase& c = GetParam();
    const Complex z(c.real, c.imaginary);
    EXPECT_DOUBLE_EQ(z.real(), c.real);
    EXPECT_DOUBLE_EQ(z.imaginary(), c.imaginary);
    EXPECT_DOUBLE_EQ(z.modulus(), c.modulus);
    EXPECT_DOUBLE_EQ(z.argument(), c.argument);
    EXPECT_EQ(z.kind(), c.kind);
    EXPECT_EQ(z.rectangularText(), c.rectangular);

    // Starting from (7, 7) shows that setRectangular recomputes the modulus and argument instead
    // of keeping the old ones.
    Complex reset(7, 7);
    reset.setRectangular(c.real, c.imaginary);
    EXPECT_DOUBLE_EQ(reset.modulus(), c.modulus);
    EXPECT_DOUBLE_EQ(reset.argument(), c.argument);
}

// The kind is Real whenever the imaginary part is zero, the origin included, Imaginary when only
// the real part is zero, and General otherwise. The text uses six decimals and writes "a + i * b"
// even when b is negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexFromRectangular,
    testing::Values(RectangularCase{3, 4, 5, std::atan(4.0 / 3.0), ComplexKind::General,
                                    "3.000000 + i * 4.000000"},
                    // A negative real number keeps the ten-decimal pi, not the double's.
                    RectangularCase{-2, 0, 2, 3.141592654, ComplexKind::Real, "-2.000000"},
                    RectangularCase{-1, 1, std::sqrt(2.0), 3 * kPi / 4, ComplexKind::General,
                                    "-1.000000 + i * 1.000000"},
                    RectangularCase{-1, -1, std::sqrt(2.0), -3 * kPi / 4, ComplexKind::General,
                                    "-1.000000 + i * -1.000000"},
                    RectangularCase{0, -3, 3, -kPi / 2, ComplexKind::Imaginary, "i * -3.000000"},
                    // A purely imaginary value is written with its i: "5.000000" alone would read
                    // as the real number 5.
                    RectangularCase{0, 5, 5, kPi / 2, ComplexKind::Imaginary, "i * 5.000000"},
                    RectangularCase{2.5, 0, 2.5, 0, ComplexKind::Real, "2.500000"},
                    RectangularCase{0, 0, 0, 0, ComplexKind::Real, "0.000000"}));

TEST(Complex, DefaultIsZeroInBothForms) {
    const Complex z;
    EXPECT_EQ(z.modulus(), 0);
    EXPECT_EQ(z.argument(), 0);
    EXPECT_EQ(z.real(), 0);
    EXPECT_EQ(z.imaginary(), 0);
}

TEST(Complex, PolarFormDerivesRectangular) {
    struct Case {
        double modulus, argument, real, imaginary;
    };
    for (const Case& c : {Case{2, 0, 2, 0}, Case{2, kPi / 2, 0, 2},
                          Case{4, -kPi / 3, 2, -2 * std::sqrt(3.0)}, Case{1, kPi, -1, 0}}) {
        // setPolar must store the modulus and argument as given, so those are compared exactly.
        // The derived parts are only near their targets: cos(pi/2) in doubles is about 6e-17, not
        // 0.
        Complex z(9, 9);
        z.setPolar(c.modulus, c.argument);
        EXPECT_EQ(z.modulus(), c.modulus);
        EXPECT_EQ(z.argument(), c.argument);
        EXPECT_NEAR(z.real(), c.real, 1e-12) << c.argument;
        EXPECT_NEAR(z.imaginary(), c.imaginary, 1e-12) << c.argument;
    }
}

TEST(Complex, SumAndProductKeepBothForms) {
    struct Case {
        Complex result;
        double real, imaginary;
    };
    const Complex a(1, 2);
    const Complex b(3, 4);
    // (1 + 2i)(3 + 4i) = 3 + 4i + 6i + 8i^2 = -5 + 10i. The polar form of each result must match
    // what a fresh Complex derives from the same parts.
    for (const Case& c : {Case{Complex::add(a, b), 4, 6}, Case{Complex::multiply(a, b), -5, 10},
                          Case{Complex::multiply(Complex(0, 1), Complex(0, 1)), -1, 0}}) {
        EXPECT_DOUBLE_EQ(c.result.real(), c.real);
        EXPECT_DOUBLE_EQ(c.result.imaginary(), c.imaginary);
        const Complex same(c.real, c.imaginary);
        EXPECT_DOUBLE_EQ(c.result.modulus(), same.modulus());
        EXPECT_DOUBLE_EQ(c.result.argument(), same.argument());
    }
}

TEST(Complex, PolarText) {
    // The polar text gives the modulus and then the argument inside both cos and sin, six decimals
    // each, with no i. atan(4/3) is 0.927295, and -2 shows the ten-decimal pi rounded to 3.141593.
    EXPECT_EQ(Complex(3, 4).polarText(), "5.000000 ( cos(0.927295) + sin(0.927295) )");
    EXPECT_EQ(Complex(-2, 0).polarText(), "2.000000 ( cos(3.141593) + sin(3.141593) )");
    EXPECT_EQ(Complex().polarText(), "0.000000 ( cos(0.000000) + sin(0.000000) )");
}

}  // namespace
}  // namespace numiko
