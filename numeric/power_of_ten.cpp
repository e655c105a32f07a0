#include "numeric/power_of_ten.h"

#include <array>

namespace numiko::detail {

namespace {

constexpr int kSmallPowers = 20;  // 10^0 .. 10^19 fit one limb

constexpr std::array<std::uint64_t, kSmallPowers> makeSmallPowers() {
    std::array<std::uint64_t, kSmallPowers> p{};
    p[0] = 1;
    for (int i = 1; i < kSmallPowers; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}

constexpr auto kSmall = makeSmallPowers();

const std::array<BigInteger, kLargestCachedPower + 1>& powerTable() {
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
    if (n < kSmallPowers) return BigInteger::multiplySmall(x, kSmall[n]);
    BigInteger result = x;
    while (n > kLargestCachedPower &&
           !result.isZero()) {  // wraps; 10^n for n >= 1024 is 0 modulo 2^1024
        result = BigInteger::multiply(result, cachedPowerOfTen(kLargestCachedPower));
        n -= kLargestCachedPower;
    }
    return BigInteger::multiply(result, cachedPowerOfTen(n));
}

BigInteger scaleDown(const BigInteger& x, int n) {
    if (n <= 0) return x;
    if (n > kLargestCachedPower) return BigInteger::zero;
    if (n < kSmallPowers) {
        BigInteger q = x;
        q.divideSmallInPlace(kSmall[n]);
        return q;
    }
    return BigInteger::divide(x, cachedPowerOfTen(n));
}

}  // namespace numiko::detail
