// Exact conversions between the binary floating-point types and the decimal numbers, without
// text. A double or long double becomes the value its "%.20f" text reads as: rounded to 20
// fraction digits, half to even, with the first 128 significant digits kept. A BigNumber or
// BigInteger becomes the double nearest to the value its text shows, half to even.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "numeric/big_number.h"
#include "numeric/limb_division.h"
#include "numeric/out_of_range.h"
#include "numeric/power_of_ten.h"
#include "numeric/twentieths.h"

namespace numiko {

using detail::u128;
using detail::u64;

namespace {

constexpr int kFractionDigits = 20;  // of the "%.20f" text
constexpr int kReadDigits = 128;     // significant digits the decimal reader keeps

// 5^0 .. 5^27, the powers of five of one limb.
constexpr int kSmallFivePowers = 28;
constexpr auto kFivePowers = [] {
    std::array<u64, kSmallFivePowers> p{};
    p[0] = 1;
    for (int i = 1; i < kSmallFivePowers; ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();

BigInteger fromU128(u128 v) {
    BigInteger::Limbs limbs{};
    limbs[0] = static_cast<u64>(v);
    limbs[1] = static_cast<u64>(v >> 64);
    return BigInteger::fromLimbs(limbs);
}

int bitWidth(u128 v) {
    const auto high = static_cast<u64>(v >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<u64>(v));
}

// Bit i of v, and whether any bit below i is set.
bool bitAt(const BigInteger& v, int i) {
    return ((v.limbs()[i / 64] >> (i % 64)) & 1) != 0;
}
bool anyBitBelow(const BigInteger& v, int i) {
    for (int limb = 0; limb < i / 64; ++limb) {
        if (v.limbs()[limb] != 0) return true;
    }
    return i % 64 != 0 && (v.limbs()[i / 64] & ((u64{1} << (i % 64)) - 1)) != 0;
}

// 5^n for 0 <= n <= kLargestFivePower, made once.
constexpr int kLargestFivePower = 300;
const BigInteger& powerOfFive(int n) {
    static const auto table = [] {
        std::array<BigInteger, kLargestFivePower + 1> t;
        t[0] = BigInteger::one;
        for (int i = 1; i <= kLargestFivePower; ++i)
            t[i] = BigInteger::multiplySmall(t[i - 1], 5);
        return t;
    }();
    return table[n];
}

BigNumber signedDecimal(BigInteger magnitude, int exponent, bool negative) {
    BigNumber r;
    r.magnitude = magnitude;
    r.exponent = static_cast<std::int16_t>(exponent);
    r.sign = negative ? -1 : 1;
    BigNumber::normalize(r);  // a zero loses its sign
    return r;
}

// ---- binary to decimal ---------------------------------------------------------------------

// The integer part of m x 2^e, past 1024 bits, cut to its first 128 digits: returns them and
// sets `dropped` to the digits cut. Divides by 10^19 until the rest fits a BigInteger; a
// quotient of a quotient is the quotient by the product, so no digit is rounded.
BigInteger leadingDigitsOfWide(const BigInteger& m, int e, int& dropped) {
    const int limbCount = (m.bitLength() + e) / 64 + 1;
    std::vector<u64> limbs(static_cast<std::size_t>(limbCount), 0);
    const BigInteger low = BigInteger::shiftLeft(m, e % 64);
    for (int i = 0; i < BigInteger::kLimbs && e / 64 + i < limbCount; ++i)
        limbs[static_cast<std::size_t>(e / 64 + i)] = low.limbs()[i];
    constexpr int kChunk = detail::kSmallPowers - 1;
    dropped = 0;
    int used = limbCount;
    while (used > BigInteger::kLimbs) {
        detail::kSmallPowerDivisors[kChunk].divideInPlace(limbs.data(), used);
        dropped += kChunk;
        while (used > 0 && limbs[static_cast<std::size_t>(used - 1)] == 0)
            --used;
    }
    BigInteger::Limbs rest{};
    std::copy(limbs.begin(), limbs.begin() + used, rest.begin());
    const BigInteger fits = BigInteger::fromLimbs(rest);
    const int cut = BigNumber::digitCount(fits) - kReadDigits;
    dropped += cut;
    return detail::scaleDown(fits, cut);
}

// m x 2^e (m below 2^1024) rounded to 20 fraction digits, half to even, as a magnitude and
// its decimal exponent, the first 128 significant digits kept.
BigNumber decimalOfBinary(const BigInteger& m, int e, bool negative) {
    if (e >= 0) {
        // A whole number: all its digits are in the integer part of the text.
        if (m.bitLength() + e <= BigInteger::kBits) {
            BigNumber r = BigNumber::fromBigInteger(BigInteger::shiftLeft(m, e));
            if (negative && !r.isZero()) r.sign = -1;
            return r;
        }
        int dropped = 0;
        const BigInteger digits = leadingDigitsOfWide(m, e, dropped);
        return signedDecimal(digits, dropped, negative);
    }
    const int k = -e;
    if (k <= kFractionDigits) {
        // m / 2^k = m x 5^k / 10^k: at most 20 fraction digits, all of them printed.
        return signedDecimal(BigInteger::multiplySmall(m, kFivePowers[k]), e, negative);
    }
    // m x 10^20 / 2^k = m x 5^20 / 2^(k - 20), rounded to a whole number, half to even.
    const BigInteger scaled = BigInteger::multiplySmall(m, kFivePowers[kFractionDigits]);
    const int shift = k - kFractionDigits;
    if (shift > scaled.bitLength()) return BigNumber();  // below half of 10^-20
    BigInteger whole = BigInteger::shiftRight(scaled, shift);
    if (bitAt(scaled, shift - 1) && (anyBitBelow(scaled, shift - 1) || bitAt(whole, 0))) {
        ++whole;
    }
    return signedDecimal(whole, -kFractionDigits, negative);
}

// The same for a double, in 128-bit arithmetic where it fits.
BigNumber decimalOfDouble(double v) {
    const auto bits = std::bit_cast<u64>(v);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    u64 m = bits & ((u64{1} << 52) - 1);
    int e = -1074;
    if (field != 0) {
        m |= u64{1} << 52;
        e = field - 1075;
    }
    if (m == 0) return BigNumber();
    if (e < -kFractionDigits) {
        return signedDecimal(fromU128(detail::twentiethsOf(m, e)), -kFractionDigits, negative);
    }
    if (e < 0) {
        return signedDecimal(fromU128(static_cast<u128>(m) * kFivePowers[-e]), e, negative);
    }
    return decimalOfBinary(BigInteger(m), e, negative);
}

template <typename Float>
BigNumber decimalOfFloat(Float v) {
    static_assert(std::numeric_limits<Float>::digits <= 128);
    if (v == 0) return BigNumber();
    int e = 0;
    const Float fraction = std::frexp(std::fabs(v), &e);  // |v| = fraction x 2^e
    constexpr int kDigits = std::numeric_limits<Float>::digits;
    // The mantissa as a whole number in two halves of at most 64 bits each.
    const Float scaled = std::ldexp(fraction, kDigits);
    const Float highPart = std::floor(std::ldexp(scaled, -64));
    const auto high = static_cast<u64>(highPart);
    const auto low = static_cast<u64>(scaled - std::ldexp(highPart, 64));
    const u128 mantissa = (static_cast<u128>(high) << 64) | low;
    return decimalOfBinary(fromU128(mantissa), e - kDigits, std::signbit(v));
}

// ---- decimal to binary ---------------------------------------------------------------------

double signedDouble(u64 bits, bool negative) {
    return std::bit_cast<double>(bits | (negative ? u64{1} << 63 : 0));
}

double infinity(bool negative) {
    return signedDouble(u64{0x7ff} << 52, negative);
}

// The double nearest to (q + f) x 2^b, where 0 <= f < 1 and f != 0 exactly when `sticky`;
// half to even. q must not be zero, and when `sticky` is set it must hold more bits than the
// result keeps (65 or more do for every exponent). `halfway`, when given, tells whether the
// bits of q past the result stood exactly at half a step.
double roundToDouble(u128 q, int b, bool sticky, bool negative, bool* halfway = nullptr) {
    constexpr u64 kHidden = u64{1} << 52;
    const int n = bitWidth(q);
    const int top = n - 1 + b;  // the exponent of the leading bit
    if (top > 1023) return infinity(negative);
    // Bits dropped: down to 53 significant bits, or to the multiples of 2^-1074 below 2^-1022.
    const int dropped = top < -1022 ? -1074 - b : n - 53;
    u64 mantissa;
    if (dropped <= 0) {
        mantissa = static_cast<u64>(q) << -dropped;  // exact
    } else {
        if (dropped > n) return signedDouble(0, negative);  // below half the smallest step
        mantissa = dropped == 128 ? 0 : static_cast<u64>(q >> dropped);
        const u128 rest = dropped == 128 ? q : q & ((u128{1} << dropped) - 1);
        const u128 half = u128{1} << (dropped - 1);
        if (halfway != nullptr) *halfway = rest == half;
        if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) ++mantissa;
    }
    int exponent = b + dropped;  // of the mantissa's last bit
    if (mantissa == kHidden << 1) {
        mantissa = kHidden;
        ++exponent;
    }
    if (mantissa < kHidden) return signedDouble(mantissa, negative);  // subnormal or zero
    const int field = exponent + 52 + 1023;
    if (field >= 0x7ff) return infinity(negative);
    return signedDouble((static_cast<u64>(field) << 52) | (mantissa - kHidden), negative);
}

double roundToDouble(const BigInteger& q, int b, bool sticky, bool negative,
                     bool* halfway = nullptr) {
    const int n = q.bitLength();
    if (n == 0) return signedDouble(0, negative);
    const int cut = n > 128 ? n - 128 : 0;
    if (cut > 0) sticky = sticky || anyBitBelow(q, cut);
    const BigInteger top = BigInteger::shiftRight(q, cut);
    const u128 value = (static_cast<u128>(top.limbs()[1]) << 64) | top.limbs()[0];
    return roundToDouble(value, b + cut, sticky, negative, halfway);
}

// floor(m x 2^s / 5^k) with enough bits for any double, and whether it was inexact. 5^k is
// taken in two factors and m x 2^s may pass 1024 bits, so the division runs in steps that
// each fit: floor(floor(a / p) / r) = floor(a / (p x r)), and a remainder shifted left and
// divided again continues a long division.
BigInteger quotientByPowerOfFive(BigInteger m, int s, int k, bool& inexact) {
    const int first = std::min(k, kLargestFivePower);
    const BigInteger& divisor = powerOfFive(first);
    inexact = false;
    if (s < 0) {
        inexact = anyBitBelow(m, -s);
        m = BigInteger::shiftRight(m, -s);
        s = 0;
    }
    BigInteger remainder;
    BigInteger q = BigInteger::divide(m, divisor, &remainder);
    const int step = BigInteger::kBits - 1 - divisor.bitLength();
    while (s > 0) {
        const int take = std::min(s, step);
        BigInteger part;
        const BigInteger shifted = BigInteger::shiftLeft(remainder, take);
        q = BigInteger::shiftLeft(q, take) + BigInteger::divide(shifted, divisor, &part);
        remainder = part;
        s -= take;
    }
    inexact = inexact || !remainder.isZero();
    // The rest of 5^k, as many factors of the table as it takes (a fraction of 600 digits
    // and more still lies above the smallest double).
    for (int left = k - first; left > 0; left -= kLargestFivePower) {
        q = BigInteger::divide(q, powerOfFive(std::min(left, kLargestFivePower)), &remainder);
        inexact = inexact || !remainder.isZero();
    }
    return q;
}

// |x| = m / 10^k; `halfway` as roundToDouble gives it.
double nearestOfFraction(const BigInteger& m, int k, bool negative, bool* halfway = nullptr) {
    const int digits = BigNumber::digitCount(m);
    // Below 10^-324 lies under half the smallest subnormal.
    if (digits - k <= -324) return signedDouble(0, negative);
    constexpr int kQuotientBits = 67;  // more than the 53 kept, for every exponent
    // At least the bit length of 5^k, so that the quotient has kQuotientBits bits or more.
    const int fiveBits = static_cast<int>(k * 2.321928094887362) + 1;
    const int s = kQuotientBits + fiveBits - m.bitLength();
    bool inexact = false;
    const BigInteger q = quotientByPowerOfFive(m, s, k, inexact);
    // m / 10^k = (m x 2^s / 5^k) x 2^(-s - k)
    return roundToDouble(q, -s - k, inexact, negative, halfway);
}

// The double for a value whose magnitude fits two limbs (at most 39 digits, so the 153
// printed digits hold all of them) and whose exponent is small; false for any other.
bool nearestOfSmall(const BigNumber& x, double& result) {
    if (x.magnitude.usedLimbs() > 2) return false;
    const u128 m = (static_cast<u128>(x.magnitude.limbs()[1]) << 64) | x.magnitude.limbs()[0];
    const bool negative = x.sign < 0;
    if (x.exponent >= 0) {
        u128 whole = m;
        for (int i = 0; i < x.exponent; ++i) {
            if (__builtin_mul_overflow(whole, u128{10}, &whole)) return false;
        }
        result = roundToDouble(whole, 0, false, negative);
        return true;
    }
    const int k = -x.exponent;
    if (k >= kSmallFivePowers) return false;
    // m / 10^k = (m x 2^s / 5^k) x 2^(-s - k), with m x 2^s filling 128 bits so that the
    // quotient by 5^k (below 2^63) keeps 65 bits or more.
    const int s = 128 - bitWidth(m);
    const u128 shifted = m << s;
    const u128 q = shifted / kFivePowers[k];
    const bool inexact = shifted % kFivePowers[k] != 0;
    result = roundToDouble(q, -s - k, inexact, negative);
    return true;
}

}  // namespace

BigNumber BigNumber::fromDouble(double v) {
    if (!std::isfinite(v)) throw NumberOutOfRange();  // its text would read as zero
    return decimalOfDouble(v);
}

BigNumber BigNumber::fromLongDouble(long double v) {
    if (!std::isfinite(v)) throw NumberOutOfRange();
    if (std::fabs(v) <= std::numeric_limits<double>::max() &&
        static_cast<long double>(static_cast<double>(v)) == v) {
        return decimalOfDouble(static_cast<double>(v));
    }
    return decimalOfFloat(v);
}

double BigNumber::toDouble(const BigNumber& x) {
    if (x.isZero()) return 0.0;
    double result;
    if (nearestOfSmall(x, result)) return result;
    if (x.exponent < 0 && detail::mostDigits(x.magnitude) > detail::kHalfDigits - 1) {
        // Its shown digits differ from the value by less than a unit of the quotient rounded
        // here, so the value gives the same double unless that quotient stood exactly half
        // way: then the cut digits may lie on or below the half. Cutting costs a long
        // division, so only that case pays for it.
        bool halfway = false;
        result = nearestOfFraction(x.magnitude, -x.exponent, x.sign < 0, &halfway);
        if (!halfway) return result;
    }
    BigNumber cut = x;
    limitDigits(cut);  // the digits its text shows
    const bool negative = cut.sign < 0;
    if (cut.exponent < 0) return nearestOfFraction(cut.magnitude, -cut.exponent, negative);
    // 10^309 and above, or a product that wrapped past 2^1024, is beyond every double.
    const int digits = digitCount(cut.magnitude);
    if (digits + cut.exponent > detail::kMaxDigits + 1) return infinity(negative);
    const BigInteger whole = detail::scaleUp(cut.magnitude, cut.exponent);
    if (detail::scaleDown(whole, cut.exponent) != cut.magnitude) return infinity(negative);
    return roundToDouble(whole, 0, false, negative);
}

double BigInteger::toDouble(const BigInteger& a) {
    return roundToDouble(a, 0, false, false);
}

}  // namespace numiko
