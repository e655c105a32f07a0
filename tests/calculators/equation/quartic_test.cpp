// Equations of the third and fourth degree built from known factors: every root is found,
// to the six fraction digits the page shows, exactly where it is rational or a square root.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calculators/equation/integer_polynomial.h"
#include "calculators/equation/polynomial_roots.h"

namespace numiko::equation {
namespace {

using Root = std::complex<long double>;

// Half a unit of the sixth fraction digit: a shown root is this close to the true one.
constexpr long double kShownPrecision = 0.5e-6L;
// The size of coefficient below which the how-to text promises that precision.
constexpr std::int64_t kStatedBound = 1'000'000;

// A factor with integer coefficients (highest power first) and its roots.
struct Factor {
    std::vector<std::int64_t> coefficients;
    std::vector<Root> roots;
};

Factor linear(std::int64_t q, std::int64_t p) {  // q x - p
    return {{q, -p}, {Root(static_cast<long double>(p) / q)}};
}

Factor quadratic(std::int64_t b, std::int64_t c) {  // x² + b x + c
    const Root root = std::sqrt(Root(static_cast<long double>(b * b - 4 * c)));
    return {{1, b, c}, {(-Root(b) + root) / 2.0L, (-Root(b) - root) / 2.0L}};
}

Factor pureCubic(std::int64_t k) {  // x³ - k
    const long double r = std::cbrt(static_cast<long double>(k));
    const Root omega = std::polar(1.0L, 2 * std::acos(-1.0L) / 3);
    return {{1, 0, 0, -k}, {Root(r), r * omega, r * omega * omega}};
}

// Irreducible quartics whose roots are known in closed form.
Factor quarticMinusTwo() {  // x⁴ - 2
    const long double r = std::pow(2.0L, 0.25L);
    return {{1, 0, 0, 0, -2}, {Root(r), Root(-r), Root(0, r), Root(0, -r)}};
}
Factor quarticPlusOne() {  // x⁴ + 1
    const long double h = std::sqrt(0.5L);
    return {{1, 0, 0, 0, 1}, {Root(h, h), Root(h, -h), Root(-h, h), Root(-h, -h)}};
}
Factor quarticOfTwoSurds() {  // x⁴ - 10x² + 1, roots ±√2 ± √3
    const long double a = std::sqrt(2.0L);
    const long double b = std::sqrt(3.0L);
    return {{1, 0, -10, 0, 1}, {Root(a + b), Root(a - b), Root(-a + b), Root(-a - b)}};
}

struct Built {
    std::vector<BigNumber> coefficients;
    std::vector<Root> roots;
    std::int64_t largest = 0;  // largest coefficient in absolute value
};

Built product(const std::vector<Factor>& factors) {
    std::vector<std::int64_t> p{1};
    Built built;
    for (const Factor& f : factors) {
        std::vector<std::int64_t> next(p.size() + f.coefficients.size() - 1, 0);
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = 0; j < f.coefficients.size(); ++j)
                next[i + j] += p[i] * f.coefficients[j];
        p = next;
        built.roots.insert(built.roots.end(), f.roots.begin(), f.roots.end());
    }
    for (std::int64_t c : p) {
        built.coefficients.push_back(BigNumber(std::to_string(c)));
        built.largest = std::max(built.largest, std::abs(c));
    }
    return built;
}

// Every known root is matched by one solved root (counted by its multiplicity) within the
// shown precision, and nothing is left over.
void expectRoots(const Built& built, const std::string& name) {
    const std::optional<std::vector<SolvedRoot>> solved = solvePolynomial(built.coefficients);
    ASSERT_TRUE(solved) << name;
    std::vector<Root> found;
    for (const SolvedRoot& root : *solved)
        for (int i = 0; i < root.multiplicity; ++i)
            found.emplace_back(root.value.real(), root.value.imaginary());
    ASSERT_EQ(found.size(), built.roots.size()) << name;
    for (const Root& expected : built.roots) {
        const auto near = std::find_if(found.begin(), found.end(), [&](const Root& z) {
            return std::abs(z.real() - expected.real()) <= kShownPrecision &&
                   std::abs(z.imag() - expected.imag()) <= kShownPrecision;
        });
        ASSERT_NE(near, found.end())
            << name << ": no root near " << expected.real() << " + i * " << expected.imag();
        found.erase(near);
    }
}

std::string exactTexts(const std::vector<BigNumber>& coefficients) {
    std::string texts;
    const std::optional<std::vector<SolvedRoot>> roots = solvePolynomial(coefficients);
    for (const SolvedRoot& root : roots.value()) {
        texts += root.exact ? root.exact->text() : "~";
        if (root.multiplicity > 1) texts += " x" + std::to_string(root.multiplicity);
        texts += "; ";
    }
    return texts;
}

TEST(Quartic, RootsOfKnownFactors) {
    struct Case {
        const char* name;
        std::vector<Factor> factors;
        std::string exact;  // each root's exact text, "~" for a numerical one
    };
    const std::vector<Case> cases{
        {"four integers",
         {linear(1, 1), linear(1, -2), linear(1, 3), linear(1, -4)},
         "3.; 1.; -2.; -4.; "},
        {"fractions",
         {linear(2, 1), linear(3, -2), linear(5, 7), linear(4, 3)},
         "1.4; 0.75; 0.5; -2/3; "},
        {"a quadruple root", {linear(2, 3), linear(2, 3), linear(2, 3), linear(2, 3)}, "1.5 x4; "},
        {"a triple root and another",
         {linear(1, 2), linear(1, 2), linear(1, 2), linear(1, -1)},
         "2. x3; -1.; "},
        {"two double roots",
         {linear(1, 1), linear(1, 1), linear(3, -1), linear(3, -1)},
         "1. x2; -1/3 x2; "},
        {"a complex pair and two reals",
         {quadratic(2, 5), linear(1, 4), linear(1, 0)},
         "4.; 0.; -1. + i * 2.; -1. + i * -2.; "},
        {"a double complex pair", {quadratic(0, 1), quadratic(0, 1)}, "i * 1. x2; i * -1. x2; "},
        {"double surds", {quadratic(0, -2), quadratic(0, -2)}, "√2 x2; -√2 x2; "},
        {"two quadratic surds",
         {quadratic(-3, 1), quadratic(1, 1)},
         "(3 + √5)/2; (3 - √5)/2; -0.5 + i * √3/2; -0.5 + i * -√3/2; "},
        {"surds beside rationals",
         {quadratic(-2, -1), linear(1, 5), linear(7, 1)},
         "5.; 1 + √2; 1/7; 1 - √2; "},
        {"an irreducible cubic", {pureCubic(2), linear(1, -3)}, "-3.; ~; ~; ~; "},
        {"x⁴ - 2", {quarticMinusTwo()}, "~; ~; ~; ~; "},
        {"x⁴ + 1", {quarticPlusOne()}, "~; ~; ~; ~; "},
        {"x⁴ - 10x² + 1", {quarticOfTwoSurds()}, "~; ~; ~; ~; "},
        {"close real roots",
         {linear(999, 1000), linear(1000, 1001), quadratic(0, -3)},
         "√3; 1000/999; 1.001; -√3; "},
    };
    for (const Case& c : cases) {
        const Built built = product(c.factors);
        expectRoots(built, c.name);
        EXPECT_EQ(exactTexts(built.coefficients), c.exact) << c.name;
    }
}

// Factors drawn at random, repeated now and then, every coefficient within the stated bound.
TEST(Quartic, RandomFactorsWithinTheStatedBound) {
    std::mt19937 random(2024);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int tested = 0;
    while (tested < 3000) {
        std::vector<Factor> factors;
        switch (draw(0, 5)) {
            case 0:
                for (int i = 0; i < 4; ++i)
                    factors.push_back(linear(draw(1, 6), draw(-12, 12)));
                break;
            case 1:
                factors = {quadratic(draw(-15, 15), draw(-30, 30)), linear(draw(1, 4), draw(-9, 9)),
                           linear(draw(1, 4), draw(-9, 9))};
                break;
            case 2:
                factors = {quadratic(draw(-15, 15), draw(-30, 30)),
                           quadratic(draw(-15, 15), draw(-30, 30))};
                break;
            case 3:
                factors = {pureCubic(draw(2, 30)), linear(draw(1, 9), draw(-20, 20))};
                break;
            case 4:
                factors = {quadratic(draw(-15, 15), draw(-30, 30))};
                factors.push_back(factors.back());
                break;
            default:
                factors = {linear(draw(1, 5), draw(-9, 9))};
                for (int i = 0; i < 3; ++i)
                    factors.push_back(factors.back());
                break;
        }
        const Built built = product(factors);
        if (built.largest > kStatedBound) continue;
        expectRoots(built, "case " + std::to_string(tested));
        ++tested;
    }
}

// p(x) in exact decimal arithmetic.
BigNumber valueAt(const std::vector<BigNumber>& p, const BigNumber& x) {
    BigNumber value;
    for (const BigNumber& c : p)
        value = value * x + c;
    return value;
}

// Quartics with random coefficients, whose roots nobody wrote down: each real root shown
// is checked by putting the shown value back into the equation (the value changes sign within
// one unit of the last digit shown), each complex one by a Newton step that stays within it.
TEST(Quartic, ShownRootsSubstitutedBack) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coefficient(-kStatedBound, kStatedBound);
    const BigNumber unit("0.000001");
    for (int n = 0; n < 500; ++n) {
        std::vector<BigNumber> p;
        std::vector<long double> k;
        for (int i = 0; i < 5; ++i) {
            const int c = i == 0 ? std::max(1, std::abs(coefficient(random))) : coefficient(random);
            p.push_back(BigNumber(std::to_string(c)));
            k.push_back(c);
        }
        const std::optional<std::vector<SolvedRoot>> roots = solvePolynomial(p);
        ASSERT_TRUE(roots);
        for (const SolvedRoot& root : *roots) {
            if (root.exact || root.multiplicity != 1) continue;
            char shown[64];
            if (root.value.imaginary() == 0) {
                std::snprintf(shown, sizeof shown, "%.6f", root.value.real());
                const BigNumber x(shown);
                const int below =
                    valueAt(p, x - unit).sign * (valueAt(p, x - unit).isZero() ? 0 : 1);
                const int above =
                    valueAt(p, x + unit).sign * (valueAt(p, x + unit).isZero() ? 0 : 1);
                EXPECT_LE(below * above, 0) << "case " << n << " root " << shown;
                continue;
            }
            const Root z(root.value.real(), root.value.imaginary());
            Root value = 0;
            Root derivative = 0;
            for (long double c : k) {
                derivative = derivative * z + value;
                value = value * z + c;
            }
            EXPECT_LE(std::abs(value / derivative), kShownPrecision) << "case " << n;
        }
    }
}

