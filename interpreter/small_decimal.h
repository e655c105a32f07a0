// A shortcut for the commonest float arithmetic of scripts and calculators: whole numbers
// well inside 64 bits. It gives exactly what the decimal arithmetic gives (the sum,
// difference or product, normalized) and declines everything else.
#pragma once

#include <cstdint>
#include <optional>

#include "interpreter/script_value.h"

namespace numiko {

enum class BinaryOp;

// The value of x when it is a whole number below 2^62 in magnitude (and not a negative zero).
std::optional<std::int64_t> smallWhole(const BigNumber& x);
// The value of x when floatFromInt64 of it gives x back field for field (x is a normalized
// whole number below 2^62 in magnitude, not a negative zero).
std::optional<std::int64_t> compactWhole(const BigNumber& x);
// The normalized BigNumber of a whole number.
BigNumber floatFromInt64(std::int64_t v);
// +, -, * and the comparisons of two small whole numbers; nullopt for anything else.
std::optional<ScriptValue> smallDecimalOp(BinaryOp op, const BigNumber& a, const BigNumber& b);

}  // namespace numiko
