#include "interpreter/small_decimal.h"

namespace numiko {

std::optional<std::int64_t> smallWhole(const BigNumber& x) {
    if (x.exponent < 0 || x.exponent > 18 || x.magnitude.usedLimbs() > 1) return std::nullopt;
    std::uint64_t m = x.magnitude.limbs()[0];
    if (m == 0) {
        if (x.sign < 0) return std::nullopt;
        return 0;
    }
    constexpr auto kLimit = static_cast<std::uint64_t>(kSmallWholeLimit);
    for (int i = 0; i < x.exponent; ++i) {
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

}  // namespace numiko
