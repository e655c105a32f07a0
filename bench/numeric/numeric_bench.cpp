// Our integer and decimal operations beside Boost.Multiprecision on the same operands:
// a fixed 1024-bit unsigned integer and a 160-digit decimal float.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <string>

#include "numeric/big_integer.h"
#include "numeric/big_number.h"
#include "numeric/elementary_functions.h"
#include "ratio_reporter.h"

namespace numiko {
namespace {

using ReferenceInteger = boost::multiprecision::uint1024_t;
using ReferenceDecimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<160>>;

// Random decimal digits, the first one non-zero.
std::string randomDigits(int count, unsigned seed) {
    // A fixed seed gives the same digits on every run, and both representations of an operand are
    // built from this one text.
    std::mt19937 random(seed);
    std::string s(static_cast<std::size_t>(count), '0');
    for (char& c : s)
        c = static_cast<char>('0' + random() % 10);
    // The first digit is drawn from 1 to 9, so the number really has `count` digits; a leading
    // zero would shorten it by one.
    s[0] = static_cast<char>('1' + random() % 9);
    // A trailing zero becomes 7, so every text both starts and ends with a non-zero digit; a drawn
    // "...30" becomes "...37".
    if (s.back() == '0') s.back() = '7';
    return s;
}

// A pair of operands given by their decimal digits, in both representations.
struct IntegerOperand {
    // Members are initialized in declaration order, so text must stay declared before ours and
    // reference, which both read it.
    explicit IntegerOperand(int digits, unsigned seed)
        : text(randomDigits(digits, seed)),
          ours(BigInteger::fromRadixText(text, 10)),
          reference(text) {}
    std::string text;
    BigInteger ours;
    ReferenceInteger reference;
};

// 151 decimal digits are about 151 × log2(10) ≈ 502 bits. The function-local static builds the
// operand once, on first call, which happens before the timed loop starts.
const IntegerOperand& integer151() {  // about 500 bits
    static const IntegerOperand v(151, 1);
    return v;
}
// Seed 2 differs from integer151's seed 1, so the two factors do not share their digits.
const IntegerOperand& otherInteger151() {
    static const IntegerOperand v(151, 2);
    return v;
}
// 301 digits are about 1000 bits, which stays below the 1024 bits of the reference type.
const IntegerOperand& integer301() {  // about 1000 bits
    static const IntegerOperand v(301, 3);
    return v;
}

// The operands are fetched before the loop, so their one-time construction is never counted in an
// iteration.
void integer_multiply_ours(benchmark::State& state) {
    const auto& integer151Value = integer151();
    const auto& otherInteger151Value = otherInteger151();
    for (auto _ : state) {
        // DoNotOptimize on the result keeps the compiler from dropping a product that nothing
        // reads.
        benchmark::DoNotOptimize(
            BigInteger::multiply(integer151Value.ours, otherInteger151Value.ours));
    }
}
void integer_multiply_reference(benchmark::State& state) {
    const auto& integer151Value = integer151();
    const auto& otherInteger151Value = otherInteger151();
    for (auto _ : state) {
        // Two 151-digit factors give at most 302 digits, about 1003 bits, so the product fits in
        // uint1024_t without wrapping.
        ReferenceInteger r = integer151Value.reference * otherInteger151Value.reference;
        benchmark::DoNotOptimize(r);
    }
}

// The 301-digit dividend over the 151-digit divisor gives a quotient of about 150 digits and a
// remainder below the divisor.
void integer_divide_ours(benchmark::State& state) {
    const auto& integer151Value = integer151();
    const auto& integer301Value = integer301();
    for (auto _ : state) {
        // The remainder is declared inside the loop, so each iteration starts from a fresh value,
        // as q and r do on the reference side.
        BigInteger remainder;
        benchmark::DoNotOptimize(
            BigInteger::divide(integer301Value.ours, integer151Value.ours, &remainder));
        // Keeping both outputs alive stops either half of the division from being optimized away.
        benchmark::DoNotOptimize(remainder);
    }
}
void integer_divide_reference(benchmark::State& state) {
    const auto& integer151Value = integer151();
    const auto& integer301Value = integer301();
    for (auto _ : state) {
        ReferenceInteger q;
        ReferenceInteger r;
        // divide_qr yields quotient and remainder in one call, matching the single divide on our
        // side.
        boost::multiprecision::divide_qr(integer301Value.reference, integer151Value.reference, q,
                                         r);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(r);
    }
}

void integer_to_text_ours(benchmark::State& state) {
    const auto& integer301Value = integer301();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigInteger::toDecimalText(integer301Value.ours));
}
void integer_to_text_reference(benchmark::State& state) {
    const auto& integer301Value = integer301();
    for (auto _ : state)
        benchmark::DoNotOptimize(integer301Value.reference.str());
}

// The integer square root of the 301-digit operand has about 151 digits.
void integer_isqrt_ours(benchmark::State& state) {
    const auto& integer301Value = integer301();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigInteger::isqrt(integer301Value.ours));
}
void integer_isqrt_reference(benchmark::State& state) {
    const auto& integer301Value = integer301();
    for (auto _ : state) {
        ReferenceInteger r = boost::multiprecision::sqrt(integer301Value.reference);
        benchmark::DoNotOptimize(r);
    }
}

