/*
 * Exercises BigNumber arithmetic, ordering and exponent limits. Each test parses decimal text,
 * computes, and checks the printed text, the digit string or the exponent of the result. The
 * helpers below wrap parse, toText and the magnitude's decimal digits so expectations read as
 * strings. Table-driven cases cover the four operations, zero signs and comparisons. Targeted
 * tests pin down the 306-digit quotient cut, the alignment of far-apart exponents, the cutting of
 * long factors and NumberOutOfRange at the 16-bit exponent edges. Two fixed-seed random tests
 * check that compare agrees with detail::compareAligned and that sums and quotients round-trip.
 */
#include <gtest/gtest.h>

#include <random>

#include "numeric/big_number.h"
#include "numeric/division_by_zero.h"
#include "numeric/out_of_range.h"

namespace numiko {
namespace {

BigNumber num(std::string_view text) {
    return BigNumber::parse(text);
}
std::string text(const BigNumber& v) {
    return BigNumber::toText(v);
}
// Only the magnitude's digits, with no sign or decimal point, so tests using it check the exponent
// separately.
std::string digits(const BigNumber& v) {
    return BigInteger::toDecimalText(v.magnitude);
}

// 10^n as a BigNumber (magnitude 1, exponent n).
BigNumber tenTo(int n) {
    BigNumber v;
    v.magnitude = BigInteger::one;
    // The cast narrows to the 16-bit exponent; the callers here stay within plus or minus 30000.
    v.exponent = static_cast<std::int16_t>(n);
    return v;
}

TEST(DecimalArithmeticTest, FourOperations) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // Each expected text is compared exactly, trailing point included: "1234." has one while the
    // quotient "400" has none.
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},  {"-2", '*', "3", "-6."},      {"-2", '*', "-3", "6."},
        {"-6", '/', "3", "-2."},     {"5", '-', "5", "0."},        {"1.5", '+', "-2.25", "-0.75"},
        {"7", '/', "2", "3.5"},      {"1200", '+', "34", "1234."}, {"0.001", '-', "1", "-0.999"},
        {"12.5", '*', "0.08", "1."}, {"-0", '+', "0", "0."},       {"100", '/', "0.25", "400"},
    };
    for (const Case& c : cases) {
        const BigNumber a = num(c.a);
        const BigNumber b = num(c.b);
        BigNumber r;
        // '/' is reached through the default branch, so any character other than +, - and *
        // divides.
        switch (c.op) {
            case '+':
                r = a + b;
                break;
            case '-':
                r = a - b;
                break;
            case '*':
                r = a * b;
                break;
            default:
                r = a / b;
                break;
        }
        EXPECT_EQ(text(r), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(DecimalArithmeticTest, ZeroSigns) {
    // A zero from subtraction carries sign 1, the same convention the next lines check for
    // products, quotients and parsed "-0".
    EXPECT_EQ((num("5") - num("5")).sign, 1);
    // A zero is unsigned whatever the signs of the operands.
    EXPECT_EQ((num("-2") * num("0")).sign, 1);
    EXPECT_EQ((num("0") / num("-3")).sign, 1);
    EXPECT_EQ(num("-0").sign, 1);
    // So printing such a zero never shows a minus sign.
    EXPECT_EQ(BigNumber::toText(num("-5") * num("0")), "0.");
}

TEST(DecimalArithmeticTest, DivisionTruncatesAfter306Digits) {
    // 1/3 keeps 306 digits with exponent -306, i.e. the quotient is truncated to that many places.
    const BigNumber third = num("1") / num("3");
    EXPECT_EQ(digits(third), std::string(306, '3'));
    EXPECT_EQ(third.exponent, -306);
    // toText shows only 153 of the 306 fraction digits, and format with 10 and -1 prints the same.
    EXPECT_EQ(text(third), "0." + std::string(153, '3'));
    EXPECT_EQ(BigNumber::format(third, 10, -1), "0." + std::string(153, '3'));

    const std::string twoThirds = BigInteger::toDecimalText((num("2") / num("3")).magnitude);
    EXPECT_EQ(twoThirds, std::string(305, '6') + "6");  // the last digit is cut, not rounded
}

TEST(DecimalArithmeticTest, ZeroDivisorThrows) {
    EXPECT_THROW(num("1") / num("0"), DivisionByZero);
    // Trailing zeros and a minus sign do not hide a zero divisor.
    EXPECT_THROW(num("1") / num("-0.000"), DivisionByZero);
    BigNumber v = num("3");
    // The integer overload of /= throws as well.
    EXPECT_THROW(v /= 0, DivisionByZero);
    EXPECT_EQ(text(v), "3.");  // the operand keeps its value
}

TEST(DecimalArithmeticTest, AlignmentTruncatesTheSmallerOperand) {
    // 10^-200 lies 400 places below 10^200, past the 307 digits the alignment keeps, so it is
    // dropped in either operand order.
    EXPECT_TRUE(tenTo(200) + tenTo(-200) == tenTo(200));
    EXPECT_TRUE(tenTo(-200) + tenTo(200) == tenTo(200));
    // Exponents far apart: the small operand vanishes instead of being scaled by a wrapped
    // power of ten.
    EXPECT_TRUE(num("1") + tenTo(-30000) == num("1"));
    EXPECT_TRUE(tenTo(-30000) - num("1") == num("-1"));
    // Ordering across such gaps is still decided, in both directions.
    EXPECT_TRUE(tenTo(-30000) < num("1"));
    EXPECT_TRUE(tenTo(20000) > num("123456789"));
    // Ordering aligns the same way: 1 + 10^-307 loses its last digit beside 1 and compares
    // equal to it, while equality looks at the digits themselves.
    BigNumber justAboveOne;
    // 10^307 + 1 at exponent -307 is 1 + 10^-307: 308 digits, one more than alignment keeps.
    justAboveOne.magnitude = BigNumber::powerOfTen(307) + BigInteger::one;
    justAboveOne.exponent = -307;
    // Neither side is less, so both <= directions hold.
    EXPECT_FALSE(num("1") < justAboveOne);
    EXPECT_TRUE(num("1") <= justAboveOne);
    EXPECT_TRUE(justAboveOne <= num("1"));
    EXPECT_FALSE(justAboveOne == num("1"));
    // Within 307 digits the sum is exact.
    const BigNumber sum = tenTo(150) + tenTo(-150);
    // Trace: magnitude 10^300 + 1 at exponent -150, which is 301 digits, so nothing is cut.
    EXPECT_EQ(BigNumber::digitCount(sum.magnitude), 301);
    EXPECT_EQ(sum.exponent, -150);
}

TEST(DecimalArithmeticTest, ProductsOfLongFactorsAreCut) {
    // (10^199 + 1)^2: both factors lose 46 digits, the product is 10^398.
    const BigNumber x = tenTo(199) + num("1");
    // x is 1 followed by 198 zeros and a 1.
    EXPECT_EQ(BigNumber::digitCount(x.magnitude), 200);
    const BigNumber square = x * x;
    EXPECT_EQ(digits(square), "1");
    EXPECT_EQ(square.exponent, 398);
    // A long factor is first cut towards the length of the short one.
    const BigNumber y = tenTo(299) + num("7");
    // y has 300 digits; against the one-digit 3 the product keeps all 300 at exponent 0.
    const BigNumber product = y * num("3");
    EXPECT_EQ(BigNumber::digitCount(product.magnitude), 300);
    EXPECT_EQ(product.exponent, 0);
    // 300 + 21 digits: the long factor loses its last 14 digits (and with them the 7).
    const BigNumber cut = y * (tenTo(20) + num("1"));
    EXPECT_EQ(digits(cut), "1" + std::string(19, '0') + "1");
    EXPECT_EQ(cut.exponent, 299);
}

TEST(DecimalArithmeticTest, Comparisons) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // -1, 0, 1
    };
    // Includes equal values written differently, and negatives, where the larger magnitude is the
    // smaller value.
    const Case cases[] = {
        {"-5", "-3", -1},     {"-3", "-5", 1},           {"2", "-7", 1}, {"1.50", "1.5", 0},
        {"0.1", "0.2", -1},   {"1200", "1.2", 1},        {"-0", "0", 0}, {"0", "0.000", 0},
        {"99.99", "100", -1}, {"-0.001", "-0.0001", -1},
    };
    for (const Case& c : cases) {
        const BigNumber a = num(c.a);
        const BigNumber b = num(c.b);
        // All six operators are checked against one order, so they must agree with each other.
        EXPECT_EQ(a < b, c.order < 0) << c.a << " < " << c.b;
        EXPECT_EQ(a <= b, c.order <= 0) << c.a << " <= " << c.b;
        EXPECT_EQ(a > b, c.order > 0) << c.a << " > " << c.b;
        EXPECT_EQ(a >= b, c.order >= 0) << c.a << " >= " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " == " << c.b;
        EXPECT_EQ(a != b, c.order != 0) << c.a << " != " << c.b;
    }
}

