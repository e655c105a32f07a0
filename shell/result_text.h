// How a calculator shows a result.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

class BigNumber;

// The written number without its trailing "." and with at most fractionDigits digits after
// the point, cut rather than rounded (-1 keeps them all): "12." -> "12", and with 4 digits
// "3.33333" -> "3.3333".
std::string calculatorResultText(std::string_view numberText, int fractionDigits);

// Whether the text is a result as calculatorResultText writes one in the radix (hexadecimal
// digits in capitals): a sign, digits and at most one point, within the expression's length
// limit. A value kept from an earlier run is checked with it before it is used.
bool isResultText(std::string_view text, int radix);

// The value written in the radix with at most digitsToShow fraction digits (-1: all), the
// same rule applied.
std::string calculatorResultText(const BigNumber& value, int radix, int digitsToShow);

}  // namespace numiko
