// Cached powers of ten and exact scaling of magnitudes by them.
#pragma once

#include "numeric/big_integer.h"

namespace numiko::detail {

constexpr int kLargestCachedPower = 308;  // 10^308 is the largest power of ten in 1024 bits

// 10^n for 0 <= n <= 308.
const BigInteger& cachedPowerOfTen(int n);
// x * 10^n modulo 2^1024 (n >= 0).
BigInteger scaleUp(const BigInteger& x, int n);
// x / 10^n, truncating (n >= 0); zero once 10^n exceeds every 1024-bit value.
BigInteger scaleDown(const BigInteger& x, int n);

}  // namespace numiko::detail
