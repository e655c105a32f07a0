/*
 * Checks the elementary functions against exact decimal text, double-precision references and the
 * errors they raise. The helpers parse and print BigNumber, and approx turns the printed text into
 * a double for tolerance checks. The tests cover the 128-digit constants, square roots and powers
 * with exact digits, and factorial, permutation and combination products that must match chained
 * decimal products. Further tests cover degree trigonometry with exact values at whole angles,
 * logarithms, and percent and reciprocal helpers. The last test checks results at the edges of the
 * 16-bit exponent range, where NumberOutOfRange or OutOfDomain is expected.
 */
#include "numeric/elementary_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "numeric/division_by_zero.h"
#include "numeric/out_of_domain.h"
#include "numeric/out_of_range.h"

namespace numiko {
namespace {

namespace el = elementary;

BigNumber num(std::string_view text) {
    return BigNumber::parse(text);
}
std::string text(const BigNumber& v) {
    return BigNumber::toText(v);
}
double approx(const BigNumber& v) {
    // strtod keeps only what a double holds, so approx suits EXPECT_NEAR, not digit-exact checks.
    return std::strtod(text(v).c_str(), nullptr);
}

TEST(ElementaryFunctionsTest, ConstantsKeep128Digits) {
    // Both constants carry exactly 128 significant digits; only the first 22 characters are
    // checked against the known values.
    EXPECT_EQ(BigNumber::digitCount(el::getpi().magnitude), 128);
    EXPECT_EQ(text(el::getpi()).substr(0, 22), "3.14159265358979323846");
    EXPECT_EQ(BigNumber::digitCount(el::gete().magnitude), 128);
    EXPECT_EQ(text(el::gete()).substr(0, 22), "2.71828182845904523536");
}

TEST(ElementaryFunctionsTest, SquareRootHasExactDigits) {
    // sqrt(2) to 150 digits.
    const std::string root2 =
        "1.41421356237309504880168872420969807856967187537694807317667973799073247846210703885038"
        "753432764157273501384623091229702492483605585073721264412149709993583141322";
    const BigNumber r = el::sqrt(num("2"));
    // At least 153 digits are kept, and the first 150 characters, point included, must match the
    // reference.
    EXPECT_GE(BigNumber::digitCount(r.magnitude), 153);
    EXPECT_EQ(text(r).substr(0, 150), root2.substr(0, 150));
    EXPECT_EQ(text(el::sqrt(num("0.1"))).substr(0, 22), "0.31622776601683793319");
    // Perfect squares come back exact: 4 gives "2." and 1.44 gives "1.2".
    EXPECT_EQ(text(el::sqrt(num("4"))), "2.");
    EXPECT_EQ(text(el::sqrt(num("1.44"))), "1.2");
    EXPECT_EQ(text(el::sqrt(num("0"))), "0.");
    EXPECT_THROW(el::sqrt(num("-4")), OutOfDomain);
}

TEST(ElementaryFunctionsTest, Powers) {
    struct Case {
        const char* x;
        const char* y;
        const char* result;
    };
    // Integer exponents, negative and zero included, give exact text, and so do fractional powers
    // with exact roots, such as 4 ^ 0.5 = "2.".
    const Case cases[] = {
        {"2", "10", "1024."}, {"2", "-2", "0.25"},  {"5", "0", "1."},
        {"0", "5", "0."},     {"1", "1000", "1."},  {"-2", "3", "-8."},
        {"10", "-1", "0.1"},  {"4", "0.5", "2."},   {"10000000000", "0.5", "100000"},
        {"7", "1", "7."},     {"1.1", "2", "1.21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(el::pow(num(c.x), num(c.y))), c.result) << c.x << " ^ " << c.y;
    }
    EXPECT_EQ(text(el::pow2(num("1.1"))), "1.21");
    EXPECT_EQ(text(el::pow3(num("0.5"))), "0.125");
    EXPECT_EQ(text(el::pow10(num("3"))), "1000");
    // powe raises e to the argument, so powe(1) is compared with exp(1).
    EXPECT_NEAR(approx(el::powe(num("1"))), std::exp(1.0), 1e-15);
    // 3^200 has 96 digits, all exact.
    EXPECT_EQ(text(el::pow(num("3"), num("200"))),
              "265613988875874769338781322035779626829233452653394495974574961739092490901302182994"
              "384699044001.");
    // An integer part and a fraction: the exact power times the double-precision one.
    EXPECT_EQ(text(el::pow(num("2"), num("1.5"))),
              text(num("2") * BigNumber::fromDouble(std::sqrt(2.0))));
    // A negative base with a fractional exponent is outside the domain.
    EXPECT_THROW(el::pow(num("-8"), num("0.5")), OutOfDomain);
    // Powers whose exponent would leave the 16 bits it is kept in are refused, not wrapped.
    EXPECT_THROW(el::pow(num("2"), num("100000000000")), OutOfDomain);
    EXPECT_TRUE(el::pow(num("0.5"), num("200000")).isZero());  // below the range: zero
    // 10^-40000 is refused, unlike 0.5^200000, which becomes zero.
    EXPECT_THROW(el::pow(num("10"), num("-40000")), OutOfDomain);
    // 10^30000 fits and prints with all 30000 zeros.
    EXPECT_EQ(text(el::pow(num("10"), num("30000"))), "1" + std::string(30000, '0'));
    // The integer-and-fraction split also holds past 307 digits: 10^400.5 equals 10^400 times
    // 10^0.5 computed separately.
    EXPECT_EQ(text(el::pow(num("10"), num("400.5"))),
              text(el::pow(num("10"), num("400")) * el::pow(num("10"), num("0.5"))));
}

TEST(ElementaryFunctionsTest, Products) {
    using Binary = std::function<BigNumber(const BigNumber&, const BigNumber&)>;
    struct Case {
        const char* name;
        Binary f;
        const char* n;
        const char* r;
        const char* result;
    };
    // fact ignores the second argument so it fits the two-argument Binary table.
    const Binary fact = [](const BigNumber& n, const BigNumber&) { return el::fact(n); };
    // With r greater than n, npr and ncr give "0."; fact(20) is still exact.
    const Case cases[] = {
        {"fact", fact, "5", "", "120"},         {"fact", fact, "0", "", "1."},
        {"fact", fact, "1", "", "1."},          {"fact", fact, "20", "", "2432902008176640000"},
        {"npr", el::npr, "5", "2", "20"},       {"npr", el::npr, "5", "0", "1."},
        {"npr", el::npr, "3", "5", "0."},       {"npr", el::npr, "5", "5", "120"},
        {"ncr", el::ncr, "5", "2", "10"},       {"ncr", el::ncr, "5", "1", "5."},
        {"ncr", el::ncr, "5", "0", "1."},       {"ncr", el::ncr, "3", "5", "0."},
        {"ncr", el::ncr, "52", "5", "2598960"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.f(num(c.n), num(c.r))), c.result)
            << c.name << '(' << c.n << ", " << c.r << ')';
    }
    // Negative or non-integral arguments, fact(10000) and ncr with n near 10^12 all throw
    // OutOfDomain.
    const Case refused[] = {
        {"fact", fact, "-1", "", ""},
        {"fact", fact, "2.5", "", ""},
        {"fact", fact, "10000", "", ""},
        {"npr", el::npr, "5", "1.5", ""},
        {"npr", el::npr, "-5", "2", ""},
        {"ncr", el::ncr, "5", "-1", ""},
        {"ncr", el::ncr, "1000000000000", "500000000000", ""},
    };
    for (const Case& c : refused) {
        EXPECT_THROW(c.f(num(c.n), num(c.r)), OutOfDomain)
            << c.name << '(' << c.n << ", " << c.r << ')';
    }
}

TEST(ElementaryFunctionsTest, LongProductsTruncateLikeDecimalProducts) {
    // Past 307 digits each factor goes through the decimal product and its cuts.
    BigNumber expected = BigNumber::fromInt(1);
    // expected multiplies 2 through 400 one factor at a time through BigNumber *, carrying the
    // same cuts past 307 digits that fact must reproduce exactly.
    for (int k = 2; k <= 400; ++k)
        expected = BigNumber::fromInt(k) * expected;
    EXPECT_TRUE(el::fact(BigNumber::fromInt(400)) == expected);
    // falling is 751 times 752 and so on up to 1000, the 250 factors of npr(1000, 250), built the
    // same way.
    BigNumber falling = BigNumber::fromInt(1000 - 250 + 1);
    for (int k = 1000 - 250 + 2; k <= 1000; ++k)
        falling = BigNumber::fromInt(k) * falling;
    EXPECT_TRUE(el::npr(BigNumber::fromInt(1000), BigNumber::fromInt(250)) == falling);
}

TEST(ElementaryFunctionsTest, DoublePrecisionFunctions) {
    EXPECT_NEAR(approx(el::sin(num("30"))), 0.5, 1e-15);
    // Angles are in degrees and reduced by whole turns, so 390 gives exactly the value of 30, and
    // the sine is odd.
    EXPECT_TRUE(el::sin(num("390")) == el::sin(num("30")));
    // BigNumber() is zero, so this negates sin(30).
    EXPECT_TRUE(el::sin(num("-30")) == BigNumber() - el::sin(num("30")));
    EXPECT_NEAR(approx(el::cos(num("60"))), 0.5, 1e-15);
    EXPECT_NEAR(approx(el::tan(num("45"))), 1.0, 1e-15);
    // sinh also takes degrees; the reference converts 400 degrees to radians itself.
    const double radians400 = 400 * M_PI / 180;
    EXPECT_NEAR(approx(el::sinh(num("400"))), std::sinh(radians400), 1e-10);
    // The _r variants take radians directly.
    EXPECT_NEAR(approx(el::sin_r(num("1"))), std::sin(1.0), 1e-15);
    EXPECT_NEAR(approx(el::tanh_r(num("0.5"))), std::tanh(0.5), 1e-15);
    EXPECT_NEAR(approx(el::atan(num("1"))), M_PI / 4, 1e-15);
    EXPECT_NEAR(approx(el::acos(num("0"))), M_PI / 2, 1e-15);
    EXPECT_NEAR(approx(el::logbn(num("2"), num("8"))), 3.0, 1e-15);
    EXPECT_NEAR(approx(el::log(el::gete())), 1.0, 1e-15);
    // log10 of an exact power of ten gives the whole exponent, printed as "100" here and "3." for
    // 1000.
    EXPECT_EQ(text(el::log10(BigNumber::parse("1" + std::string(100, '0')))), "100");
    EXPECT_NEAR(approx(el::log(BigNumber::parse("1" + std::string(200, '0')))),
                200 * std::log(10.0), 1e-10);
    EXPECT_EQ(text(el::log10(num("1000"))), "3.");
}

// Whole angles where the sine, cosine or tangent is 0, 1/2 or 1 give that value exactly, in
// every turn and with either sign; the tangent's poles are refused. Other angles still cross
// to double precision.
TEST(ElementaryFunctionsTest, WholeAnglesGiveExactValues) {
    using Unary = BigNumber (*)(const BigNumber&);
    struct Case {
        const char* name;
        Unary f;
        const char* degrees;
        const char* exact;  // nullptr: the double-precision value of the angle in radians
    };
    // Exact cases cover every quadrant, negatives and several turns. 1000000000000000000050
    // reduces to 330 degrees, because 10^21 leaves 280 modulo 360.
    const Case cases[] = {
        {"sin", el::sin, "0", "0."},      {"sin", el::sin, "30", "0.5"},
        {"sin", el::sin, "90", "1."},     {"sin", el::sin, "150", "0.5"},
        {"sin", el::sin, "180", "0."},    {"sin", el::sin, "210", "-0.5"},
        {"sin", el::sin, "270", "-1."},   {"sin", el::sin, "330", "-0.5"},
        {"sin", el::sin, "-30", "-0.5"},  {"sin", el::sin, "-390", "-0.5"},
        {"sin", el::sin, "720", "0."},    {"sin", el::sin, "1000000000000000000050", "-0.5"},
        {"cos", el::cos, "0", "1."},      {"cos", el::cos, "60", "0.5"},
        {"cos", el::cos, "90", "0."},     {"cos", el::cos, "120", "-0.5"},
        {"cos", el::cos, "180", "-1."},   {"cos", el::cos, "240", "-0.5"},
        {"cos", el::cos, "300", "0.5"},   {"cos", el::cos, "-60", "0.5"},
        {"cos", el::cos, "-270", "0."},   {"cos", el::cos, "450", "0."},
        {"tan", el::tan, "0", "0."},      {"tan", el::tan, "45", "1."},
        {"tan", el::tan, "135", "-1."},   {"tan", el::tan, "180", "0."},
        {"tan", el::tan, "225", "1."},    {"tan", el::tan, "-45", "-1."},
        {"tan", el::tan, "-180", "0."},   {"tan", el::tan, "405", "1."},
        {"sin", el::sin, "45", nullptr},  {"sin", el::sin, "30.5", nullptr},
        {"cos", el::cos, "30", nullptr},  {"cos", el::cos, "-0.5", nullptr},
        {"tan", el::tan, "60", nullptr},  {"tan", el::tan, "89.9999", nullptr},
        {"tan", el::tan, "-44", nullptr}, {"sin", el::sin, "29.99999999", nullptr},
    };
    for (const Case& c : cases) {
        const BigNumber value = c.f(num(c.degrees));
        if (c.exact) {
            EXPECT_EQ(text(value), c.exact) << c.name << '(' << c.degrees << ')';
            continue;
        }
        const BigNumber radians = num(c.degrees) * (el::getpi() / BigNumber::fromInt(180));
        // Picks the radian counterpart of the degree function by comparing function pointers.
        const Unary inRadians = c.f == el::sin ? el::sin_r : c.f == el::cos ? el::cos_r : el::tan_r;
        // The degree result must equal the radian function of degrees times pi/180, using the
        // 128-digit pi.
        EXPECT_TRUE(value == inRadians(radians)) << c.name << '(' << c.degrees << ')';
    }
    // The poles are 90 plus any multiple of 180. The 29-digit angle is 9 times 10^28 plus 90, and
    // 9 times 10^28 is a whole number of turns.
    for (const char* pole : {"90", "270", "-90", "450", "-630", "90000000000000000000000000090"}) {
        EXPECT_THROW(el::tan(num(pole)), OutOfDomain) << "tan(" << pole << ')';
    }
}

TEST(ElementaryFunctionsTest, ErrorsAreReported) {
    using Unary = BigNumber (*)(const BigNumber&);
    struct Case {
        const char* name;
        Unary f;
        const char* x;
    };
    // cosh_r(1000) exceeds double range and is reported as OutOfDomain, not as an overflow.
    const Case outOfDomain[] = {
        {"log10", el::log10, "0"}, {"log10", el::log10, "-5"}, {"log", el::log, "0"},
        {"asin", el::asin, "2"},   {"acos", el::acos, "-1.5"}, {"cosh_r", el::cosh_r, "1000"},
    };
    for (const Case& c : outOfDomain)
        EXPECT_THROW(c.f(num(c.x)), OutOfDomain) << c.name << '(' << c.x << ')';
    // minussqr(0) is a reciprocal of zero, and logbn with base 1 divides by log 1 = 0.
    EXPECT_THROW(el::minussqr(num("0")), DivisionByZero);
    EXPECT_THROW(el::logbn(num("1"), num("8")), DivisionByZero);
}

TEST(ElementaryFunctionsTest, PercentAndReciprocal) {
    // getpercent divides by 100, getppm by 10^6, and minussqr takes the reciprocal: 1/4 = 0.25 and
    // 1/-0.5 = -2.
    EXPECT_EQ(text(el::getpercent(num("50"))), "0.5");
    EXPECT_EQ(text(el::getppm(num("3"))), "0.000003");
    EXPECT_EQ(text(el::minussqr(num("4"))), "0.25");
    EXPECT_EQ(text(el::minussqr(num("-0.5"))), "-2.");
}

// Results at the edges of the exponent range: too large is refused, never wrapped; values
// too small for double precision are brought into it by their exponent first.
TEST(ElementaryFunctionsTest, ResultsAtTheEdgesOfTheRange) {
    // p is 10^-400, below double range; cases using it check that the exponent is split off before
    // double work.
    const BigNumber p = el::pow10(num("-400"));
    struct Case {
        const char* name;
        std::function<BigNumber()> compute;
        const char* expected;  // "range" for NumberOutOfRange
    };
    // Expected strings are prefixes, so approximate results need match only their leading
    // characters, e.g. 10^-32700 / 3 times 10^32701 = 10/3.
    const Case cases[] = {
        {"10^32765 x 1000", [] { return el::pow10(num("32765")) * num("1000"); }, "range"},
        {"fact(9000)^2", [] { return el::fact(num("9000")) * el::fact(num("9000")); }, "range"},
        {"pow(10^30000, 1.5)", [] { return el::pow(el::pow10(num("30000")), num("1.5")); },
         "range"},
        {"10^-32700 / 3 x 10^32701",
         [] { return el::pow10(num("-32700")) / num("3") * el::pow10(num("32701")); }, "3.33333"},
        {"sqrt(10^-32500) x 10^16250",
         [] { return el::sqrt(el::pow10(num("-32500"))) * el::pow10(num("16250")); }, "1."},
        {"pow(10^-400, 0.5) x 10^200",
         [p] { return el::pow(p, num("0.5")) * el::pow10(num("200")); }, "1."},
        {"pow(10^-300, -0.5) / 10^150",
         [] { return el::pow(el::pow10(num("-300")), num("-0.5")) / el::pow10(num("150")); },
         "0.99999"},
        {"log10(10^-400)", [p] { return el::log10(p); }, "-400"},
        {"log(10^-400)", [p] { return el::log(p); }, "-921.03"},
        {"npr(10^400, 2) / 10^799",
         [] { return el::npr(el::pow10(num("400")), num("2")) / el::pow10(num("799")); }, "10"},
        {"sin(10^309)", [] { return el::sin(el::pow10(num("309"))); }, "-0.98480"},
        {"sin(-10^309)", [] { return el::sin(num("0") - el::pow10(num("309"))); }, "0.98480"},
    };
    // Trace for sin(10^309): any 10^n with n at least 3 leaves 280 modulo 360, and sin 280 degrees
    // is -sin 80 degrees, about -0.98480.
    for (const Case& c : cases) {
        if (std::string_view(c.expected) == "range") {
            EXPECT_THROW(c.compute(), NumberOutOfRange) << c.name;
            continue;
        }
        const std::string got = text(c.compute());
        EXPECT_EQ(got.substr(0, std::string_view(c.expected).size()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace numiko