// Decimal operands: a 150-digit value, the same scaled by 10^-7, and 75-digit factors.
struct DecimalOperand {
    // Both sides stand for digits × 10^exponent: ours has its fields set directly, and the
    // reference parses the text, for example "12345e-2" for 123.45.
    DecimalOperand(const std::string& digits, int exponent) : reference(textOf(digits, exponent)) {
        ours.magnitude = BigInteger::fromRadixText(digits, 10);
        // int16_t holds -32768 to 32767; every exponent passed here lies between -82 and -30.
        ours.exponent = static_cast<std::int16_t>(exponent);
        BigNumber::normalize(ours);
    }
    static std::string textOf(const std::string& digits, int exponent) {
        return digits + "e" + std::to_string(exponent);
    }
    BigNumber ours;
    ReferenceDecimal reference;
};

const DecimalOperand& decimal150() {
    // 150 digits × 10^-75: 75 digits before the point and 75 after, a value in [10^74, 10^75).
    static const DecimalOperand v(randomDigits(150, 11), -75);
    return v;
}
const DecimalOperand& shiftedDecimal150() {
    // An exponent 7 below decimal150's places this value in [10^67, 10^68), so adding the two
    // means aligning digits offset by seven places.
    static const DecimalOperand v(randomDigits(150, 12), -82);
    return v;
}
const DecimalOperand& decimal75() {
    // 75 digits × 10^-40 and, below, 75 × 10^-30: their product has at most 150 significant
    // digits, within the reference's 160.
    static const DecimalOperand v(randomDigits(75, 13), -40);
    return v;
}
const DecimalOperand& otherDecimal75() {
    static const DecimalOperand v(randomDigits(75, 14), -30);
    return v;
}
const std::string& decimalText150() {
    // 70 digits, a point and 80 digits: 151 characters and 150 digits, where each part starts and
    // ends with a non-zero digit.
    static const std::string text = randomDigits(70, 15) + "." + randomDigits(80, 16);
    return text;
}

// 1/3 has no finite decimal expansion, so each side divides out to the full precision it carries.
void decimal_one_third_ours(benchmark::State& state) {
    const BigNumber one = BigNumber::fromInt(1);
    const BigNumber three = BigNumber::fromInt(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(BigNumber::divide(one, three));
}
void decimal_one_third_reference(benchmark::State& state) {
    const ReferenceDecimal one = 1;
    const ReferenceDecimal three = 3;
    for (auto _ : state) {
        ReferenceDecimal r = one / three;
        benchmark::DoNotOptimize(r);
    }
}

void decimal_parse_ours(benchmark::State& state) {
    const auto& decimalText150Value = decimalText150();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigNumber::parse(decimalText150Value));
}
void decimal_parse_reference(benchmark::State& state) {
    const auto& decimalText150Value = decimalText150();
    for (auto _ : state) {
        ReferenceDecimal r(decimalText150Value);
        benchmark::DoNotOptimize(r);
    }
}

// Both sides turn the 150-digit value with 75 fraction digits into fixed-point text.
void decimal_to_text_ours(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigNumber::toText(decimal150Value.ours));
}
void decimal_to_text_reference(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    for (auto _ : state) {
        // With a digit count of 0, Boost's str gives every digit the value needs, in fixed
        // notation.
        benchmark::DoNotOptimize(decimal150Value.reference.str(0, std::ios_base::fixed));
    }
}

void decimal_multiply_ours(benchmark::State& state) {
    const auto& decimal75Value = decimal75();
    const auto& otherDecimal75Value = otherDecimal75();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BigNumber::multiply(decimal75Value.ours, otherDecimal75Value.ours));
    }
}
void decimal_multiply_reference(benchmark::State& state) {
    const auto& decimal75Value = decimal75();
    const auto& otherDecimal75Value = otherDecimal75();
    for (auto _ : state) {
        ReferenceDecimal r = decimal75Value.reference * otherDecimal75Value.reference;
        benchmark::DoNotOptimize(r);
    }
}

void decimal_add_ours(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    const auto& shiftedDecimal150Value = shiftedDecimal150();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumber::add(decimal150Value.ours, shiftedDecimal150Value.ours));
    }
}
void decimal_add_reference(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    const auto& shiftedDecimal150Value = shiftedDecimal150();
    for (auto _ : state) {
        ReferenceDecimal r = decimal150Value.reference + shiftedDecimal150Value.reference;
        benchmark::DoNotOptimize(r);
    }
}

