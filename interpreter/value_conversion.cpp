/*
 * Converts ScriptValues between int, char, double, bigint, decimal float and string, and decides
 * their truth. The to* functions read any numeric type into one representation, and convertValue
 * picks among them by target type and handles strings on their own. Conversions to int from a
 * double or a decimal float follow one saturating rule: the integer part is clamped to 64 bits and
 * its low 32 bits are kept.
 */
#include "interpreter/value_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "interpreter/small_decimal.h"
#include "interpreter/value_text.h"
#include "numeric/power_of_ten.h"

namespace numiko {

// The value is widened to int64 first so INT_MIN can be negated. Trailing zeros move into the
// exponent: 1200 becomes magnitude 12 with exponent 2. Zero keeps exponent 0 and its default sign.
BigNumber floatFromInt(int v) {
    BigNumber x;
    std::int64_t n = v;
    if (n < 0) {
        x.sign = -1;
        n = -n;
    }
    std::int16_t exponent = 0;
    while (n != 0 && n % 10 == 0) {
        n /= 10;
        ++exponent;
    }
    x.magnitude = BigInteger(static_cast<std::uint64_t>(n));
    x.exponent = n == 0 ? 0 : exponent;
    return x;
}

namespace {

// The integer part of |x|, or 2^63 when it is that or more.
std::uint64_t wholePartUpTo63Bits(const BigNumber& x) {
    constexpr std::uint64_t kCap = std::uint64_t{1} << 63;
    if (x.exponent < 0) {
        // A negative exponent marks fractional digits, and detail::scaleDown gives the whole part.
        // That part is capped at 2^63 if it takes more than one limb or reaches 2^63.
        const BigInteger whole = detail::scaleDown(x.magnitude, -x.exponent);
        if (whole.usedLimbs() > 1 || whole.limbs()[0] >= kCap) return kCap;
        return whole.limbs()[0];
    }
    if (x.magnitude.usedLimbs() > 1) return kCap;
    std::uint64_t v = x.magnitude.limbs()[0];
    // Each step multiplies by ten, but v > 2^63 / 10 is checked first and returns the cap. v * 10
    // therefore never overflows 64 bits.
    for (int i = 0; i < x.exponent && v != 0; ++i) {
        if (v > kCap / 10) return kCap;
        v *= 10;
    }
    return std::min(v, kCap);
}

}  // namespace

int intFromFloat(const BigNumber& x) {
    // Small whole numbers (every comparison result, every counter) take the shortest way.
    if (x.exponent >= 0 && x.exponent <= 9 && x.magnitude.usedLimbs() <= 1) {
        // With the magnitude below 2^32 and at most nine zeros appended, |v| stays under about
        // 4.3e18, inside int64. For example, magnitude 5 with exponent 9 is 5e9, and its low 32
        // bits give 705032704.
        std::uint64_t m = x.magnitude.limbs()[0];
        if (m < (std::uint64_t{1} << 32)) {
            std::int64_t v = static_cast<std::int64_t>(m);
            for (int i = 0; i < x.exponent; ++i)
                v *= 10;
            if (x.sign < 0) v = -v;
            return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
        }
    }
    // As atoi reads the text: the integer part of the printed digits, saturated to 64 bits
    // (2^63 and more give the largest value of the sign), then its low 32 bits.
    BigNumber shown = x;
    BigNumber::limitDigits(shown);
    const std::uint64_t whole = wholePartUpTo63Bits(shown);
    constexpr std::uint64_t kCap = std::uint64_t{1} << 63;
    std::uint64_t bits = whole;  // two's complement of the saturated value
    // Negation works on the unsigned bits, so -2^63 keeps low 32 bits of 0. A positive saturated
    // value becomes 2^63 - 1, whose low 32 bits read as -1. A huge positive value therefore
    // converts to -1 and a huge negative one to 0.
    if (shown.sign < 0) {
        bits = 0 - whole;
    } else if (whole == kCap) {
        bits = kCap - 1;
    }
    return static_cast<int>(static_cast<std::uint32_t>(bits));
}

BigInteger bigIntFromInt(int v) {
    // The magnitude goes through int64 so that INT_MIN's magnitude can be represented.
    BigInteger b(static_cast<std::uint64_t>(v < 0 ? -static_cast<std::int64_t>(v) : v));
    return v < 0 ? BigInteger::negate(b) : b;
}

// Saturates like intFromFloat: values at or past 9.2e18 give the low bits of 2^63 - 1, which is
// -1. Values at or below -9.2e18 give 0, and NaN also gives 0. Anything else truncates toward zero
// and keeps the low 32 bits.
int intFromDouble(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return -1;
    if (d <= -9.2e18) return 0;
    auto v = static_cast<std::int64_t>(d);
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

int toInt(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return v.asInt();
        case ValueType::Char:
            return v.asChar();
        case ValueType::Double:
            return intFromDouble(v.asDouble());
        case ValueType::BigInt:
            return static_cast<int>(v.asBigInt().word(0));
        case ValueType::Float:
            if (const std::int64_t* whole = v.wholeFloat()) {
                return static_cast<int>(static_cast<std::uint32_t>(*whole));
            }
            return intFromFloat(*v.decimalFloat());
        default:
            return 0;
    }
}

BigNumber toFloat(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return floatFromInt(v.asInt());
        case ValueType::Char:
            return floatFromInt(v.asChar());
        case ValueType::Double:
            return BigNumber::fromDouble(v.asDouble());
        case ValueType::BigInt:
            return BigNumber::fromBigInteger(v.asBigInt());
        case ValueType::Float:
            return v.asFloat();
        default:
            return BigNumber();
    }
}

