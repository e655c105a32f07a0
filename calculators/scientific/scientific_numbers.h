// The number work of the scientific calculator outside the evaluation: the number the code
// string ends with, how a number is written back into it, the rounding correction and the
// degree/radian conversion.
#pragma once

#include <string>
#include <string_view>

#include "numeric/big_number.h"

namespace numiko {

// The run of radix digits and "." at the end of the code string ("" when it ends otherwise).
std::u32string_view trailingNumber(std::u32string_view codes, int radix);

// The value as codes for the code string: written in the radix with at most digitsToShow
// fraction digits (-1: all), no trailing point, hexadecimal digits in capitals as the keys
// insert them.
std::u32string numberCodes(const BigNumber& value, int radix, int digitsToShow);

// "A": a result a hair below a whole number (0.99999999999999999999) becomes that number;
// any other value stays. Works on the magnitude, so the sign is kept.
BigNumber correctRounding(const BigNumber& value);

// "R" turned on: an angle in degrees (its whole degrees taken modulo 360) in radians.
BigNumber degreesToRadians(const BigNumber& degrees);
// "R" turned off: an angle in radians in degrees.
BigNumber radiansToDegrees(const BigNumber& radians);

}  // namespace numiko
