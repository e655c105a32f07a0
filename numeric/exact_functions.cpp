// The elementary functions computed exactly in decimal arithmetic, and pow, which crosses to
// double precision only for the fractional part of its exponent.
#include <cmath>
#include <limits>

#include "numeric/double_crossing.h"
#include "numeric/elementary_functions.h"
#include "numeric/lost_digits.h"
#include "numeric/out_of_domain.h"
#include "numeric/out_of_range.h"
#include "numeric/power_of_ten.h"

namespace numiko::elementary {

namespace {

// 150 digits after the point; the reader keeps 128 significant digits of each.
constexpr const char* kPiText =
    "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803"
    "4825342117067982148086513282306647093844609550582231725359408128";
constexpr const char* kEText =
    "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759457138"
    "2178525166427427466391932003059921817413596629043572900334295260";

const BigNumber& one() {
    static const BigNumber value = BigNumber::fromInt(1);
    return value;
}

bool isOne(const BigNumber& x) {
    return x == one();
}

// The decimal product, refused early where its leading digit would pass the top of the
// exponent range: that bounds the work for huge arguments. A product too small for the range
// becomes zero in the multiplication itself.
BigNumber checkedProduct(const BigNumber& a, const BigNumber& b) {
    constexpr long kLargest = std::numeric_limits<std::int16_t>::max();
    if (!a.isZero() && !b.isZero()) {
        const long lead = static_cast<long>(detail::mostDigits(a.magnitude)) + a.exponent +
                          detail::mostDigits(b.magnitude) + b.exponent;
        if (lead > kLargest) throw NumberOutOfRange();
    }
    return a * b;
}

// x^n for an integer n >= 0 by halving the exponent: x^n = (x^(n/2))^2 for an even n and
// x^(n-1) x x for an odd one. Walking the bits of n from the top makes the same products in
// the same order without recursion.
BigNumber integerPower(const BigNumber& x, const BigInteger& n) {
    const int bits = n.bitLength();
    if (bits == 0) return one();
    BigNumber result = x;
    for (int bit = bits - 2; bit >= 0; --bit) {
        result = checkedProduct(result, result);
        if (((n.limbs()[bit / 64] >> (bit % 64)) & 1) != 0) result = checkedProduct(result, x);
    }
    return result;
}

// x^f for 0 < f < 1 through double precision, the base brought within 10^-8 .. 10^8 by whole
// powers of 10^8: pow(x, f) = pow(x / 10^8k, f) x pow(10^8, f)^k, for k of either sign.
BigNumber fractionalPower(const BigNumber& x, const BigNumber& f) {
    constexpr int kStepDigits = 8;
    const double exponent = detail::toDouble(f);
    const auto cross = [exponent](const BigNumber& base) {
        return detail::fromDoubleResult(std::pow(detail::toDouble(base), exponent));
    };
    BigNumber base = x;
    const long steps = detail::scaleIntoRange(base, kStepDigits);
    BigNumber result = cross(base);
    if (steps != 0) {
        const BigNumber step = cross(BigNumber::fromLongDouble(100000000.0L));
        for (long i = 0; i < steps; ++i)
            result = result * step;
        for (long i = 0; i > steps; --i)
            result = result / step;
    }
    return result;
}

// A non-negative integer argument of the products, or OutOfDomain.
BigInteger countArgument(const BigNumber& v) {
    BigNumber n = v;
    BigNumber::normalize(n);
    if (n.isZero()) return BigInteger::zero;
    if (n.sign < 0) throw OutOfDomain("negative argument");
    if (n.exponent < 0) throw OutOfDomain("fractional argument");  // a last digit after the point
    return BigInteger::fromBigNumber(n);
}

// high x (high - 1) x ... x low for low <= high, multiplied from the low end up.
BigNumber consecutiveProduct(const BigInteger& high, const BigInteger& low) {
    BigNumber result = BigNumber::fromBigInteger(low);
    for (BigInteger k = low + BigInteger::one; !(high < k); ++k) {
        if (k.usedLimbs() == 1 && detail::mostDigits(k) + detail::mostDigits(result.magnitude) <=
                                      BigNumber::maxDigits() - 1) {
            // Both factors fit side by side, so the decimal product is the exact one.
            result.magnitude = BigInteger::multiplySmall(result.magnitude, k.limbs()[0]);
            BigNumber::normalize(result);
            continue;
        }
        result = checkedProduct(BigNumber::fromBigInteger(k), result);
    }
    return result;
}

}  // namespace

// Both constants are their first 128 digits: every use of one drops the rest.
BigNumber getpi() {
    static const BigNumber pi = BigNumber::parse(kPiText);
    detail::noteLostDigits();
    return pi;
}

BigNumber gete() {
    static const BigNumber e = BigNumber::parse(kEText);
    detail::noteLostDigits();
    return e;
}

BigNumber getppm(const BigNumber& x) {
    return x / 1000000;
}
BigNumber getpercent(const BigNumber& x) {
    return x / 100;
}
BigNumber minussqr(const BigNumber& x) {
    return one() / x;
}

BigNumber pow(const BigNumber& x, const BigNumber& y) {
    if (y.isZero() || isOne(x)) return one();
    if (x.isZero()) return BigNumber();
    if (isOne(y)) return x;
    BigNumber m = y;
    const bool reciprocal = y.sign < 0;
    m.sign = 1;
    const BigInteger n = BigInteger::fromBigNumber(m);
    const BigNumber fraction = m - BigNumber::fromBigInteger(n);
    BigNumber result;
    if (fraction.isZero()) {
        result = integerPower(x, n);
    } else if (n.isZero()) {
        result = fractionalPower(x, fraction);
    } else {
        // Both parts: the exact power of the integer part times the fractional power.
        result = integerPower(x, n) * fractionalPower(x, fraction);
    }
    return reciprocal ? one() / result : result;
}

BigNumber pow2(const BigNumber& x) {
    return pow(x, BigNumber::fromInt(2));
}
BigNumber pow3(const BigNumber& x) {
    return pow(x, BigNumber::fromInt(3));
}
BigNumber pow10(const BigNumber& x) {
    return pow(BigNumber::fromInt(10), x);
}
BigNumber powe(const BigNumber& x) {
    return pow(gete(), x);
}

BigNumber sqrt(const BigNumber& x) {
    if (x.isZero()) return BigNumber();
    if (x.sign < 0) throw OutOfDomain("square root of a negative number");
    // sqrt(m x 10^e) = sqrt(m x 10^(e - 2h)) x 10^h: with the even part of the exponent taken
    // out, the widened value below stays well inside the exponent range.
    BigNumber widened = x;
    BigNumber::normalize(widened);
    const int half = widened.exponent >= 0 ? widened.exponent / 2 : -((1 - widened.exponent) / 2);
    widened.exponent = static_cast<std::int16_t>(widened.exponent - 2 * half);
    // The integer root of the magnitude widened to 307 digits (with an even exponent) gives
    // about 154 digits; one Newton correction in decimal arithmetic finishes them.
    BigNumber::widen(widened);
    if (widened.exponent % 2 != 0) {
        widened.magnitude.divideSmallInPlace(10);
        widened.exponent = static_cast<std::int16_t>(widened.exponent + 1);
    }
    BigNumber root;
    root.magnitude = BigInteger::isqrt(widened.magnitude);
    root.exponent = static_cast<std::int16_t>(widened.exponent / 2);
    BigNumber correction = (widened - root * root) / root;
    correction.magnitude = BigInteger::shiftRight(correction.magnitude, 1);
    BigNumber result = root + correction;
    detail::placeExponent(result, static_cast<long long>(result.exponent) + half);
    return result;
}

BigNumber fact(const BigNumber& n) {
    const BigInteger count = countArgument(n);
    if (count.isZero()) return one();
    return consecutiveProduct(count, BigInteger::one);
}

BigNumber npr(const BigNumber& n, const BigNumber& r) {
    const BigInteger chosen = countArgument(r);
    BigInteger total;
    try {
        total = countArgument(n);
    } catch (const NumberOutOfRange&) {
        // A whole n past 2^1024: n (n - 1) ... in decimal arithmetic, which refuses the
        // product once it leaves the exponent range.
        BigNumber result = one();
        BigNumber factor = n;
        for (BigInteger k; k < chosen; ++k, --factor)
            result = checkedProduct(result, factor);
        return result;
    }
    if (chosen.isZero()) return one();
    if (total < chosen) return BigNumber();
    return consecutiveProduct(total, total - chosen + BigInteger::one);
}

BigNumber ncr(const BigNumber& n, const BigNumber& r) {
    const BigInteger chosen = countArgument(r);
    const BigNumber permutations = npr(n, r);
    if (chosen.isZero() || permutations.isZero()) return permutations;
    if (chosen == BigInteger::one) return permutations / r;
    return permutations / consecutiveProduct(chosen, BigInteger::one);
}

}  // namespace numiko::elementary
