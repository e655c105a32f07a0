/*
 * Checks BigNumber, a decimal value held as a BigInteger magnitude, a 16-bit exponent of ten and a
 * sign, against fixed cases and random inputs. Parsing is tested for what it keeps from loose
 * text, how it moves trailing zeros into the exponent and how it cuts long input to 128
 * significant digits. Further tests cover printing, digit counts, powers of ten, conversions from
 * int, double and BigInteger, and the limitDigits, widen and normalize steps. The round-trip test
 * ties these together: a normalized value must come back unchanged from its own text, and format
 * with radix 10 must print that same text.
 */
#include "numeric/big_number.h"
#include "numeric/out_of_range.h"

#include <gtest/gtest.h>

#include <random>

namespace numiko {
namespace {

// dec and digits let the cases below be written and reported as plain decimal strings.
BigInteger dec(std::string_view text) {
    return BigInteger::fromRadixText(text, 10);
}
std::string digits(const BigInteger& v) {
    return BigInteger::toDecimalText(v);
}

TEST(BigNumberTest, DigitLimits) {
    EXPECT_EQ(BigNumber::maxDigits(), 308);
    EXPECT_EQ(BigNumber::halfDigits(), 154);
}

TEST(BigNumberTest, DigitCount) {
    struct Case {
        BigInteger value;
        int count;
    };
    // Zero counts as having no digits, so 10^n - 1 has n digits even for n = 0. The integer is
    // 1024 bits wide, as the other test's message for allOnes shows: 2^1024 - 1 has 309 digits,
    // the same as 10^308, and shifting it right by 512 leaves 2^512 - 1, with 155.
    const Case cases[] = {
        {BigInteger::zero, 0},
        {BigInteger::fromU32(9), 1},
        {BigInteger::fromU32(10), 2},
        {BigInteger::fromU32(99), 2},
        {BigInteger::fromU32(100), 3},
        {dec("9999999999999999999"), 19},
        {dec("10000000000000000000"), 20},
        {BigNumber::powerOfTen(308), 309},
        {BigNumber::powerOfTen(308) - BigInteger::one, 308},
        {BigInteger::allOnes(), 309},
        {BigInteger::shiftRight(BigInteger::allOnes(), 512), 155},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BigNumber::digitCount(c.value), c.count) << digits(c.value);
    // Every power up to 10^308 is checked on both sides of its digit boundary: 10^n has n + 1
    // digits and the all-nines number just below it has n.
    for (int n = 0; n <= 308; ++n) {
        ASSERT_EQ(BigNumber::digitCount(BigNumber::powerOfTen(n)), n + 1);
        ASSERT_EQ(BigNumber::digitCount(BigNumber::powerOfTen(n) - BigInteger::one), n);
    }
}

TEST(BigNumberTest, PowerOfTenWrapsBeyond308) {
    EXPECT_EQ(digits(BigNumber::powerOfTen(0)), "1");
    EXPECT_EQ(digits(BigNumber::powerOfTen(25)), "1" + std::string(25, '0'));
    // 10^n carries 2^n as a factor, so for any n of 1024 or more the value reduced to 1024 bits is
    // zero. Below that, as 10^400 shows, the wrapped power must still equal the wrapped product of
    // two smaller powers.
    EXPECT_EQ(BigNumber::powerOfTen(1024), BigInteger::zero);
    EXPECT_EQ(BigNumber::powerOfTen(2000), BigInteger::zero);
    EXPECT_EQ(BigNumber::powerOfTen(32767), BigInteger::zero);
    EXPECT_EQ(BigNumber::powerOfTen(400),
              BigInteger::multiply(BigNumber::powerOfTen(300), BigNumber::powerOfTen(100)));
}

TEST(BigNumberTest, ParseReadsDigitsAndPoint) {
    struct Case {
        const char* text;
        const char* magnitude;
        int exponent;
        int sign;
    };
    // Each row gives the digits left once trailing zeros have moved into the exponent: 1200 reads
    // as 12 with exponent 2, and 1,234.50 reads as 123450 with exponent -2, which becomes 12345
    // with exponent -1. Commas and other non-digit characters are passed over, and text with no
    // digits reads as zero.
    const Case cases[] = {
        {"1200", "12", 2, 1},
        {"0.00123", "123", -5, 1},
        {"-0.5", "5", -1, -1},
        {"1,234.50", "12345", -1, 1},
        {"abc", "0", 0, 1},
        {"", "0", 0, 1},
        {"-0", "0", 0, 1},
        {"12.", "12", 0, 1},
        {".5", "5", -1, 1},
        {"007", "7", 0, 1},
        {"5-3", "53", 0, -1},     // a "-" anywhere makes the value
                                  // negative
        {"1.2.5", "125", -1, 1},  // the last point counts
        {"100.", "1", 2, 1},
        {"  +42 ", "42", 0, 1},
        {"----", "0", 0, 1},  // a zero is unsigned
        {"....", "0", 0, 1},
    };
    for (const Case& c : cases) {
        const BigNumber v = BigNumber::parse(c.text);
        EXPECT_EQ(digits(v.magnitude), c.magnitude) << c.text;
        EXPECT_EQ(v.exponent, c.exponent) << c.text;
        EXPECT_EQ(v.sign, c.sign) << c.text;
    }
}

TEST(BigNumberTest, ParseKeeps128SignificantDigits) {
    // The 200 digits cycle through 1 to 9, so none is zero and no trailing zero can shorten the
    // kept 128. The 72 dropped digits go into the exponent. After "0.000" the same digits sit 203
    // places below the point, and 72 - 203 gives -131.
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>('1' + i % 9);
    const BigNumber v = BigNumber::parse(text);
    EXPECT_EQ(digits(v.magnitude), text.substr(0, 128));
    EXPECT_EQ(v.exponent, 72);

    const BigNumber fraction = BigNumber::parse("0.000" + text);
    EXPECT_EQ(digits(fraction.magnitude), text.substr(0, 128));
    EXPECT_EQ(fraction.exponent, -131);
}

TEST(BigNumberTest, ParseSurvivesAnyText) {
    std::mt19937 random(42);
    for (int round = 0; round < 300; ++round) {
        // Up to 4999 bytes of any value, NULs included, must parse without throwing, and the
        // result may keep at most 128 significant digits. Only NumberOutOfRange is caught from the
        // radix parses, so any other exception fails the test.
        std::string text(random() % 5000, '\0');
        for (char& c : text)
            c = static_cast<char>(random() % 256);
        const BigNumber v = BigNumber::parse(text);
        EXPECT_LE(BigNumber::digitCount(v.magnitude), 128);
        // In radix 2, 8 and 16 a text is an integer: read whole, or refused past 2^1024.
        for (int radix : {2, 8, 16}) {
            try {
                BigNumber::parseRadix(text, radix);
            } catch (const NumberOutOfRange&) {
            }
        }
    }
    // Thousands of digits: past the 16-bit exponent a number is refused, never wrapped.
    EXPECT_THROW(BigNumber::parse("9" + std::string(40000, '0')), NumberOutOfRange);
    // A value that is too small is not refused. 7 x 10^-40001 lies below the exponent's range and
    // reads as zero, while 7 x 10^-30001 still fits and keeps its single digit.
    EXPECT_TRUE(BigNumber::parse("0." + std::string(40000, '0') + "7").isZero());
    const BigNumber tiny = BigNumber::parse("0." + std::string(30000, '0') + "7");
    EXPECT_EQ(digits(tiny.magnitude), "7");
    EXPECT_EQ(tiny.exponent, -30001);
}

TEST(BigNumberTest, ToText) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // An exponent of zero prints with a trailing point, as in "12.". 1200, held as 12 with
    // exponent 2, prints its zeros and no point. Fractions get a leading zero before the point.
    const Case cases[] = {
        {"12", "12."},
        {"0", "0."},
        {"-0.05", "-0.05"},
        {"1200", "1200"},
        {"0.5", "0.5"},
        {"-12.25", "-12.25"},
        {"-0", "0."},
        {"123.456", "123.456"},
        {"0.000123", "0.000123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BigNumber::toText(BigNumber::parse(c.text)), c.printed);
}

TEST(BigNumberTest, ConversionsGoThroughText) {
    // fromDouble gives the double's value to 20 decimal places. 0.1 is stored as slightly more
    // than a tenth, and its first 20 fraction digits are 10000000000000000555, hence the exponent
    // -20.
    const BigNumber tenth = BigNumber::fromDouble(0.1);
    EXPECT_EQ(digits(tenth.magnitude), "10000000000000000555");
    EXPECT_EQ(tenth.exponent, -20);
    EXPECT_EQ(BigNumber::toText(BigNumber::fromDouble(-2.5)), "-2.5");
    EXPECT_EQ(BigNumber::toText(BigNumber::fromLongDouble(0.25L)), "0.25");
    // The most negative int must print whole, with its sign.
    EXPECT_EQ(BigNumber::toText(BigNumber::fromInt(-2147483647 - 1)), "-2147483648.");
    EXPECT_EQ(BigNumber::toText(BigNumber::fromInt(0)), "0.");
    EXPECT_EQ(BigNumber::fromInt(-7).sign, -1);
    // A double's long integer text keeps its first 128 significant digits.
    const BigNumber big = BigNumber::fromDouble(1e300);
    // The exact integer of 1e300 has 301 digits. Whatever is cut from the magnitude must reappear
    // in the exponent, so digit count plus exponent stays 301.
    EXPECT_EQ(BigNumber::digitCount(big.magnitude) + big.exponent, 301);
    EXPECT_LE(BigNumber::digitCount(big.magnitude), 128);

    const BigInteger allOnes = BigInteger::allOnes();
    const BigNumber fromInteger = BigNumber::fromBigInteger(allOnes);
    EXPECT_EQ(digits(fromInteger.magnitude), BigInteger::toDecimalText(allOnes).substr(0, 128));
    // The 309 digits of 2^1024 - 1 lose 181 to the 128-digit cut, and those 181 become the
    // exponent.
    EXPECT_EQ(fromInteger.exponent, 309 - 128);
}

TEST(BigNumberTest, LimitAndWiden) {
    BigNumber v;
    v.magnitude = BigInteger::allOnes();
    // limitDigits cuts a 309-digit magnitude down to 153 digits and moves the 156 dropped digits
    // into the exponent.
    BigNumber::limitDigits(v);
    EXPECT_EQ(BigNumber::digitCount(v.magnitude), 153);
    EXPECT_EQ(v.exponent, 309 - 153);

    BigNumber w = BigNumber::parse("1.5");
    // widen goes the other way: 15 with exponent -1 becomes 15 followed by 305 zeros, which is 307
    // digits with exponent -306, and it still compares equal to 1.5.
    BigNumber::widen(w);
    EXPECT_EQ(BigNumber::digitCount(w.magnitude), 307);
    EXPECT_EQ(w.exponent, -306);
    EXPECT_TRUE(w == BigNumber::parse("1.5"));
}

TEST(BigNumberTest, RandomValuesRoundTripThroughText) {
    std::mt19937_64 random(5);
    for (int round = 0; round < 2000; ++round) {
        BigNumber x;
        // The magnitude is a 64-bit draw times another draw shifted right by 0 to 63 bits, so it
        // can reach 128 bits. The exponent lies in -60 to 59, and normalize must leave a form that
        // parse rebuilds exactly from the printed text.
        x.magnitude = BigInteger::fromU64(random());
        x.magnitude =
            BigInteger::multiply(x.magnitude, BigInteger::fromU64(random() >> (random() % 64)));
        x.exponent = static_cast<std::int16_t>(static_cast<int>(random() % 120) - 60);
        x.sign = random() % 2 ? 1 : -1;
        BigNumber::normalize(x);
        const std::string text = BigNumber::toText(x);
        ASSERT_TRUE(BigNumber::parse(text) == x) << text;
        ASSERT_EQ(BigNumber::format(x, 10, -1), text);
    }
}

}  // namespace
}  // namespace numiko
