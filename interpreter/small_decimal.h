// Floats that are small whole numbers, the commonest values of scripts and calculators: a
// float keeps such a number as a plain int64 (ScriptValue::ofWholeFloat), and the float
// arithmetic computes with them directly (wholeFloatOp). Both give exactly what the decimal
// arithmetic gives.
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/big_number.h"

namespace numiko {

// The bound on the magnitude of a small whole number: the sum or difference of two stays
// inside 64 bits.
inline constexpr std::int64_t kSmallWholeLimit = std::int64_t{1} << 62;
// The bound on each factor of a small product, which then stays below kSmallWholeLimit.
inline constexpr std::int64_t kSmallFactorLimit = std::int64_t{1} << 31;

// The value of x when it is a whole number below kSmallWholeLimit in magnitude (and not a
// negative zero).
std::optional<std::int64_t> smallWhole(const BigNumber& x);
// The value of x when floatFromInt64 of it gives x back field for field (x is a normalized
// small whole number, not a negative zero).
std::optional<std::int64_t> compactWhole(const BigNumber& x);
// The normalized BigNumber of a whole number.
BigNumber floatFromInt64(std::int64_t v);
// x / y for whole numbers (y not zero) exactly as the decimal division gives it. A quotient
// that ends, as every one whose divisor in lowest terms holds only the factors 2 and 5 does,
// is built from those factors; only the others take the long division.
BigNumber wholeQuotient(std::int64_t x, std::int64_t y);

}  // namespace numiko
