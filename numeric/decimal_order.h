// The ordering of BigNumber values, inline because comparisons sit in every loop of the
// interpreter and the calculators.
#pragma once

#include <algorithm>

#include "numeric/big_number.h"
#include "numeric/power_of_ten.h"

namespace numiko {

namespace detail {

// The full comparison: aligns copies of both operands (truncating the one with the lower
// exponent where 307 digits do not hold both) and compares the magnitudes.
int compareAligned(const BigNumber& a, const BigNumber& b);
// The order where the bit lengths do not give it: signs and zeros, then the exact places of
// the leading digits, then the aligned copies.
int compareByDigits(const BigNumber& a, const BigNumber& b);

// The bit length of a magnitude that is not zero, whose top used limb therefore is not zero.
inline int bitLengthOfNonZero(const BigInteger& v) {
    const int n = v.usedLimbs();
    return 64 * n - __builtin_clzll(v.limbs()[n - 1]);
}

}  // namespace detail

inline int BigNumber::compare(const BigNumber& a, const BigNumber& b) {
    // Of two non-zero operands of one sign, the one whose leading digit stands higher is the
    // larger, and the aligned copies agree: the higher one keeps every digit, or a truncated
    // copy still has its leading digit above the other. The bit lengths bound those places;
    // where the bounds do not overlap they decide.
    if (a.sign == b.sign && !a.isZero() && !b.isZero()) {
        const detail::DigitRange rangeA =
            detail::kDigitRanges[detail::bitLengthOfNonZero(a.magnitude)];
        const detail::DigitRange rangeB =
            detail::kDigitRanges[detail::bitLengthOfNonZero(b.magnitude)];
        if (rangeA.least + a.exponent > rangeB.most + b.exponent) return a.sign;
        if (rangeB.least + b.exponent > rangeA.most + a.exponent) return -a.sign;
    }
    return detail::compareByDigits(a, b);
}

}  // namespace numiko