// The order decided from bit lengths and leading digits is the one the aligned copies give,
// for magnitudes of every length (up to all 1024 bits) and exponents near and far apart.
TEST(DecimalArithmeticTest, OrderMatchesTheAlignedCopies) {
    std::mt19937_64 random(29);
    auto randomValue = [&] {
        BigNumber v;
        // Filling every limb and shifting right by 0 to 1024 bits gives magnitudes of every bit
        // length, zero included.
        BigInteger::Limbs limbs{};
        for (auto& limb : limbs)
            limb = random();
        v.magnitude = BigInteger::shiftRight(BigInteger::fromLimbs(limbs), random() % 1025);
        // One value in four gets an exponent in [-30000, 30000) and the rest one in [-400, 400).
        const int spread = random() % 4 == 0 ? 30000 : 400;
        v.exponent = static_cast<std::int16_t>(static_cast<int>(random() % (2 * spread)) - spread);
        v.sign = random() % 2 ? 1 : -1;
        // A zero magnitude is forced to sign 1, as parsing and arithmetic produce it.
        if (v.magnitude.isZero()) v.sign = 1;
        return v;
    };
    for (int round = 0; round < 20000; ++round) {
        const BigNumber a = randomValue();
        BigNumber b = randomValue();
        if (!b.isZero()) b.sign = a.sign;  // opposite signs never reach the aligned copies
        // Example: a with 5 digits at exponent 3 and b with 2 digits give b exponent 3 + 5 - 2 =
        // 6, so both lead at place 8.
        if (round % 3 == 0) {
            // The same leading place, so that the digits themselves decide.
            b.exponent = static_cast<std::int16_t>(a.exponent + BigNumber::digitCount(a.magnitude) -
                                                   BigNumber::digitCount(b.magnitude));
        }
        // ASSERT stops at the first disagreement and prints both operands.
        ASSERT_EQ(BigNumber::compare(a, b), detail::compareAligned(a, b))
            << text(a) << " , " << text(b);
    }
}

