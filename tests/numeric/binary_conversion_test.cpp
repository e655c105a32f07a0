// The exact conversions between binary floating point and BigNumber against the text they
// stand for: a double or long double must give the value its "%.20f" text reads as, and a
// decimal the double that strtod makes of its printed text, bit for bit. Each family runs a
// few hundred thousand values; NUMIKO_CONVERSION_ROUNDS sets the count per family for a
// longer run (millions).
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "numeric/big_number.h"
#include "numeric/out_of_range.h"

namespace numiko {
namespace {

// A positive count in NUMIKO_CONVERSION_ROUNDS replaces the usual count. An unset variable, zero,
// a negative number, or text strtol cannot read (which gives 0) all keep the usual count.
int roundsPerFamily(int usual) {
    const char* asked = std::getenv("NUMIKO_CONVERSION_ROUNDS");
    if (asked == nullptr) return usual;
    const long n = std::strtol(asked, nullptr, 10);
    return n > 0 ? static_cast<int>(n) : usual;
}

// ---- the text the conversions replace --------------------------------------------------

BigNumber decimalByText(double v) {
    // The largest finite double prints with 309 integer digits, a point, 20 decimals and possibly
    // a sign. That fits in DBL_MAX_10_EXP + 64 characters with room for the terminator.
    char text[DBL_MAX_10_EXP + 64];
    std::snprintf(text, sizeof text, "%.20lf", v);
    return BigNumber::parse(text);
}

BigNumber decimalByText(long double v) {
    // A long double can print thousands of integer digits, so the buffer is a string sized from
    // LDBL_MAX_10_EXP. It is then trimmed to the length snprintf reports, which drops the
    // terminator and the unused tail.
    std::string text(LDBL_MAX_10_EXP + 64, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.20Lf", v);
    text.resize(static_cast<std::size_t>(length));
    return BigNumber::parse(text);
}

double doubleByText(const BigNumber& x) {
    // toText writes only a sign, digits and a point, such as "12." or "-0.05". strtod reads that
    // as the same decimal and rounds it to the nearest double.
    return std::strtod(BigNumber::toText(x).c_str(), nullptr);
}

double doubleByText(const BigInteger& x) {
    return std::strtod(BigInteger::toDecimalText(x).c_str(), nullptr);
}

// Compares the fields rather than the values, so 120 with exponent 0 and 12 with exponent 1 count
// as different. The direct conversion must therefore give the same normalized form that parsing
// the text does.
bool sameDecimal(const BigNumber& a, const BigNumber& b) {
    return a.magnitude == b.magnitude && a.exponent == b.exponent && a.sign == b.sign;
}

// Failure messages show the printed text next to the raw magnitude and exponent, so a wrong
// normalization is visible even when the texts agree.
std::string describe(const BigNumber& x) {
    return BigNumber::toText(x) + " (" + BigInteger::toDecimalText(x.magnitude) + " e" +
           std::to_string(x.exponent) + ")";
}

// ---- sources of values ---------------------------------------------------------------------

class Values {
  public:
    // Each test seeds its own generator, so the sequence of values is the same on every run.
    explicit Values(unsigned seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    // Returns 0 to n - 1 from a 64-bit draw; n must be positive.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    double signedly(double v) { return pick(2) ? -v : v; }
    // Moves v by |steps| adjacent doubles, up or down. Stepping up from DBL_MAX reaches infinity,
    // which boundary then replaces.
    double stepped(double v, int steps) {
        const double toward = steps < 0 ? -HUGE_VAL : HUGE_VAL;
        for (int i = 0; i < std::abs(steps); ++i)
            v = std::nextafter(v, toward);
        return v;
    }

    double anyBits() {
        for (;;) {
            // Every 64-bit pattern is a double. Patterns whose exponent field is all ones are
            // infinities or NaNs, and those are drawn again.
            const double v = std::bit_cast<double>(random_());
            if (std::isfinite(v)) return v;
        }
    }
    double subnormal() {
        // Keeping only the 52 fraction bits leaves the exponent field zero, so the value is a
        // subnormal, or zero when all bits are zero.
        return signedly(std::bit_cast<double>(random_() & ((std::uint64_t{1} << 52) - 1)));
    }
    // Powers of two and of ten, the extremes of the range, and their neighbours.
    double boundary() {
        static const double kEdges[] = {0.0,
                                        DBL_MIN,
                                        DBL_MAX,
                                        DBL_TRUE_MIN,
                                        1.0,
                                        0.5,
                                        0.1,
                                        1e-20,
                                        5e-21,
                                        1e20,
                                        9.007199254740992e15,
                                        1.8446744073709552e19};
        double v;
        // A third of the draws take a listed edge. A third take 2^k for k from -1074 to 1023,
        // every power of two a double holds. The last third take 10^k for k from -325 to 324,
        // which runs past both ends of the range: the smallest round to zero and the largest
        // overflow. The value then moves up to three steps either way, and anything infinite
        // becomes DBL_MAX.
        switch (pick(3)) {
            case 0:
                v = kEdges[pick(std::size(kEdges))];
                break;
            case 1:
                v = std::ldexp(1.0, pick(2098) - 1074);
                break;
            default:
                v = std::pow(10.0, pick(650) - 325);
                break;
        }
        v = stepped(v, pick(7) - 3);
        return signedly(std::isfinite(v) ? v : DBL_MAX);
    }
    // Multiples of 2^-21 .. 2^-30: the 21st fraction digit and those after decide the
    // rounding to 20, and a multiple of 2^-21 is exactly half way.
    double nearTwentyDigits() {
        // Shifting a 64-bit draw right by 11 to 50 leaves at most 53 bits, so m converts to a
        // double exactly. With m = 1 and scale 2^-21 the value is 0.000000476837158203125, whose
        // 21st fraction digit is a final 5: an exact tie for the 20-digit text.
        const double m = static_cast<double>(random_() >> (11 + pick(40)));
        return signedly(std::ldexp(m, -21 - pick(10)));
    }
    // What programs compute: short decimals, quotients, square roots, sums of fractions.
    double everyday() {
        // a is an integer from -1000000 to 1000000 and b one from 1 to 99999, so every quotient
        // below has a nonzero divisor.
        const double a =
            static_cast<double>(static_cast<std::int64_t>(random_() % 2000001) - 1000000);
        const double b = static_cast<double>(1 + random_() % 99999);
        switch (pick(4)) {
            case 0:
                return a / 1000.0;
            case 1:
                return a / b;
            case 2:
                return std::sqrt(std::fabs(a)) * (pick(2) ? 1 : -1);
            default:
                return 1.0 / (b * b) + a;
        }
    }

    BigNumber randomDecimal() {
        // Builds a 1- to 170-digit integer with a nonzero leading digit, of which parse keeps at
        // most 128. The exponent then moves by up to 800 places either way, or, one time in eight,
        // by up to 32000, far past both ends of the double range.
        const int digits = 1 + pick(170);
        std::string text = pick(2) ? "-" : "";
        text += static_cast<char>('1' + pick(9));
        for (int i = 1; i < digits; ++i)
            text += static_cast<char>('0' + pick(10));
        BigNumber x = BigNumber::parse(text);
        const int spread = pick(8) == 0 ? 32000 : 800;
        x.exponent = static_cast<std::int16_t>(x.exponent + pick(2 * spread) - spread);
        BigNumber::normalize(x);
        return x;
    }
    // The exact decimal of the point half way between a double and the next one up, or a
    // unit of its last digit either side; past 153 digits it is cut as its text would be.
    BigNumber nearHalfway() {
        // Half the draws use any finite double; the other half use a normal one with a random
        // 52-bit fraction and a binary exponent from -400 to 899. DBL_MAX has no finite double
        // above it, so it is replaced by 1.
        double v = std::fabs(anyBits());
        if (pick(2))
            v = std::ldexp(1.0 + static_cast<double>(random_() >> 12) * 0x1p-52, pick(1300) - 400);
        if (!std::isfinite(v) || v == DBL_MAX) v = 1.0;
        int e = 0;
        const double fraction = std::frexp(v, &e);
        // frexp puts the fraction in [0.5, 1), so for a normal double m is the 53-bit significand
        // and v is m x 2^(e - 53). The point half way to the next double is then (m + 1/2) x 2^(e
        // - 53).
        const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        const int power = e - 54;  // the midpoint is (2m + 1) x 2^power
        BigInteger odd(2 * m + 1);
        BigNumber x;
        // A non-negative power is a left shift. A negative power -k becomes (2m + 1) x 5^k over
        // 10^k, since 2^-k equals 5^k / 10^k. The caps keep the product inside 1024 bits: a 54-bit
        // odd number shifted by 960 needs 1014 bits, and times 5^400 (about 2^929) about 983.
        if (power >= 0) {
            x.magnitude = BigInteger::shiftLeft(odd, std::min(power, 960));
        } else {
            const int k = std::min(-power, 400);
            BigInteger five = BigInteger::one;
            for (int i = 0; i < k; ++i)
                five = BigInteger::multiplySmall(five, 5);
            x.magnitude = BigInteger::multiply(odd, five);
            x.exponent = static_cast<std::int16_t>(-k);
        }
        // Two times in three the magnitude moves by one unit of its last decimal digit, landing
        // just above or just below the halfway point.
        switch (pick(3)) {
            case 0:
                ++x.magnitude;
                break;
            case 1:
                --x.magnitude;
                break;
            default:
                break;
        }
        x.sign = pick(2) ? -1 : 1;
        BigNumber::normalize(x);
        return x;
    }
    // Long quotients, as a float division leaves them, and their sums with shorter values.
    BigNumber longQuotient() {
        // A zero dividend is replaced by 1 before dividing by an integer from 1 to 1000000. Half
        // of the quotients then get another everyday value added.
        const BigNumber a = BigNumber::fromDouble(everyday());
        const BigNumber b = BigNumber::fromInt(1 + static_cast<int>(random_() % 1000000));
        const BigNumber q = BigNumber::divide(a.isZero() ? BigNumber::fromInt(1) : a, b);
        return pick(2) ? q : BigNumber::add(q, BigNumber::fromDouble(everyday()));
    }

    BigInteger integer() {
        // Fills every limb at random, then shifts right by 0 to 1024 bits, so lengths from zero to
        // full width appear. One draw in four is instead a power of two from 2^0 to 2^1023, and
        // half of those move by an amount from -2 to +2.
        BigInteger::Limbs limbs{};
        for (auto& limb : limbs)
            limb = random_();
        BigInteger v = BigInteger::shiftRight(BigInteger::fromLimbs(limbs), pick(1025));
        if (pick(4) == 0) {
            v = BigInteger::shiftLeft(BigInteger::one, pick(1024));
            if (pick(2)) v = v + BigInteger(random_() % 5) - BigInteger(2);
        }
        return v;
    }

  private:
    std::mt19937_64 random_;
};

// ---- double and long double to decimal ----------------------------------------------------

struct DoubleFamily {
    // Names a generator of doubles through a pointer to a Values member, which is called on the
    // one Values object the test shares.
    const char* name;
    double (Values::*next)();
};

TEST(BinaryConversionTest, DoubleGivesTheDecimalOfItsText) {
    // Every family draws from the same Values object in turn, so the values a later family sees
    // depend on how many rounds the earlier ones ran.
    const DoubleFamily families[] = {
        {"random bits", &Values::anyBits},      {"boundaries", &Values::boundary},
        {"subnormals", &Values::subnormal},     {"near 20 digits", &Values::nearTwentyDigits},
        {"everyday values", &Values::everyday},
    };
    const int rounds = roundsPerFamily(60000);
    Values values(20260426);
    for (const DoubleFamily& family : families) {
        for (int i = 0; i < rounds; ++i) {
            const double v = (values.*family.next)();
            const BigNumber direct = BigNumber::fromDouble(v);
            const BigNumber byText = decimalByText(v);
            ASSERT_TRUE(sameDecimal(direct, byText))
                << family.name << ": " << std::hexfloat << v << " gives " << describe(direct)
                << ", its text " << describe(byText);
            // Widening a double to long double is exact, so fromLongDouble must give the very same
            // decimal.
            ASSERT_TRUE(sameDecimal(BigNumber::fromLongDouble(v), byText)) << std::hexfloat << v;
        }
    }
}

TEST(BinaryConversionTest, LongDoubleGivesTheDecimalOfItsText) {
    Values values(77);
    // Printing a long double near its limits takes thousands of digits: fewer of those.
    const int rounds = roundsPerFamily(60000) / 10;
    for (int i = 0; i < rounds; ++i) {
        // One round in eight spreads the binary exponent from -16400 to 16299, toward the long
        // double limits; the rest stay within -1200 to 1199. Values that overflow to infinity are
        // skipped.
        const bool wide = i % 8 == 0;
        const int exponent = wide ? values.pick(32700) - 16400 : values.pick(2400) - 1200;
        long double v = std::ldexp(static_cast<long double>(values.bits()) + 0.5L, exponent - 64);
        if (values.pick(2)) v = -v;
        if (!std::isfinite(v)) continue;
        const BigNumber direct = BigNumber::fromLongDouble(v);
        const BigNumber byText = decimalByText(v);
        ASSERT_TRUE(sameDecimal(direct, byText))
            << std::hexfloat << v << " gives " << describe(direct) << ", its text "
            << describe(byText);
    }
    // Minus zero prints with its sign but parses as unsigned zero, so the direct conversion must
    // drop the sign too.
    for (long double v : {LDBL_MAX, -LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 1e-4940L, 0.1L, -0.0L}) {
        EXPECT_TRUE(sameDecimal(BigNumber::fromLongDouble(v), decimalByText(v))) << v;
    }
}

TEST(BinaryConversionTest, NonFiniteValuesAreRefused) {
    EXPECT_THROW(BigNumber::fromDouble(HUGE_VAL), NumberOutOfRange);
    EXPECT_THROW(BigNumber::fromDouble(std::nan("")), NumberOutOfRange);
    EXPECT_THROW(BigNumber::fromLongDouble(-HUGE_VALL), NumberOutOfRange);
}

// ---- decimal to double --------------------------------------------------------------------

void expectSameDouble(double direct, double byText, const std::string& what) {
    // Compares bit patterns, so +0.0 and -0.0 count as different and the rounding must match to
    // the last bit.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(direct), std::bit_cast<std::uint64_t>(byText))
        << what << ": " << std::hexfloat << direct << " instead of " << byText;
}

struct DecimalFamily {
    const char* name;
    // A std::function rather than a member pointer, because three of the six families wrap a
    // double generator in fromDouble.
    std::function<BigNumber(Values&)> next;
};

TEST(BinaryConversionTest, DecimalGivesTheDoubleOfItsText) {
    const DecimalFamily families[] = {
        {"doubles read back", [](Values& v) { return BigNumber::fromDouble(v.anyBits()); }},
        {"boundaries read back", [](Values& v) { return BigNumber::fromDouble(v.boundary()); }},
        {"everyday read back", [](Values& v) { return BigNumber::fromDouble(v.everyday()); }},
        {"random digits", [](Values& v) { return v.randomDecimal(); }},
        {"half way", [](Values& v) { return v.nearHalfway(); }},
        {"long quotients", [](Values& v) { return v.longQuotient(); }},
    };
    const int rounds = roundsPerFamily(60000);
    Values values(4242);
    for (const DecimalFamily& family : families) {
        for (int i = 0; i < rounds; ++i) {
            const BigNumber x = family.next(values);
            expectSameDouble(BigNumber::toDouble(x), doubleByText(x),
                             std::string(family.name) + " " + describe(x));
        }
    }
}

TEST(BinaryConversionTest, DecimalAtTheEndsOfTheRange) {
    const char* texts[] = {
        // 2^1024 - 2^970, the first value that rounds to infinity, and its neighbours
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649"
        "017977587207096330286416692887910946555547851940402630657488671505820681908902000708383"
        "676273854845817711531764475730270069855571366959622842914819860834936475292719074168444"
        "3655036201755406137792",
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490"
        "1797758720709633028641669288791094655554785194040263065748867150582068190890200070838367"
        "6273854845817711531764475730270069855571366959622842914819860834936475292719074168444365"
        "5036201755406137791",
        "1.797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
        "58632766878171540458953514382464234321326889464182768467546703537516986049910576551282076"
        "245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
        "168738177180919299881250404026184124858368e308",
        "1e309",
        "-1e309",
        "1e-323",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "-2.4703282292062328e-324",
        "1e-400",
        "-1e-400",
        "4.9406564584124654e-324",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "9007199254740993",
        "9007199254740993.0000000000000000000001",
        "0.1",
        "-0",
    };
    for (const char* text : texts) {
        BigNumber x = BigNumber::parse(text);
        const std::string written = text;
        // parse takes no exponent notation, so the text before 'e' is parsed and the written power
        // is added to the exponent. "2.4703282292062328e-324" becomes 24703282292062328 with
        // exponent -16, then -340.
        const std::size_t e = written.find('e');
        if (e != std::string::npos) {
            x = BigNumber::parse(written.substr(0, e));
            x.exponent = static_cast<std::int16_t>(x.exponent + std::stoi(written.substr(e + 1)));
        }
        expectSameDouble(BigNumber::toDouble(x), doubleByText(x), text);
    }
}

// Halving 1 over and over keeps 307 digits ever further below the point: 2^-1000 is
// 307 digits over 10^608, more than one table of powers of five divides.
TEST(BinaryConversionTest, LongFractionsNearTheSmallestDoubles) {
    BigNumber x = BigNumber::fromInt(1);
    const BigNumber two = BigNumber::fromInt(2);
    // Each halving moves the value further below the point. From 2^-950 on, every fifth value is
    // checked, down to 2^-1080, which is below half the smallest subnormal and so must round to
    // zero.
    for (int n = 1; n <= 1080; ++n) {
        x = BigNumber::divide(x, two);
        if (n >= 950 && n % 5 == 0) {
            expectSameDouble(BigNumber::toDouble(x), doubleByText(x), "2^-" + std::to_string(n));
        }
    }
}

TEST(BinaryConversionTest, IntegerGivesTheDoubleOfItsText) {
    Values values(99);
    const int rounds = roundsPerFamily(60000);
    for (int i = 0; i < rounds; ++i) {
        const BigInteger v = values.integer();
        expectSameDouble(BigInteger::toDouble(v), doubleByText(v), BigInteger::toDecimalText(v));
    }
    // 2^1024 - 1 is within one of 2^1024, past the largest double, so it rounds to infinity; zero
    // must give +0.0.
    expectSameDouble(BigInteger::toDouble(BigInteger::allOnes()), HUGE_VAL, "2^1024 - 1");
    expectSameDouble(BigInteger::toDouble(BigInteger::zero), 0.0, "0");
}

}  // namespace
}  // namespace numiko
