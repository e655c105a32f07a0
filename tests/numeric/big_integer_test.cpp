/*
 * Unit tests of BigInteger as a fixed 1024-bit unsigned value that wraps modulo 2^1024: wrapping
 * and two's-complement negation, bounded logical shifts, a view of the value as 32-bit words, long
 * division with a remainder, the floor square root, decimal and radix text, conversion from
 * floating point, and operators that take unsigned, double and BigNumber operands. Small helpers
 * build values from decimal text or as powers of two, and turn results into decimal text so that
 * failures print readably. Zero divisors must throw DivisionByZero, and doubles no integer can
 * hold must throw NumberOutOfRange.
 */
#include "numeric/big_integer.h"
#include "numeric/out_of_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/division_by_zero.h"
#include "numeric/integer_operators.h"

namespace numiko {
namespace {

BigInteger dec(std::string_view text) {
    return BigInteger::fromRadixText(text, 10);
}
std::string text(const BigInteger& v) {
    return BigInteger::toDecimalText(v);
}
// Valid for n in 0..1023; pow2(1024) would already be zero, as the shift test shows.
BigInteger pow2(int n) {
    return BigInteger::shiftLeft(BigInteger::one, n);
}

TEST(BigIntegerTest, WrapsModulo2To1024) {
    // 0 - 1 wraps to all ones, the 1024-bit form of -1; likewise 2^1023 times 2 carries past the
    // top bit and leaves zero.
    const BigInteger minusOne = BigInteger::zero - BigInteger::one;
    EXPECT_EQ(minusOne, BigInteger::allOnes());
    EXPECT_EQ(minusOne + BigInteger::one, BigInteger::zero);
    EXPECT_EQ(pow2(1023) * BigInteger::two, BigInteger::zero);
    EXPECT_EQ(BigInteger::negate(BigInteger::one), BigInteger::allOnes());
    // isNegative reads the top bit, yet comparisons stay unsigned, as the division test below
    // relies on.
    EXPECT_TRUE(BigInteger::allOnes().isNegative());

    BigInteger v = BigInteger::allOnes();
    ++v;
    EXPECT_EQ(v, BigInteger::zero);
    --v;
    EXPECT_EQ(v, BigInteger::allOnes());
}

// A count of 1024 or more gives zero, a count of zero or a negative count leaves the value
// unchanged, and right shifts bring in zeros, never copies of the top bit.
TEST(BigIntegerTest, ShiftsAreLogicalAndBounded) {
    EXPECT_EQ(BigInteger::shiftRight(BigInteger::allOnes(), 512), pow2(512) - BigInteger::one);
    EXPECT_EQ(BigInteger::shiftLeft(BigInteger::one, 1024), BigInteger::zero);
    EXPECT_EQ(BigInteger::shiftRight(BigInteger::allOnes(), 1024), BigInteger::zero);
    EXPECT_EQ(BigInteger::shiftLeft(BigInteger::two, 0), BigInteger::two);
    EXPECT_EQ(BigInteger::shiftLeft(BigInteger::two, -5), BigInteger::two);
    EXPECT_EQ(BigInteger::shiftRight(pow2(1023), 1023), BigInteger::one);
    // 3 shifted by 63 crosses a 64-bit limb boundary: its low bit becomes bit 63 and its next bit
    // becomes bit 64.
    EXPECT_EQ(BigInteger::shiftLeft(BigInteger::fromU32(3), 63), pow2(64) + pow2(63));
    EXPECT_EQ(~BigInteger::zero, BigInteger::allOnes());
}

TEST(BigIntegerTest, WordViewMatchesValue) {
    // word(i) is the i-th 32-bit piece counted from the bottom, so this value splits into word 0 =
    // 0x55667788 and word 1 = 0x11223344; setting word 31 sets bit 1023, making the value negative
    // with a bit length of 1024.
    BigInteger v = BigInteger::fromU64(0x1122334455667788ull);
    EXPECT_EQ(v.word(0), 0x55667788u);
    EXPECT_EQ(v.word(1), 0x11223344u);
    v.setWord(31, 0x80000000u);
    EXPECT_TRUE(v.isNegative());
    v.setWord(0, 1);
    EXPECT_EQ(v.word(0), 1u);
    EXPECT_EQ(v.word(1), 0x11223344u);
    EXPECT_EQ(v.bitLength(), 1024);
    // Clearing the top word again shortens the value; clearing the rest leaves zero.
    v.setWord(31, 0);
    // The highest set bit is now bit 28 of word 1, that is bit 60 overall, so the length is 61.
    EXPECT_EQ(v.bitLength(), 61);
    EXPECT_GT(v, BigInteger::one);
    v.setWord(1, 0);
    v.setWord(0, 0);
    EXPECT_TRUE(v.isZero());
    EXPECT_EQ(v, BigInteger::zero);
    EXPECT_EQ(v.bitLength(), 0);
}

TEST(BigIntegerTest, DivisionWithRemainder) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
        const char* remainder;
    };
    const Case cases[] = {
        {"7", "2", "3", "1"},
        {"2", "7", "0", "2"},
        {"0", "5", "0", "0"},
        {"340282366920938463463374607431768211456", "18446744073709551616", "18446744073709551616",
         "0"},
        {"100000000000000000000000000000000000000000", "99999999999999999999",
         "1000000000000000000010", "10"},
        // Divisors of two and three limbs where the quotient estimate must be corrected.
        {"340282366920938463463374607431768211455", "18446744073709551617", "18446744073709551615",
         "0"},
        {"6277101735386680763835789423207666416102355444464034512895",
         "340282366920938463463374607431768211455", "18446744073709551616", "18446744073709551615"},
    };
    for (const Case& c : cases) {
        BigInteger r;
        // divide returns the quotient and writes the remainder through the pointer.
        const BigInteger q = BigInteger::divide(dec(c.a), dec(c.b), &r);
        EXPECT_EQ(text(q), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(text(r), c.remainder) << c.a << " % " << c.b;
    }
}

// -2 is 2^1024 - 2, so unsigned it exceeds 2; it is smaller than all ones, so that division gives
// 0; shifting it right by 1023 leaves only its top bit, 1; and all ones prints with 309 decimal
// digits.
TEST(BigIntegerTest, NegativeValuesDivideAndCompareUnsigned) {
    const BigInteger minusTwo = BigInteger::negate(BigInteger::two);
    EXPECT_GT(minusTwo, BigInteger::two);
    EXPECT_EQ(BigInteger::divide(minusTwo, BigInteger::allOnes()), BigInteger::zero);
    EXPECT_EQ(BigInteger::shiftRight(minusTwo, 1023), BigInteger::one);
    EXPECT_EQ(text(BigInteger::allOnes()).size(), 309u);
}

TEST(BigIntegerTest, ZeroDivisorThrows) {
    BigInteger r;
    EXPECT_THROW(BigInteger::divide(BigInteger::one, BigInteger::zero, &r), DivisionByZero);
    EXPECT_THROW(BigInteger::one / BigInteger::zero, DivisionByZero);
    EXPECT_THROW(BigInteger::one % BigInteger::zero, DivisionByZero);
    // 0.5 is cut to its integer part 0 before dividing, so it counts as a zero divisor.
    EXPECT_THROW(BigInteger::fromU32(7) % 0.5, DivisionByZero);  // 0.5 keeps integer part 0
    BigInteger v = BigInteger::one;
    EXPECT_THROW(v.divideSmallInPlace(0), DivisionByZero);
    EXPECT_THROW(v /= 0u, DivisionByZero);
}

TEST(BigIntegerTest, IntegerSquareRootIsTheFloor) {
    struct Case {
        const char* value;
        const char* root;
    };
    const Case cases[] = {
        {"0", "0"},  {"1", "1"},  {"2", "1"},  {"3", "1"},  {"4", "2"},
        {"15", "3"}, {"16", "4"}, {"17", "4"}, {"99", "9"}, {"18446744073709551615", "4294967295"},
    };
    // For example, 17 gives 4, since 4 * 4 = 16 <= 17 < 25.
    for (const Case& c : cases) {
        EXPECT_EQ(text(BigInteger::isqrt(dec(c.value))), c.root) << c.value;
    }
    EXPECT_EQ(text(BigInteger::isqrt(dec("1" + std::string(100, '0')))),
              "1" + std::string(50, '0'));
    const BigInteger big = BigInteger::allOnes();
    // All ones is 2^1024 - 1; (2^512)^2 = 2^1024 is already past it, so the floor root is 2^512 -
    // 1.
    const BigInteger root = BigInteger::isqrt(big);
    EXPECT_EQ(root, pow2(512) - BigInteger::one);
}

TEST(BigIntegerTest, DecimalTextKeepsInnerZeros) {
    EXPECT_EQ(text(BigInteger::zero), "0");
    EXPECT_EQ(text(BigInteger::fromU32(1000000000)), "1000000000");
    EXPECT_EQ(text(dec("10000000000000000000")), "10000000000000000000");
    EXPECT_EQ(text(dec("100000000000000000000000000000000000001")),
              "100000000000000000000000000000000000001");
}

TEST(BigIntegerTest, RadixTextReadsTheIntegerPartBackwards) {
    struct Case {
        const char* text;
        int radix;
        const char* value;
    };
    const Case cases[] = {
        {"ff", 16, "255"}, {"FF", 16, "255"},  {"12.75", 10, "12"}, {"-42", 10, "42"},
        {"19", 8, "0"},    {"101", 2, "5"},    {"", 10, "0"},       {"xyz", 10, "0"},
        {".5", 10, "5"},   {"1.2.3", 10, "2"}, {"12 34", 10, "34"}, {"777", 8, "511"},
        {"5", 1, "0"},     {"5", 17, "0"},
    };
    // These cases fix the reader's rules: digits may be upper or lower case; a leading minus is
    // dropped; a digit the radix does not allow, as in "19" in octal, gives 0; so do radix 1 and
    // radix 17; and text with dots or spaces keeps only one run of digits, as listed, e.g. "12 34"
    // gives 34.
    for (const Case& c : cases) {
        EXPECT_EQ(text(BigInteger::fromRadixText(c.text, c.radix)), c.value)
            << c.text << " radix " << c.radix;
    }
    // Longer than 1024 bits: the value wraps as Horner's rule would.
    const std::string ones(1100, '1');
    // Every one of the low 1024 bits is set, so the value wraps to all ones.
    EXPECT_EQ(BigInteger::fromRadixText(ones, 2), BigInteger::allOnes());
    const std::string huge = "1" + std::string(2000, '0');
    EXPECT_EQ(BigInteger::fromRadixText(huge, 10), BigInteger::zero);  // 10^2000 = 0 mod 2^1024
}

TEST(BigIntegerTest, FromFloatingPointKeepsTheIntegerPartOfTheMagnitude) {
    // Only the integer part of the magnitude is kept: -3.99 gives 3 and 0.999 gives 0.
    EXPECT_EQ(BigInteger::fromDouble(-3.99), BigInteger::fromU32(3));
    EXPECT_EQ(BigInteger::fromDouble(0.999), BigInteger::zero);
    // No integer holds NaN, an infinity or a value past 2^1024: refused, never zero or wrapped.
    EXPECT_THROW(BigInteger::fromDouble(std::nan("")), NumberOutOfRange);
    EXPECT_THROW(BigInteger::fromDouble(std::numeric_limits<double>::infinity()), NumberOutOfRange);
    EXPECT_EQ(BigInteger::fromDouble(1e20), dec("100000000000000000000"));
    EXPECT_EQ(BigInteger::fromDouble(std::ldexp(1.0, 1000)), pow2(1000));
    // 1e300 is not exact as a double, so the text is the exact integer of the nearest double, not
    // 1 followed by 300 zeros.
    EXPECT_EQ(
        BigInteger::toDecimalText(BigInteger::fromDouble(1e300)),
        "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137"
        "508044786404370444383288387817694252323536043057564479218478670698284838720092657580373783"
        "023379478809005936895323497079994508111903896764088007465274278014249457925878882005684283"
        "8115669472196386865459400540160");
    EXPECT_THROW(BigInteger::fromLongDouble(std::ldexp(1.0L, 2000)), NumberOutOfRange);
    EXPECT_EQ(BigInteger::fromLongDouble(std::ldexp(1.0L, 1023)), pow2(1023));
    EXPECT_EQ(BigInteger::fromLongDouble(-12345.678L), BigInteger::fromU32(12345));
}

// Double and BigNumber operands are cut to their integer part, with the sign dropped, before an
// integer operation: 7 % 3.9 is 7 % 3 = 1, 7 + 2.7 is 9, and 7 - (-2) is 7 - 2 = 5.
TEST(BigIntegerTest, MixedOperands) {
    const BigInteger seven = BigInteger::fromU32(7);
    EXPECT_EQ(seven % 3u, BigInteger::one);
    EXPECT_EQ(BigInteger::fromDouble(7.9) % 3.0, BigInteger::one);
    EXPECT_EQ(seven % BigNumber::parse("3.9"), BigInteger::one);
    EXPECT_EQ(seven + 2.7, BigInteger::fromU32(9));
    EXPECT_EQ(seven - BigNumber::parse("-2"), BigInteger::fromU32(5));
    EXPECT_EQ(seven & 3u, BigInteger::fromU32(3));
    EXPECT_EQ(seven | 8u, BigInteger::fromU32(15));
    EXPECT_EQ(seven ^ 5u, BigInteger::two);
    EXPECT_EQ(seven * 3u, BigInteger::fromU32(21));
    EXPECT_EQ(seven / 2u, BigInteger::fromU32(3));
    EXPECT_TRUE(seven > 6.5);  // 6.5 compares as 6
    // 7.9 compares as 7, so the two are equal.
    EXPECT_TRUE(seven == BigNumber::parse("7.9"));
    EXPECT_TRUE(seven != 8u);

    // Products and quotients with a decimal operand stay decimal; the compound form keeps the
    // integer part.
    EXPECT_EQ(BigNumber::toText(seven * 2.5), "17.5");
    EXPECT_EQ(BigNumber::toText(seven / BigNumber::parse("2")), "3.5");
    BigInteger v = seven;
    // The product with a decimal operand is 17.5 and only its integer part is kept; dividing 17 by
    // 0.5 then gives 34, because here 0.5 stays a decimal instead of being cut to the zero that %
    // turns it into.
    v *= 2.5;
    EXPECT_EQ(v, BigInteger::fromU32(17));
    v /= BigNumber::parse("0.5");
    EXPECT_EQ(v, BigInteger::fromU32(34));
    // 34 shifted left by 2 is 136, and shifting right by 3 divides by 8 to give 17.
    v <<= 2;
    EXPECT_EQ(v, BigInteger::fromU32(136));
    v >>= 3;
    EXPECT_EQ(v, BigInteger::fromU32(17));
}

}  // namespace
}  // namespace numiko