double toDouble(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return v.asInt();
        case ValueType::Char:
            return v.asChar();
        case ValueType::Double:
            return v.asDouble();
        case ValueType::BigInt:
            return BigInteger::toDouble(v.asBigInt());
        case ValueType::Float:
            if (const std::int64_t* whole = v.wholeFloat()) return static_cast<double>(*whole);
            return BigNumber::toDouble(*v.decimalFloat());
        default:
            return 0.0;
    }
}

BigInteger toBigInt(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return bigIntFromInt(v.asInt());
        case ValueType::Char:
            return bigIntFromInt(v.asChar());
        case ValueType::Double:
            return BigInteger::fromDouble(v.asDouble());
        case ValueType::BigInt:
            return v.asBigInt();
        case ValueType::Float:
            // The integer part of the magnitude.
            if (const std::int64_t* whole = v.wholeFloat()) {
                return BigInteger(static_cast<std::uint64_t>(*whole < 0 ? -*whole : *whole));
            }
            return BigInteger::fromBigNumber(*v.decimalFloat());
        default:
            return BigInteger();
    }
}

namespace {

// The float of a double or bigint that is a whole number of the small kind a float keeps
// apart (the value toFloat gives, without building a decimal); nullopt for any other.
std::optional<std::int64_t> wholeOfNumber(const ScriptValue& v) {
    if (v.is(ValueType::Double)) {
        const double d = v.asDouble();
        constexpr double kLimit = static_cast<double>(kSmallWholeLimit);
        // Written negated so NaN is rejected too, since both of its comparisons are false. The
        // round-trip check below then rejects a fraction such as 2.5.
        if (!(d > -kLimit && d < kLimit)) return std::nullopt;
        const auto whole = static_cast<std::int64_t>(d);
        if (static_cast<double>(whole) != d) return std::nullopt;
        return whole;
    }
    // Any value that is not a double is read as a bigint; floatOf calls this only for those two
    // types.
    const BigInteger& b = v.asBigInt();
    if (b.usedLimbs() > 1 || b.limbs()[0] >= static_cast<std::uint64_t>(kSmallWholeLimit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(b.limbs()[0]);
}

ScriptValue floatOf(const ScriptValue& v) {
    // An int becomes a whole float directly. Values that are not small wholes get a decimal from
    // toFloat.
    if (v.is(ValueType::Int)) return ScriptValue::ofWholeFloat(v.asInt());
    if (v.is(ValueType::Double) || v.is(ValueType::BigInt)) {
        if (auto whole = wholeOfNumber(v)) return ScriptValue::ofWholeFloat(*whole);
    }
    return ScriptValue::ofFloat(toFloat(v));
}

}  // namespace

ScriptValue convertValue(const ScriptValue& v, ValueType type, int radix) {
    // A value of the same type is returned unchanged, so radix matters only for a string target,
    // which storeText formats.
    if (v.type() == type) return v;
    if (type == ValueType::String) return ScriptValue::ofString(storeText(v, radix));
    if (v.is(ValueType::String)) {
        // A text is no number: only a char takes something from it, its first byte.
        if (type == ValueType::Char) {
            return ScriptValue::ofChar(v.asString().empty() ? '\0' : v.asString()[0]);
        }
        return ScriptValue::zeroOf(type);
    }
    switch (type) {
        case ValueType::Int:
            return ScriptValue::ofInt(toInt(v));
        case ValueType::Char:
            return ScriptValue::ofChar(static_cast<char>(toInt(v)));
        case ValueType::Double:
            return ScriptValue::ofDouble(toDouble(v));
        case ValueType::BigInt:
            return ScriptValue::ofBigInt(toBigInt(v));
        case ValueType::Float:
            return floatOf(v);
        default:
            return ScriptValue::zeroOf(type);
    }
}

bool truthByType(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return v.asInt() != 0;
        case ValueType::String:
            return !v.asString().empty();
        case ValueType::Char:
            return v.asChar() != '\0';
        case ValueType::Double:
            return v.asDouble() != 0.0;
        case ValueType::BigInt:
            return !v.asBigInt().isZero();
        case ValueType::Float:
            return v.wholeFloat() ? *v.wholeFloat() != 0 : !v.decimalFloat()->isZero();
        default:
            return false;
    }
}

// Unlike truthByType, a string is always false here, and a non-int number is true only when its
// int conversion is non-zero. So 0.5 is false, and a whole float 2^32 is false because its low 32
// bits are zero.
bool conditionTruth(const ScriptValue& v) {
    if (v.is(ValueType::Int)) return v.asInt() != 0;
    if (v.is(ValueType::String)) return false;
    if (v.is(ValueType::Float)) return toInt(v) != 0;
    return intFromFloat(toFloat(v)) != 0;
}

}  // namespace numiko
