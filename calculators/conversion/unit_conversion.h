// Conversion of a value between two units of one kind, in exact decimal arithmetic.
#pragma once

#include <string_view>

#include "numeric/big_number.h"

namespace numiko {

// value x factor(to) / factor(from). The ratio is a double, brought in through its text with
// 20 fraction digits and multiplied exactly, so a ratio a double holds exactly (1 km to m is
// 1000) gives an exact result. An unknown kind or unit, or a zero value, gives 0.
BigNumber convertUnits(const BigNumber& value, std::string_view kind, std::string_view fromUnit,
                       std::string_view toUnit);

}  // namespace numiko