// decimal150 lies in [10^74, 10^75) and shiftedDecimal150 in [10^67, 10^68), so less returns false
// in every iteration.
void decimal_compare_ours(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    const auto& shiftedDecimal150Value = shiftedDecimal150();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BigNumber::less(decimal150Value.ours, shiftedDecimal150Value.ours));
    }
}
void decimal_compare_reference(benchmark::State& state) {
    const auto& decimal150Value = decimal150();
    const auto& shiftedDecimal150Value = shiftedDecimal150();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decimal150Value.reference < shiftedDecimal150Value.reference);
    }
}

// Elementary functions: a square root to about 154 digits, an integer power, a factorial by
// products and the decimal logarithm of a 100-digit value.
void elementary_sqrt_ours(benchmark::State& state) {
    const BigNumber two = BigNumber::fromInt(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(elementary::sqrt(two));
}
void elementary_sqrt_reference(benchmark::State& state) {
    const ReferenceDecimal two = 2;
    for (auto _ : state) {
        ReferenceDecimal r = boost::multiprecision::sqrt(two);
        benchmark::DoNotOptimize(r);
    }
}

// 3^200 has floor(200 × log10 3) + 1 = 96 digits, so it is exact within the reference's 160-digit
// precision.
void elementary_pow_ours(benchmark::State& state) {
    const BigNumber three = BigNumber::fromInt(3);
    const BigNumber exponent = BigNumber::fromInt(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(elementary::pow(three, exponent));
}
void elementary_pow_reference(benchmark::State& state) {
    const ReferenceDecimal three = 3;
    for (auto _ : state) {
        ReferenceDecimal r = boost::multiprecision::pow(three, 200);
        benchmark::DoNotOptimize(r);
    }
}

// 60! ≈ 8.32 × 10^81 has 82 digits, which is exact on both sides.
void elementary_fact_ours(benchmark::State& state) {
    const BigNumber sixty = BigNumber::fromInt(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(elementary::fact(sixty));
}
// The factorial is rebuilt by products on every iteration; r starts at 1, so the loop begins at 2.
void elementary_fact_reference(benchmark::State& state) {
    for (auto _ : state) {
        ReferenceDecimal r = 1;
        for (int k = 2; k <= 60; ++k)
            r *= k;
        benchmark::DoNotOptimize(r);
    }
}

// The same seed 21 gives both sides the same 100-digit integer, in [10^99, 10^100), so its decimal
// logarithm lies in [99, 100).
void elementary_log10_ours(benchmark::State& state) {
    const BigNumber x = BigNumber::parse(randomDigits(100, 21));
    for (auto _ : state)
        benchmark::DoNotOptimize(elementary::log10(x));
}
void elementary_log10_reference(benchmark::State& state) {
    // The reference is parsed before the loop, just as ours is, so only log10 is timed.
    const ReferenceDecimal x(randomDigits(100, 21));
    for (auto _ : state) {
        ReferenceDecimal r = boost::multiprecision::log10(x);
        benchmark::DoNotOptimize(r);
    }
}

// Registers name_ours and name_reference under "name/ours" and "name/reference", the names
// RatioReporter pairs; NUMIKO_PAIR(integer_divide) registers "integer_divide/ours" and
// "integer_divide/reference".
#define NUMIKO_PAIR(name)                        \
    BENCHMARK(name##_ours)->Name(#name "/ours"); \
    BENCHMARK(name##_reference)->Name(#name "/reference")

NUMIKO_PAIR(integer_multiply);
NUMIKO_PAIR(integer_divide);
NUMIKO_PAIR(integer_to_text);
NUMIKO_PAIR(integer_isqrt);
NUMIKO_PAIR(decimal_one_third);
NUMIKO_PAIR(decimal_parse);
NUMIKO_PAIR(decimal_to_text);
NUMIKO_PAIR(decimal_multiply);
NUMIKO_PAIR(decimal_add);
NUMIKO_PAIR(decimal_compare);
NUMIKO_PAIR(elementary_sqrt);
NUMIKO_PAIR(elementary_pow);
NUMIKO_PAIR(elementary_fact);
NUMIKO_PAIR(elementary_log10);

}  // namespace
}  // namespace numiko

// Each target is the largest ours/reference CPU-time ratio that counts as met; integer_multiply at
// 1.5 is met when ours takes at most 1.5 times Boost's time. A name without a registered pair
// prints no row.
int main(int argc, char** argv) {
    return numiko::bench::runWithRatios(argc, argv,
                                        {{"integer_multiply", 1.5},
                                         {"integer_divide", 1.5},
                                         {"integer_to_text", 1.5},
                                         {"integer_isqrt", 1.5},
                                         {"decimal_one_third", 2},
                                         {"decimal_parse", 2},
                                         {"decimal_to_text", 2},
                                         {"decimal_multiply", 2},
                                         {"decimal_add", 2},
                                         {"decimal_compare", 2},
                                         {"elementary_sqrt", 2},
                                         {"elementary_pow", 2},
                                         {"elementary_fact", 2},
                                         {"elementary_log10", 2}});
}
