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

}  // namespace detail

inline int BigNumber::compare(const BigNumber& a, const BigNumber& b) {
    if (a.sign != b.sign) {
        if (a.isZero() && b.isZero()) return 0;  // a zero has no sign
        return a.sign > 0 ? 1 : -1;
    }
    // When both operands fit 307 digits side by side, the alignment would keep every digit
    // and can only confirm the order of their leading digits; decide that from the bit
    // lengths where possible.
    const int bitsA = a.magnitude.bitLength();
    const int bitsB = b.magnitude.bitLength();
    if (bitsA == 0 || bitsB == 0) return detail::compareAligned(a, b);
    const detail::DigitRange rangeA = detail::kDigitRanges[bitsA];
    const detail::DigitRange rangeB = detail::kDigitRanges[bitsB];
    const int topA = rangeA.most + a.exponent;
    const int topB = rangeB.most + b.exponent;
    const int span = std::max(topA, topB) - std::min<int>(a.exponent, b.exponent);
    if (span > detail::kMaxDigits - 1) return detail::compareAligned(a, b);
    int order;
    if (rangeA.least + a.exponent > topB) {
        order = 1;
    } else if (rangeB.least + b.exponent > topA) {
        order = -1;
    } else {
        const int leadA = digitCount(a.magnitude) + a.exponent;
        const int leadB = digitCount(b.magnitude) + b.exponent;
        if (leadA == leadB) return detail::compareAligned(a, b);
        order = leadA > leadB ? 1 : -1;
    }
    return a.sign < 0 ? -order : order;
}

}  // namespace numiko