// However large the coefficients, the exact search ends after a bounded amount of work: what
// it finds is exact, what it cannot reach is solved numerically, and nothing is wrong.
TEST(Quartic, LargeCoefficientsKeepTheSearchBounded) {
    // A leading coefficient with a prime factor just past the trial divisors.
    const Built prime = product({linear(1'000'000'007, 1), linear(1, 2), quadratic(0, 1)});
    EXPECT_EQ(exactTexts(prime.coefficients), "2.; 1/1000000007; i * 1.; i * -1.; ");

    // 1000003 x 1000033 is past trial division and stays one factor: the root 1/1000003,
    // whose denominator is a part of it, is found numerically.
    const Built split = product({linear(1'000'003, 1), Factor{{1'000'033, 0, 1}, {}}});
    EXPECT_EQ(exactTexts(split.coefficients), "~; ~; ~; ");
    const std::optional<std::vector<SolvedRoot>> splitRoots = solvePolynomial(split.coefficients);
    EXPECT_NEAR(splitRoots->front().value.real(), 1.0 / 1'000'003, 1e-15);

    // Coefficients of more than kMaxScaledDigits digits: numerically only, still right.
    const std::vector<BigNumber> wide{BigNumber("1" + std::string(45, '0')), BigNumber(),
                                      BigNumber(), BigNumber(), BigNumber("-1")};
    const std::optional<std::vector<SolvedRoot>> roots = solvePolynomial(wide);
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->size(), 4u);
    for (const SolvedRoot& root : *roots) {
        EXPECT_FALSE(root.exact);
        EXPECT_NEAR(std::hypot(root.value.real(), root.value.imaginary()), std::pow(10.0, -11.25),
                    1e-20);
    }
}

TEST(ExactInteger, RefusesToWrap) {
    const Integer big(BigInteger::shiftLeft(BigInteger::one, 600), false);
    EXPECT_THROW(big * big, IntegerOverflow);
    EXPECT_EQ((big * Integer(-3) + big * Integer(3)).sign(), 0);
    EXPECT_EQ(divisorsOf(Integer(360)).size(), 24u);
    EXPECT_EQ(divisorsOf(Integer(-360)).back(), Integer(360));
}

}  // namespace
}  // namespace numiko::equation
