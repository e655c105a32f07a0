#include "shell/result_text.h"

#include "numeric/big_number.h"

namespace numiko {

std::string calculatorResultText(std::string_view numberText, int fractionDigits) {
    std::string text(numberText);
    if (!text.empty() && text.back() == '.') text.pop_back();
    const std::size_t point = text.find('.');
    if (fractionDigits >= 0 && point != std::string::npos &&
        text.size() - point - 1 > static_cast<std::size_t>(fractionDigits))
        text.resize(point + 1 + static_cast<std::size_t>(fractionDigits));
    return text;
}

std::string calculatorResultText(const BigNumber& value, int radix, int digitsToShow) {
    return calculatorResultText(BigNumber::format(value, radix, digitsToShow), digitsToShow);
}

}  // namespace numiko
