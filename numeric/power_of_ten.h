// Cached powers of ten and exact scaling of magnitudes by them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include <utility>

#include "numeric/big_integer.h"
#include "numeric/limb_division.h"

namespace numiko {
class BigNumber;
}

namespace numiko::detail {

constexpr int kLargestCachedPower = 308;  // 10^308 is the largest power of ten in 1024 bits

// 10^n for 0 <= n <= 308.
const BigInteger& cachedPowerOfTen(int n);
// Bit lengths of 10^0 .. 10^308, worked out at compile time.
constexpr std::array<short, kLargestCachedPower + 1> kPowerOfTenBits = [] {
    std::array<short, kLargestCachedPower + 1> bits{};
    std::array<std::uint64_t, BigInteger::kLimbs> power{1};
    for (int n = 0; n <= kLargestCachedPower; ++n) {
        int top = BigInteger::kLimbs - 1;
        while (power[top] == 0)
            --top;
        bits[n] = static_cast<short>(64 * top + std::bit_width(power[top]));
        unsigned __int128 carry = 0;
        for (auto& limb : power) {
            const unsigned __int128 t = static_cast<unsigned __int128>(limb) * 10 + carry;
            limb = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
    return bits;
}();

// The least and most decimal digits of a value with `bits` significant bits (1..1024):
// those of 2^(bits - 1) and of 2^bits - 1.
struct DigitRange {
    short least;
    short most;
};

constexpr std::array<DigitRange, BigInteger::kBits + 1> kDigitRanges = [] {
    std::array<short, BigInteger::kBits + 2> least{};
    short digits = 1;
    for (int b = 1; b <= BigInteger::kBits + 1; ++b) {
        // 10^digits <= 2^(b-1) exactly when 10^digits has fewer than b bits.
        while (digits <= kLargestCachedPower && kPowerOfTenBits[digits] <= b - 1)
            ++digits;
        least[b] = digits;
    }
    std::array<DigitRange, BigInteger::kBits + 1> ranges{};
    for (int b = 1; b <= BigInteger::kBits; ++b)
        ranges[b] = {least[b], least[b + 1]};
    return ranges;
}();

// An upper bound of the digit count from the bit length alone: exact or one too many.
inline int mostDigits(const BigInteger& v) {
    const int bits = v.bitLength();
    return bits == 0 ? 0 : kDigitRanges[bits].most;
}

// The digit limits: the digits of 2^1024 - 1, less one, and of 2^512 - 1, less one.
constexpr int kMaxDigits = kDigitRanges[BigInteger::kBits].most - 1;
constexpr int kHalfDigits = kDigitRanges[BigInteger::kBits / 2].most - 1;
static_assert(kMaxDigits == 308 && kHalfDigits == 154);

// 10^0 .. 10^19, the powers of ten of one limb, and their prepared divisors.
constexpr int kSmallPowers = 20;
constexpr std::array<std::uint64_t, kSmallPowers> kSmallPowerValues = [] {
    std::array<std::uint64_t, kSmallPowers> p{};
    p[0] = 1;
    for (int i = 1; i < kSmallPowers; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();
constexpr std::array<ShortDivisor, kSmallPowers> kSmallPowerDivisors = [] {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ShortDivisor, kSmallPowers>{ShortDivisor(kSmallPowerValues[I])...};
    }
    (std::make_index_sequence<kSmallPowers>{});
}();

// Gives x the exponent e: above the 16-bit range raises NumberOutOfRange; below it the
// digits past 10^-32768 are cut, down to zero. A zero ends up unsigned with exponent 0.
void placeExponent(BigNumber& x, long long e);
// Scales a magnitude up to 307 digits and returns by how many digits (0 for zero).
int widenMagnitude(BigInteger& magnitude);
// The integer part of |x| with every digit x holds; NumberOutOfRange at 2^1024 or more.
BigInteger exactIntegerPart(const BigNumber& x);

// x * 10^n modulo 2^1024 (n >= 0).
BigInteger scaleUp(const BigInteger& x, int n);
// x / 10^n, truncating (n >= 0); zero once 10^n exceeds every 1024-bit value.
BigInteger scaleDown(const BigInteger& x, int n);

}  // namespace numiko::detail
