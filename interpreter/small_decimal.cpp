#include "interpreter/small_decimal.h"

#include "interpreter/typed_operators.h"

namespace numiko {
namespace {

constexpr std::uint64_t kLimit = std::uint64_t{1} << 62;
constexpr std::int64_t kFactorLimit = std::int64_t{1} << 31;

}  // namespace

std::optional<std::int64_t> smallWhole(const BigNumber& x) {
    if (x.exponent < 0 || x.exponent > 18 || x.magnitude.usedLimbs() > 1) return std::nullopt;
    std::uint64_t m = x.magnitude.limbs()[0];
    if (m == 0) {
        if (x.sign < 0) return std::nullopt;
        return 0;
    }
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

std::optional<ScriptValue> smallDecimalOp(BinaryOp op, const BigNumber& a, const BigNumber& b) {
    auto x = smallWhole(a);
    if (!x) return std::nullopt;
    auto y = smallWhole(b);
    if (!y) return std::nullopt;
    switch (op) {
        case BinaryOp::Add:
            return ScriptValue::ofFloat(floatFromInt64(*x + *y));
        case BinaryOp::Subtract:
            return ScriptValue::ofFloat(floatFromInt64(*x - *y));
        case BinaryOp::Multiply: {
            if (*x >= kFactorLimit || *x <= -kFactorLimit || *y >= kFactorLimit ||
                *y <= -kFactorLimit) {
                return std::nullopt;
            }
            BigNumber p = floatFromInt64(*x * *y);
            // A zero product keeps the sign of the operands' signs.
            if (p.isZero()) p.sign = static_cast<std::int8_t>(a.sign * b.sign);
            return ScriptValue::ofFloat(p);
        }
        case BinaryOp::Equal:
            return ScriptValue::ofInt(*x == *y);
        case BinaryOp::NotEqual:
            return ScriptValue::ofInt(*x != *y);
        case BinaryOp::Less:
            return ScriptValue::ofInt(*x < *y);
        case BinaryOp::Greater:
            return ScriptValue::ofInt(*x > *y);
        case BinaryOp::LessEqual:
            return ScriptValue::ofInt(*x <= *y);
        case BinaryOp::GreaterEqual:
            return ScriptValue::ofInt(*x >= *y);
        default:
            return std::nullopt;
    }
}

}  // namespace numiko
