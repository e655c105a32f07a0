// The elementary functions that cross to double precision.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "numeric/double_crossing.h"
#include "numeric/elementary_functions.h"
#include "numeric/lost_digits.h"
#include "numeric/out_of_domain.h"
#include "numeric/power_of_ten.h"

namespace numiko {

BigNumber detail::fromDoubleResult(double result) {
    if (!std::isfinite(result)) throw OutOfDomain("result outside double precision");
    // A function's value rounded to double precision: only a whole one (the root of a
    // square, the logarithm of a power of ten) is taken as the value itself.
    if (result != std::trunc(result)) noteLostDigits();
    return BigNumber::fromDouble(result);
}

long detail::scaleIntoRange(BigNumber& x, int stepDigits) {
    if (x.isZero()) return 0;
    BigNumber high;
    high.magnitude = BigInteger::one;
    high.exponent = static_cast<std::int16_t>(stepDigits);
    BigNumber low = high;
    low.exponent = static_cast<std::int16_t>(-stepDigits);
    const std::int8_t sign = x.sign;
    x.sign = 1;
    long steps = 0;
    // Each step moves the exponent towards zero, so it never leaves its range.
    for (; x > high; ++steps)
        x.exponent = static_cast<std::int16_t>(x.exponent - stepDigits);
    for (; x < low; --steps)
        x.exponent = static_cast<std::int16_t>(x.exponent + stepDigits);
    x.sign = sign;
    return steps;
}

BigNumber detail::crossUnary(UnaryMath f, const BigNumber& x) {
    return fromDoubleResult(f(toDouble(x)));
}

namespace elementary {

namespace {

constexpr detail::UnaryMath log10Of = [](double v) { return std::log10(v); };
constexpr detail::UnaryMath logOf = [](double v) { return std::log(v); };
constexpr detail::UnaryMath sinOf = [](double v) { return std::sin(v); };
constexpr detail::UnaryMath cosOf = [](double v) { return std::cos(v); };
constexpr detail::UnaryMath tanOf = [](double v) { return std::tan(v); };
constexpr detail::UnaryMath sinhOf = [](double v) { return std::sinh(v); };
constexpr detail::UnaryMath coshOf = [](double v) { return std::cosh(v); };
constexpr detail::UnaryMath tanhOf = [](double v) { return std::tanh(v); };
constexpr detail::UnaryMath asinOf = [](double v) { return std::asin(v); };
constexpr detail::UnaryMath acosOf = [](double v) { return std::acos(v); };
constexpr detail::UnaryMath atanOf = [](double v) { return std::atan(v); };

// Arguments outside 10^-13 .. 10^13 are brought inside by whole powers of 10^13, and f(10^13)
// is added back once for every step: f(x) = f(x / 10^13k) + k f(10^13).
BigNumber splitLogarithm(detail::UnaryMath f, const BigNumber& x) {
    constexpr int kStepDigits = 13;
    BigNumber rest = x;
    const long steps = detail::scaleIntoRange(rest, kStepDigits);
    BigNumber result = detail::crossUnary(f, rest);
    if (steps != 0) {
        const BigNumber step = detail::crossUnary(f, BigNumber::fromLongDouble(10000000000000.0L));
        for (long i = 0; i < steps; ++i)
            result = result + step;
        for (long i = 0; i > steps; --i)
            result = result - step;
    }
    return result;
}

BigNumber radiansOf(const BigNumber& degrees) {
    return degrees * (getpi() / BigNumber::fromInt(180));
}

// The angle less its whole turns: x - n + (n mod 360) with n the integer part of |x|, so a
// negative angle moves further from zero by whole turns (-390 becomes -750).
BigNumber withoutWholeTurns(const BigNumber& degrees) {
    const BigInteger turns = BigNumber::wholeRemainder(degrees, BigInteger::fromU32(360));
    const BigNumber rest = BigNumber::fromBigInteger(turns);
    if (detail::mostDigits(degrees.magnitude) + degrees.exponent <= BigNumber::maxDigits()) {
        const BigInteger whole = BigInteger::fromBigNumber(degrees);
        return degrees - BigNumber::fromBigInteger(whole) + rest;
    }
    // A whole angle past 2^1024: x - n is 0 or -2n, the same turn as 0 or -(n mod 360).
    return degrees.sign < 0 ? BigNumber() - rest : rest;
}

// ---- whole angles with exact values --------------------------------------------------------
//
// At a whole number of degrees that is a multiple of 30 or 45 the sine, cosine or tangent
// may be 0, 1/2 or 1 exactly, while pi/180 in double precision is not: sin 180 would come out
// as 1.2e-16 and tan 90 as 1.6e16. These angles are answered exactly, and the tangent's poles
// are refused.

// The angle in whole degrees from 0 to 359, or -1 when it has a fraction. `turnless` is an
// angle whose whole turns are already taken off, so it lies within a few turns of zero.
int wholeDegrees(const BigNumber& turnless) {
    if (turnless.isZero()) return 0;
    if (turnless.exponent < 0) return -1;  // normalized: a fraction remains
    const long whole = std::lround(detail::toDouble(turnless));
    return static_cast<int>((whole % 360 + 360) % 360);
}

// Twice the sine of a whole angle from 0 to 359 where the sine is 0, +-1/2 or +-1.
std::optional<int> twiceExactSine(int angle) {
    switch (angle) {
        case 0:
        case 180:
            return 0;
        case 30:
        case 150:
            return 1;
        case 90:
            return 2;
        case 210:
        case 330:
            return -1;
        case 270:
            return -2;
        default:
            return std::nullopt;
    }
}

BigNumber halves(int count) {
    return BigNumber::fromInt(count) / BigNumber::fromInt(2);
}

std::optional<BigNumber> exactSine(int angle) {
    if (angle < 0) return std::nullopt;
    const std::optional<int> twice = twiceExactSine(angle);
    return twice ? std::optional(halves(*twice)) : std::nullopt;
}

std::optional<BigNumber> exactCosine(int angle) {
    return angle < 0 ? std::nullopt : exactSine((angle + 90) % 360);
}

std::optional<BigNumber> exactTangent(int angle) {
    if (angle < 0) return std::nullopt;
    switch (angle % 180) {
        case 0:
            return BigNumber();
        case 45:
            return BigNumber::fromInt(1);
        case 90:
            throw OutOfDomain("tangent of an odd multiple of 90 degrees");
        case 135:
            return BigNumber::fromInt(-1);
        default:
            return std::nullopt;
    }
}

using ExactAtWholeAngle = std::optional<BigNumber> (*)(int angle);

BigNumber periodicInDegrees(detail::UnaryMath f, ExactAtWholeAngle exact,
                            const BigNumber& degrees) {
    const BigNumber turnless = withoutWholeTurns(degrees);
    if (std::optional<BigNumber> value = exact(wholeDegrees(turnless))) return *value;
    return detail::crossUnary(f, radiansOf(turnless));
}

BigNumber hyperbolicInDegrees(detail::UnaryMath f, const BigNumber& degrees) {
    return detail::crossUnary(f, radiansOf(degrees));
}

}  // namespace

BigNumber log10(const BigNumber& x) {
    return splitLogarithm(log10Of, x);
}
BigNumber log(const BigNumber& x) {
    return splitLogarithm(logOf, x);
}
BigNumber logbn(const BigNumber& base, const BigNumber& x) {
    return log10(x) / log10(base);
}

BigNumber sin(const BigNumber& degrees) {
    return periodicInDegrees(sinOf, exactSine, degrees);
}
BigNumber cos(const BigNumber& degrees) {
    return periodicInDegrees(cosOf, exactCosine, degrees);
}
BigNumber tan(const BigNumber& degrees) {
    return periodicInDegrees(tanOf, exactTangent, degrees);
}
BigNumber sinh(const BigNumber& degrees) {
    return hyperbolicInDegrees(sinhOf, degrees);
}
BigNumber cosh(const BigNumber& degrees) {
    return hyperbolicInDegrees(coshOf, degrees);
}
BigNumber tanh(const BigNumber& degrees) {
    return hyperbolicInDegrees(tanhOf, degrees);
}

BigNumber sin_r(const BigNumber& radians) {
    return detail::crossUnary(sinOf, radians);
}
BigNumber cos_r(const BigNumber& radians) {
    return detail::crossUnary(cosOf, radians);
}
BigNumber tan_r(const BigNumber& radians) {
    return detail::crossUnary(tanOf, radians);
}
BigNumber sinh_r(const BigNumber& radians) {
    return detail::crossUnary(sinhOf, radians);
}
BigNumber cosh_r(const BigNumber& radians) {
    return detail::crossUnary(coshOf, radians);
}
BigNumber tanh_r(const BigNumber& radians) {
    return detail::crossUnary(tanhOf, radians);
}

BigNumber asin(const BigNumber& x) {
    return detail::crossUnary(asinOf, x);
}
BigNumber acos(const BigNumber& x) {
    return detail::crossUnary(acosOf, x);
}
BigNumber atan(const BigNumber& x) {
    return detail::crossUnary(atanOf, x);
}

}  // namespace elementary
}  // namespace numiko
