// Conversion of a value between two units of one kind, in exact decimal arithmetic.
#pragma once

#include <string_view>

#include "numeric/big_number.h"

namespace numiko {

// value x factor(to) / factor(from), in exact decimal arithmetic: a conversion that is exact
// by the units' definitions (1 in = 2.54 cm, a mile there and back) gives the exact value; one
// whose quotient never ends is cut after 20 fraction digits. An unknown kind or unit, or a
// zero value, gives 0.
BigNumber convertUnits(const BigNumber& value, std::string_view kind, std::string_view fromUnit,
                       std::string_view toUnit);

}  // namespace numiko
