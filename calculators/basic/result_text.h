#pragma once

#include <string>
#include <string_view>

namespace numiko {

// How the calculator shows a result: no trailing ".", at most four fraction digits, cut
// rather than rounded ("12." -> "12", "3.33333" -> "3.3333").
std::string calculatorResultText(std::string_view decimalText);

}  // namespace numiko
