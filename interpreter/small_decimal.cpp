/*
 * Converts between decimal BigNumbers and int64 whole numbers, and divides two whole numbers
 * exactly. smallWhole scales the single-limb mantissa by its exponent, and compactWhole admits
 * only the normalized form that floatFromInt64 builds. wholeQuotient builds quotients that end
 * from powers of two and five, and leaves every other quotient to BigNumber::divide.
 */
#include "interpreter/small_decimal.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace numiko {

std::optional<std::int64_t> smallWhole(const BigNumber& x) {
    // Negative exponents give fractions and more than one limb exceeds 64 bits, so both are
    // refused outright.
    if (x.exponent < 0 || x.exponent > 18 || x.magnitude.usedLimbs() > 1) return std::nullopt;
    std::uint64_t m = x.magnitude.limbs()[0];
    if (m == 0) {
        if (x.sign < 0) return std::nullopt;
        return 0;
    }
    constexpr auto kLimit = static_cast<std::uint64_t>(kSmallWholeLimit);
    for (int i = 0; i < x.exponent; ++i) {
        // Checking before each multiplication keeps m times 10 below the limit, so m never wraps;
        // for example a mantissa of 5 with exponent 2 becomes 500.
        if (m >= kLimit / 10) return std::nullopt;
        m *= 10;
    }
    if (m >= kLimit) return std::nullopt;
    auto v = static_cast<std::int64_t>(m);
    return x.sign < 0 ? -v : v;
}

std::optional<std::int64_t> compactWhole(const BigNumber& x) {
    if (x.magnitude.usedLimbs() > 1) return std::nullopt;
    std::uint64_t m = x.magnitude.limbs()[0];
    if (m == 0) {
        if (x.exponent != 0 || x.sign < 0) return std::nullopt;
        return 0;
    }
    if (m % 10 == 0) return std::nullopt;  // not normalized: keep it as it is
    return smallWhole(x);
}

BigNumber floatFromInt64(std::int64_t v) {
    BigNumber x;
    // Negating in unsigned arithmetic keeps the minimum int64 from overflowing.
    std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (v < 0) x.sign = -1;
    std::int16_t exponent = 0;
    while (m != 0 && m % 10 == 0) {
        m /= 10;
        ++exponent;
    }
    x.magnitude = BigInteger(m);
    x.exponent = exponent;
    return x;
}

BigNumber wholeQuotient(std::int64_t x, std::int64_t y) {
    const auto magnitude = [](std::int64_t v) {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    std::uint64_t top = magnitude(x);
    std::uint64_t bottom = magnitude(y);
    const std::uint64_t common = std::gcd(top, bottom);
    top /= common;
    bottom /= common;
    // Example: 3 / 8 leaves bottom 8, so twos is 3, fives 0 and n 3; top is multiplied by 5^3 to
    // give 375 with exponent -3, that is 0.375.
    const int twos = std::countr_zero(bottom);
    bottom >>= twos;
    int fives = 0;
    for (; bottom % 5 == 0; bottom /= 5)
        ++fives;
    if (bottom != 1) return BigNumber::divide(floatFromInt64(x), floatFromInt64(y));
    // top / (2^twos 5^fives) = top 2^(n - twos) 5^(n - fives) / 10^n. Well inside the 307
    // digits of the division, which therefore gives this same value.
    const int n = std::max(twos, fives);
    BigNumber q;
    q.magnitude = BigInteger::shiftLeft(BigInteger(top), n - twos);
    // Powers of five are applied in runs of at most 27, since 5^27 is the largest power of five
    // that fits in 64 bits.
    for (int left = n - fives; left > 0; left -= 27) {
        std::uint64_t power = 1;
        for (int i = 0; i < std::min(left, 27); ++i)
            power *= 5;
        q.magnitude = BigInteger::multiplySmall(q.magnitude, power);
    }
    q.exponent = static_cast<std::int16_t>(-n);
    q.sign = (x < 0) != (y < 0) ? -1 : 1;
    BigNumber::normalize(q);
    return q;
}

}  // namespace numiko
