// Enclosures against the decimal arithmetic they stand for: whenever an enclosure names a
// double, it must be the one BigNumber::toDouble gives for the exact result of the same
// operations, bit for bit. Random operands of several kinds, single operations and chains
// of them; NUMIKO_CONVERSION_ROUNDS sets the count per family for a longer run.
#include "numeric/decimal_enclosure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "numeric/big_number.h"

namespace numiko {
namespace {

int rounds(int usual) {
    const char* asked = std::getenv("NUMIKO_CONVERSION_ROUNDS");
    if (asked == nullptr) return usual;
    const long n = std::strtol(asked, nullptr, 10);
    return n > 0 ? static_cast<int>(n) : usual;
}

// An operation both ways: on the decimals and on their enclosures.
struct Operation {
    BigNumber (*exact)(const BigNumber&, const BigNumber&);
    std::optional<DecimalEnclosure> (*enclosed)(const DecimalEnclosure&, const DecimalEnclosure&);
};
const Operation kAdd{BigNumber::add, DecimalEnclosure::add};
const Operation kSubtract{BigNumber::subtract, DecimalEnclosure::subtract};
const Operation kMultiply{BigNumber::multiply, DecimalEnclosure::multiply};
const Operation kDivide{BigNumber::divide, DecimalEnclosure::divide};
const Operation kOperations[] = {kAdd, kSubtract, kMultiply, kDivide};

// A value both ways: the decimal the arithmetic makes and its enclosure.
struct Both {
    BigNumber exact;
    std::optional<DecimalEnclosure> enclosure;
};

Both fromDouble(double v) {
    return {BigNumber::fromDouble(v), DecimalEnclosure::ofDouble(v)};
}

Both combine(const Operation& op, const Both& a, const Both& b) {
    Both r{op.exact(a.exact, b.exact), std::nullopt};
    if (a.enclosure && b.enclosure) r.enclosure = op.enclosed(*a.enclosure, *b.enclosure);
    return r;
}

// Kinds of doubles scripts compute with.
struct Family {
    const char* name;
    std::function<double(std::mt19937_64&)> make;
};

double signedOf(std::mt19937_64& random, double v) {
    return random() % 2 == 0 ? v : -v;
}

const Family kFamilies[] = {
    {"SmallWholes",
     [](std::mt19937_64& r) { return signedOf(r, static_cast<double>(r() % 2000000 + 1)); }},
    {"Reciprocals",
     [](std::mt19937_64& r) { return 1.0 / static_cast<double>(r() % 1000000 + 1); }},
    {"TenthsAndHundredths",
     [](std::mt19937_64& r) { return signedOf(r, static_cast<double>(r() % 100000) / 100); }},
    {"RandomBits",
     [](std::mt19937_64& r) {
         const std::uint64_t mantissa = r() & ((std::uint64_t{1} << 52) - 1);
         const std::uint64_t field = 1023 - 60 + r() % 120;  // 2^-60 .. 2^60
         return signedOf(r, std::bit_cast<double>((field << 52) | mantissa));
     }},
    {"NearOne",
     [](std::mt19937_64& r) { return 1.0 + std::ldexp(static_cast<double>(r() % 4096), -40); }},
};

class EnclosureFamilyTest : public ::testing::TestWithParam<Family> {};

// One operation of two values of the family, and a chain of three of them whose middle
// result is a decimal of many digits (a quotient) with its enclosure.
TEST_P(EnclosureFamilyTest, NamesOnlyTheDoubleOfTheExactResult) {
    std::mt19937_64 random(std::hash<std::string>{}(GetParam().name));
    const int count = rounds(20000);
    int decided = 0;
    int tried = 0;
    for (int i = 0; i < count; ++i) {
        const Operation& op = kOperations[random() % 4];
        const Operation& next = kOperations[random() % 4];
        const Both a = fromDouble(GetParam().make(random));
        const Both b = fromDouble(GetParam().make(random));
        const Both c = fromDouble(GetParam().make(random));
        if (b.exact.isZero() || c.exact.isZero()) continue;  // no division by zero
        const Both first = combine(op, a, b);
        for (const Both& r : {first, combine(next, first, c)}) {
            ++tried;
            if (!r.enclosure) continue;
            // Its order against another value, where the enclosures tell it.
            if (c.enclosure) {
                if (auto order = DecimalEnclosure::order(*r.enclosure, *c.enclosure)) {
                    ASSERT_EQ(*order, BigNumber::compare(r.exact, c.exact))
                        << BigNumber::toText(r.exact) << " against " << BigNumber::toText(c.exact);
                }
            }
            const std::optional<double> named = r.enclosure->nearestDouble();
            if (!named) continue;
            ++decided;
            const double expected = BigNumber::toDouble(r.exact);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*named), std::bit_cast<std::uint64_t>(expected))
                << BigNumber::toText(r.exact) << " named " << *named;
        }
    }
    // Nearly every result is decided without the decimal: the radius stays tight.
    EXPECT_GT(decided, tried * 9 / 10) << decided << " of " << tried;
}