TEST(DecimalArithmeticTest, MixedRightOperandsAndIncrements) {
    const BigNumber half = num("0.5");
    // Arithmetic and comparisons take int, double, long double and BigInteger right operands.
    EXPECT_EQ(text(half + 1), "1.5");
    EXPECT_EQ(text(half * 0.5), "0.25");
    EXPECT_EQ(text(half + 0.25L), "0.75");
    EXPECT_EQ(text(half - BigInteger::fromU32(2)), "-1.5");
    EXPECT_TRUE(half < 1);
    EXPECT_TRUE(half == 0.5);
    EXPECT_TRUE(half >= BigInteger::zero);
    // The double 0.1 is not exactly one tenth, so the sum carries its binary excess into the
    // decimal digits.
    EXPECT_EQ(text(num("0.1") + 0.1), "0.20000000000000000555");

    BigNumber x = half;
    // Post-increment yields the old value, pre-decrement the new one.
    EXPECT_EQ(text(x++), "0.5");
    EXPECT_EQ(text(x), "1.5");
    EXPECT_EQ(text(--x), "0.5");
    x += 2;
    x *= num("4");
    x -= 0.5;
    x /= BigInteger::fromU32(2);
    // Trace: 0.5 + 2 = 2.5, times 4 = 10, minus 0.5 = 9.5, halved = 4.75.
    EXPECT_EQ(text(x), "4.75");
}

