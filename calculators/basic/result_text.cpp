/*
 * Trims a decimal result for display by dropping a trailing point and cutting the fraction to four
 * digits.
 */
#include "calculators/basic/result_text.h"

namespace numiko {

std::string calculatorResultText(std::string_view decimalText) {
    constexpr std::size_t kFractionDigits = 4;
    std::string text(decimalText);
    if (!text.empty() && text.back() == '.') text.pop_back();
    const std::size_t point = text.find('.');
    // For "3.33333": point is 1, size is 7, and 5 fraction digits exceed 4, so the text is resized
    // to 6 characters, "3.3333".
    if (point != std::string::npos && text.size() - point - 1 > kFractionDigits)
        text.resize(point + 1 + kFractionDigits);
    return text;
}

}  // namespace numiko