INSTANTIATE_TEST_SUITE_P(Families, EnclosureFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// Results standing on or near a midpoint between two doubles, divisors that may be zero and
// magnitudes outside the kept range are left to the decimal arithmetic.
TEST(DecimalEnclosureTest, UndecidedWhereTheExactRoundingIsNeeded) {
    const double big = std::ldexp(1.0, 53);
    // 2^53 + 1 stands half way between 2^53 and 2^53 + 2.
    auto sum = DecimalEnclosure::add(*DecimalEnclosure::exact(big), *DecimalEnclosure::exact(1));
    ASSERT_TRUE(sum.has_value());
    EXPECT_FALSE(sum->nearestDouble().has_value());
    // A quotient of many digits names the double nearest to it.
    auto third = DecimalEnclosure::divide(*DecimalEnclosure::exact(1), *DecimalEnclosure::exact(3));
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->nearestDouble(), 1.0 / 3.0);
    auto tiny = DecimalEnclosure::ofDouble(1e-30);  // 20 fraction digits read it as zero
    ASSERT_TRUE(tiny.has_value());
    EXPECT_FALSE(DecimalEnclosure::divide(*DecimalEnclosure::exact(1), *tiny).has_value());
    EXPECT_EQ(tiny->nearestDouble(), 0.0);
    EXPECT_FALSE(DecimalEnclosure::exact(std::ldexp(1.0, 600)).has_value());
    EXPECT_FALSE(DecimalEnclosure::ofDouble(std::nan("")).has_value());
    // A zero has no sign, whichever zero the double had.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*DecimalEnclosure::ofDouble(-0.0)->nearestDouble()),
              std::uint64_t{0});
}

// Whole numbers and decimals the scripts write, against the decimal arithmetic.
TEST(DecimalEnclosureTest, WholesAndShortDecimalsNameTheExactDouble) {
    struct Case {
        const char* a;
        const Operation& op;
        const char* b;
    };
    const Case cases[] = {
        {"3000000007", kMultiply, "3000000019"},  // past 2^53
        {"-15000000035", kDivide, "7"},
        {"0.1", kAdd, "0.2"},
        {"123456789.123456789", kMultiply, "0.000001"},
        {"10000000000000000000000", kDivide, "3"},
        {"0.00000000025", kSubtract, "0.0000000000000000000003"},
    };
    // Longer decimals, and powers of ten past 10^22, are no decimals an enclosure takes.
    EXPECT_FALSE(
        DecimalEnclosure::ofDecimal(BigNumber::divide(BigNumber::fromInt(1), BigNumber::fromInt(3)))
            .has_value());
    EXPECT_FALSE(DecimalEnclosure::ofDecimal(BigNumber::parse("0.000000000000000000000000000001"))
                     .has_value());
    for (const Case& c : cases) {
        const BigNumber a = BigNumber::parse(c.a);
        const BigNumber b = BigNumber::parse(c.b);
        auto enclosure =
            c.op.enclosed(*DecimalEnclosure::ofDecimal(a), *DecimalEnclosure::ofDecimal(b));
        ASSERT_TRUE(enclosure.has_value()) << c.a << " " << c.b;
        EXPECT_EQ(enclosure->nearestDouble(), BigNumber::toDouble(c.op.exact(a, b)))
            << c.a << " " << c.b;
    }
}

}  // namespace
}  // namespace numiko
