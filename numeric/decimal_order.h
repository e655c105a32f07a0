// The ordering of BigNumber values, inline because comparisons sit in every loop of the
// interpreter and the calculators.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "numeric/big_number.h"
#include "numeric/power_of_ten.h"

namespace numiko {

namespace detail {

// The bit lengths of two magnitudes, scanning their empty upper limbs together: compared
// values are mostly of similar size, so one pass serves both.
inline void bitLengths(const BigInteger& a, const BigInteger& b, int& bitsA, int& bitsB) {
    const auto& x = a.limbs();
    const auto& y = b.limbs();
    int n = BigInteger::kLimbs;
    while (n >= 4 && ((x[n - 1] | x[n - 2] | x[n - 3] | x[n - 4]) |
                      (y[n - 1] | y[n - 2] | y[n - 3] | y[n - 4])) == 0) {
        n -= 4;
    }
    while (n > 0 && (x[n - 1] | y[n - 1]) == 0)
        --n;
    if (n == 0) {
        bitsA = bitsB = 0;
        return;
    }
    bitsA = x[n - 1] != 0 ? 64 * (n - 1) + std::bit_width(x[n - 1]) : a.bitLength();
    bitsB = y[n - 1] != 0 ? 64 * (n - 1) + std::bit_width(y[n - 1]) : b.bitLength();
}

// The full comparison: aligns copies of both operands (truncating the one with the lower
// exponent where 307 digits do not hold both) and compares the magnitudes.
int compareAligned(const BigNumber& a, const BigNumber& b);

}  // namespace detail

inline int BigNumber::compare(const BigNumber& a, const BigNumber& b) {
    if (a.sign != b.sign) return a.sign > 0 ? 1 : -1;
    // When both operands fit 307 digits side by side, the alignment would keep every digit
    // and can only confirm the order of their leading digits; decide that from the bit
    // lengths where possible.
    int bitsA;
    int bitsB;
    detail::bitLengths(a.magnitude, b.magnitude, bitsA, bitsB);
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
