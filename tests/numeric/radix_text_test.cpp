/*
 * Checks BigNumber's radix text against fixed examples. format writes a value in radix 2, 8, 10 or
 * 16 with an optional cap on fraction digits, and parseRadix reads such text back. The tables pin
 * signs, cut digits, the trailing point on whole numbers, prefixes, letter case, stray characters
 * and commas. A last test writes whole numbers in every radix and reads them back unchanged.
 */
#include <gtest/gtest.h>

#include "numeric/big_number.h"

namespace numiko {
namespace {

BigNumber num(std::string_view text) {
    return BigNumber::parse(text);
}

TEST(RadixTextTest, Format) {
    struct Case {
        const char* value;
        int radix;
        int maxFraction;
        const char* printed;
    };
    // A limit of -1 writes every fraction digit. 0.75 in radix 16 gives "0.", so the other radices
    // write the whole part only. Digits past the limit are cut, not rounded: 2.5 with limit 0
    // gives "2." and -0.05 with limit 1 gives "-0.0", keeping the sign. 12 prints "12." but 1200
    // prints "1200", because the point is written only when the whole number ends in a non-zero
    // digit.
    const Case cases[] = {
        {"12", 10, -1, "12."},
        {"255", 16, -1, "ff."},
        {"-255", 16, -1, "-ff."},
        {"255", 2, -1, "11111111."},
        {"255", 8, -1, "377."},
        {"3.14159", 10, 2, "3.14"},
        {"0.000123", 10, -1, "0.000123"},
        {"0.000123", 10, 3, "0.000"},
        {"1200", 10, 2, "1200"},
        {"2.5", 10, 0, "2."},
        {"-2.5", 2, -1, "-10."},
        {"0.75", 16, -1, "0."},
        {"0", 10, 4, "0."},
        {"0", 16, -1, "0."},
        {"-0.05", 10, 1, "-0.0"},
        {"12", 7, -1, "12."},  // an unknown radix writes decimal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumber::format(num(c.value), c.radix, c.maxFraction), c.printed)
            << c.value << " radix " << c.radix << " limit " << c.maxFraction;
    }
}

TEST(RadixTextTest, FormatOfAThird) {
    const BigNumber third = num("1") / num("3");
    // Unlimited, the third is written with 153 threes, the decimal writer's digit count.
    EXPECT_EQ(BigNumber::format(third, 10, 10), "0.3333333333");
    EXPECT_EQ(BigNumber::format(third, 10, -1), "0." + std::string(153, '3'));
}

TEST(RadixTextTest, FormatWritesEveryBinaryDigit) {
    // 10^128 - 1 has 426 binary digits, more than any fixed decimal-sized buffer would hold.
    const BigNumber nines = num(std::string(128, '9'));
    const std::string binary = BigNumber::format(nines, 2, -1);
    // 426 binary digits plus the trailing point give 427 characters, and fromRadixText must read
    // that text back to the same magnitude.
    ASSERT_EQ(binary.size(), 427u);
    EXPECT_EQ(BigInteger::fromRadixText(binary, 2), nines.magnitude);
}

TEST(RadixTextTest, ParseRadix) {
    struct Case {
        const char* text;
        int radix;
        const char* value;
    };
    // Reading stops at the first character that is not a digit of the radix: "18" in radix 8 is 1,
    // and "zz" in radix 16 is 0. A "0x" prefix is skipped in radix 16, and a comma in radix 10 is
    // passed over. toText writes "1000" without a point, by the same trailing-zero rule.
    const Case cases[] = {
        {"ff", 16, "255."},    {"FF", 16, "255."},   {"0x1A", 16, "26."},  {"101", 2, "5."},
        {"18", 8, "1."},       {"-7f", 16, "-127."}, {"12.5", 10, "12.5"}, {"zz", 16, "0."},
        {"1,000", 10, "1000"}, {"100", 2, "4."},     {"777", 8, "511."},   {"10", 16, "16."},
        {"100.", 16, "256."},  {"-110.", 2, "-6."},  {"70.", 8, "56."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumber::toText(BigNumber::parseRadix(c.text, c.radix)), c.value)
            << c.text << " radix " << c.radix;
    }
    // In radix 10, parseRadix must give the same value as parse, for fractions, commas and
    // non-numbers alike.
    for (const char* t : {"0.00123", "1,234.50", "-0.5", "abc", "1200", "100."}) {
        EXPECT_TRUE(BigNumber::parseRadix(t, 10) == BigNumber::parse(t)) << t;
    }
}

TEST(RadixTextTest, WholeNumbersReadBackInEveryRadix) {
    for (const char* value : {"256", "-4096", "1", "0", "123456789012345678901234567890"}) {
        for (int radix : {2, 8, 10, 16}) {
            // Each whole value is written by format and read by parseRadix in the same radix, and
            // must compare equal to the original, the 30-digit one included.
            const std::string written = BigNumber::format(num(value), radix, -1);
            EXPECT_TRUE(BigNumber::parseRadix(written, radix) == num(value))
                << value << " written in radix " << radix << " as " << written;
        }
    }
}

}  // namespace
}  // namespace numiko
