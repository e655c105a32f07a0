/*
 * Scales magnitudes by powers of ten. A table of 10^0..10^308, built once by repeated
 * multiplication by 10, serves the large exponents, while exponents below 20 use one-limb
 * multipliers and prepared divisors.
 */
#include "numeric/power_of_ten.h"

#include <array>

namespace numiko::detail {

namespace {

const std::array<BigInteger, kLargestCachedPower + 1>& powerTable() {
    // The lambda runs only on the first call; every later call shares the same table.
    static const auto table = [] {
        std::array<BigInteger, kLargestCachedPower + 1> t;
        t[0] = BigInteger::one;
        for (int i = 1; i <= kLargestCachedPower; ++i)
            t[i] = BigInteger::multiplySmall(t[i - 1], 10);
        return t;
    }();
    return table;
}

}  // namespace

const BigInteger& cachedPowerOfTen(int n) {
    return powerTable()[n];
}

BigInteger scaleUp(const BigInteger& x, int n) {
    if (n <= 0) return x;
    if (n < kSmallPowers) return BigInteger::multiplySmall(x, kSmallPowerValues[n]);
    // Beyond 10^308 the product wraps; once 2^1024 divides it, it stays zero.
    BigInteger result = x;
    // For n = 700, two steps of 10^308 leave 84, and a last multiplication by 10^84 finishes it.
    for (; n > kLargestCachedPower; n -= kLargestCachedPower) {
        if (result.isZero()) return result;
        result = BigInteger::multiply(result, cachedPowerOfTen(kLargestCachedPower));
    }
    return BigInteger::multiply(result, cachedPowerOfTen(n));
}

BigInteger scaleDown(const BigInteger& x, int n) {
    if (n <= 0) return x;
    // A divisor past 10^308 exceeds any 1024-bit magnitude, so the truncated quotient is zero.
    if (n > kLargestCachedPower) return BigInteger::zero;
    if (n < kSmallPowers) {
        BigInteger q = x;
        q.divideSmallInPlace(kSmallPowerDivisors[n]);
        return q;
    }
    return BigInteger::divide(x, cachedPowerOfTen(n));
}

}  // namespace numiko::detail