TEST(DecimalArithmeticTest, RandomPropertiesHold) {
    std::mt19937_64 random(11);
    auto randomValue = [&] {
        BigNumber v;
        // A 64-bit by 60-bit product gives magnitudes up to 124 bits, normalized with exponents in
        // [-40, 40).
        v.magnitude =
            BigInteger::multiply(BigInteger::fromU64(random()), BigInteger::fromU64(random() >> 4));
        v.exponent = static_cast<std::int16_t>(static_cast<int>(random() % 80) - 40);
        v.sign = random() % 2 ? 1 : -1;
        BigNumber::normalize(v);
        return v;
    };
    for (int round = 0; round < 3000; ++round) {
        const BigNumber a = randomValue();
        const BigNumber b = randomValue();
        // These operands span well under 307 digits, where sums are exact, so adding then
        // subtracting b must give a back exactly.
        ASSERT_TRUE((a + b) - b == a) << text(a) << ' ' << text(b);
        const BigNumber difference = a - b;
        // A nonzero negative difference means a is less.
        const bool less = difference.sign < 0 && !difference.isZero();
        ASSERT_EQ(a < b, less) << text(a) << ' ' << text(b);
        ASSERT_EQ(a == b, difference.isZero());
        ASSERT_EQ(a > b, b < a);
        if (!b.isZero()) {
            // The quotient times the divisor comes back within the last kept digit.
            const BigNumber back = (a / b) * b - a;
            ASSERT_TRUE(back.isZero() || BigNumber::digitCount(back.magnitude) + back.exponent <
                                             BigNumber::digitCount(a.magnitude) + a.exponent - 100);
        }
    }
}

TEST(DecimalArithmeticTest, ExponentRangeIsNeverWrapped) {
    // The largest and smallest powers of ten a 16-bit exponent holds; both parse without error.
    const std::string top = "1" + std::string(32767, '0');            // 10^32767
    const std::string bottom = "0." + std::string(32767, '0') + "1";  // 10^-32768
    struct Case {
        std::string a;
        char op;
        std::string b;
        const char* expected;  // "range" for NumberOutOfRange
    };
    // nullptr asks only that no exception be thrown, and any other string is the exact expected
    // text.
    const Case cases[] = {
        {top, '*', "10", "range"},
        {top, '/', "0.1", "range"},
        {top, '*', top, "range"},
        {top, '*', "0.1", nullptr},
        {bottom, '*', "0.1", "0."},  // below the range: zero, as
                                     // truncation gives
        {bottom, '/', "10", "0."},
        {bottom, '*', "-3", nullptr},
        {bottom, '*', "10", nullptr},
    };
    for (const Case& c : cases) {
        const BigNumber a = num(c.a);
        const BigNumber b = num(c.b);
        const auto compute = [&] {
            switch (c.op) {
                case '*':
                    return a * b;
                case '/':
                    return a / b;
                default:
                    return a + b;
            }
        };
        if (c.expected == nullptr) {
            EXPECT_NO_THROW(compute()) << c.op << ' ' << c.b;
        } else if (std::string_view(c.expected) == "range") {
            EXPECT_THROW(compute(), NumberOutOfRange) << c.op << ' ' << c.b;
        } else {
            const BigNumber r = compute();
            EXPECT_EQ(text(r), c.expected) << c.op << ' ' << c.b;
            // Results that fall below the range come back as zero with sign 1.
            EXPECT_EQ(r.sign, 1);
        }
    }
    // -3 times 10^-32768 stays in range and prints with all its leading zeros.
    EXPECT_EQ(text(num(bottom) * num("-3")), "-0." + std::string(32767, '0') + "3");
}

}  // namespace
}  // namespace numiko
