// The four operations and the comparisons of BigNumber. Operands are copied, brought to a
// common scale that fits 1024 bits, and combined exactly; what does not fit is truncated.
#include <algorithm>
#include <utility>

#include "numeric/big_number.h"
#include "numeric/division_by_zero.h"
#include "numeric/lost_digits.h"
#include "numeric/power_of_ten.h"

namespace numiko {

using detail::scaleDown;
using detail::scaleUp;

namespace {

// Brings both operands to one exponent: the one with the higher exponent is widened first,
// exactly, as far as 307 digits allow; only what still differs costs low-order digits of
// the other.
void alignExponents(BigNumber& a, BigNumber& b) {
    BigNumber::normalize(a);
    BigNumber::normalize(b);
    if (a.exponent == b.exponent) return;
    BigNumber& high = a.exponent > b.exponent ? a : b;
    BigNumber& low = a.exponent > b.exponent ? b : a;
    int diff = high.exponent - low.exponent;
    const int digits = BigNumber::digitCount(high.magnitude);
    if (digits == 0) {
        high.exponent = low.exponent;
        return;
    }
    const int up = std::min(diff, detail::kMaxDigits - digits - 1);
    if (up > 0) {
        high.magnitude = scaleUp(high.magnitude, up);
        // Never below low.exponent, so it stays in range.
        high.exponent = static_cast<std::int16_t>(high.exponent - up);
        diff -= up;
    }
    if (diff != 0) {
        detail::noteLostDigits();  // normalised, so its last digit is not a zero
        low.magnitude = scaleDown(low.magnitude, diff);
        low.exponent = high.exponent;
    }
}

// The sum of two magnitudes that carried out of 1024 bits, a digit shorter: (2^1024 + low)
// / 10 as ((2^1024 + low) / 2) / 5, each step exact or truncating.
BigInteger carriedSumByTen(const BigInteger& low) {
    const BigInteger half = BigInteger::shiftRight(low, 1) +
                            BigInteger::shiftLeft(BigInteger::one, BigInteger::kBits - 1);
    return BigInteger::divide(half, BigInteger::fromU32(5));
}

// Signed sum or difference of two aligned operands, sign and magnitude apart: a magnitude
// may use all 1024 bits (a whole number read from radix 2, 8 or 16 text), so none of them
// can stand for a sign.
BigNumber addSigned(BigNumber a, BigNumber b, bool subtract) {
    alignExponents(a, b);
    const std::int8_t bSign = subtract ? static_cast<std::int8_t>(-b.sign) : b.sign;
    BigNumber r;
    long long exponent = a.exponent;
    // Each magnitude is built in place: a 1024-bit copy costs as much as the sum.
    if (a.sign == bSign) {
        r.magnitude = a.magnitude;
        r.magnitude += b.magnitude;
        r.sign = a.sign;
        if (r.magnitude < a.magnitude) {
            r.magnitude = carriedSumByTen(r.magnitude);
            ++exponent;
        }
    } else if (a.magnitude >= b.magnitude) {
        r.magnitude = a.magnitude;
        r.magnitude -= b.magnitude;
        r.sign = a.sign;
    } else {
        r.magnitude = b.magnitude;
        r.magnitude -= a.magnitude;
        r.sign = bSign;
    }
    detail::placeExponent(r, exponent);
    BigNumber::normalize(r);
    return r;
}

// Cuts the factors so that their digits add up to at most 307 (308 when the excess is odd):
// first the longer one down towards the shorter, then both by half of what is left. Returns
// the digits cut, which the product's exponent takes back.
int fitForProduct(BigNumber& a, BigNumber& b) {
    BigNumber::normalize(a);
    BigNumber::normalize(b);
    const int limit = detail::kMaxDigits - 1;
    if (detail::mostDigits(a.magnitude) + detail::mostDigits(b.magnitude) <= limit) return 0;
    int dA = BigNumber::digitCount(a.magnitude);
    int dB = BigNumber::digitCount(b.magnitude);
    BigNumber* shorter = &a;
    BigNumber* longer = &b;
    if (dA > dB) {
        std::swap(shorter, longer);
        std::swap(dA, dB);
    }
    int total = dA + dB;
    if (total <= limit) return 0;
    const int cut = std::min(total - limit, dB - dA);
    int removed = 0;
    if (cut != 0) {
        detail::noteLostDigits();  // both normalised: every cut drops a non-zero digit
        longer->magnitude = scaleDown(longer->magnitude, cut);
        removed += cut;
        total -= cut;
    }
    if (total > limit) {
        const int half = std::max(1, (total - limit) / 2);
        detail::noteLostDigits();
        for (BigNumber* factor : {shorter, longer}) {
            factor->magnitude = scaleDown(factor->magnitude, half);
        }
        removed += 2 * half;
    }
    return removed;
}

}  // namespace

BigNumber BigNumber::add(const BigNumber& a, const BigNumber& b) {
    return addSigned(a, b, false);
}

BigNumber BigNumber::subtract(const BigNumber& a, const BigNumber& b) {
    return addSigned(a, b, true);
}

BigNumber BigNumber::multiply(const BigNumber& a, const BigNumber& b) {
    BigNumber x = a;
    BigNumber y = b;
    const int cut = fitForProduct(x, y);
    BigNumber r;
    r.magnitude = BigInteger::multiply(x.magnitude, y.magnitude);
    r.sign = static_cast<std::int8_t>(x.sign * y.sign);
    detail::placeExponent(r, static_cast<long long>(x.exponent) + y.exponent + cut);
    normalize(r);
    return r;
}

BigNumber BigNumber::divide(const BigNumber& a, const BigNumber& b) {
    BigNumber dividend = a;
    // The widened dividend may reach below the exponent range; only the quotient must fit.
    const int grow = detail::widenMagnitude(dividend.magnitude);
    BigNumber divisor = b;
    limitDigits(divisor);
    if (divisor.magnitude.isZero()) throw DivisionByZero();
    // The quotient takes the dividend's place; a divisor of one limb divides it in place.
    BigNumber r = dividend;
    bool exact = false;
    if (divisor.magnitude.usedLimbs() == 1) {
        exact = r.magnitude.divideSmallInPlace(divisor.magnitude.limbs()[0]) == 0;
    } else {
        BigInteger remainder;
        r.magnitude = BigInteger::divide(dividend.magnitude, divisor.magnitude, &remainder);
        exact = remainder.isZero();
    }
    if (!exact) detail::noteLostDigits();
    r.sign = static_cast<std::int8_t>(dividend.sign * divisor.sign);
    detail::placeExponent(r, static_cast<long long>(dividend.exponent) - grow - divisor.exponent);
    normalize(r);
    return r;
}

bool BigNumber::equal(const BigNumber& a, const BigNumber& b) {
    BigNumber x = a;
    BigNumber y = b;
    normalize(x);
    normalize(y);
    if (x.isZero() || y.isZero()) return x.isZero() && y.isZero();
    return x.sign == y.sign && x.exponent == y.exponent && x.magnitude == y.magnitude;
}

int detail::compareAligned(const BigNumber& x, const BigNumber& y) {
    BigNumber a = x;
    BigNumber b = y;
    alignExponents(a, b);
    int order;
    if (a.exponent != b.exponent) {
        order = a.exponent > b.exponent ? 1 : -1;
    } else {
        const auto c = a.magnitude <=> b.magnitude;
        order = c < 0 ? -1 : c > 0 ? 1 : 0;
        if (a.sign < 0) order = -order;
    }
    return order;
}

int detail::compareByDigits(const BigNumber& a, const BigNumber& b) {
    if (a.sign != b.sign) {
        if (a.isZero() && b.isZero()) return 0;  // a zero has no sign
        return a.sign > 0 ? 1 : -1;
    }
    if (!a.isZero() && !b.isZero()) {
        const int leadA = BigNumber::digitCount(a.magnitude) + a.exponent;
        const int leadB = BigNumber::digitCount(b.magnitude) + b.exponent;
        if (leadA != leadB) return (leadA > leadB) == (a.sign > 0) ? 1 : -1;
    }
    return compareAligned(a, b);
}

}  // namespace numiko
