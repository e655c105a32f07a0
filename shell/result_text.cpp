/*
 * Turns number text into display text by dropping a trailing point and cutting extra fraction
 * digits, and checks stored text against that same shape before it is reused.
 */
#include "shell/result_text.h"

#include "numeric/big_number.h"
#include "shell/caret_editor.h"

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

bool isResultText(std::string_view text, int radix) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // The length limit is checked after the sign is removed.
    if (text.empty() || text.size() >= CaretEditor::kMaxLength) return false;
    bool point = false;
    bool digit = false;
    for (char c : text) {
        // Lowercase letters map to -1 and are refused, as are digits at or above the radix.
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (c == '.' && !point) {
            point = true;
        } else if (value >= 0 && value < radix) {
            digit = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed, so "." or "-." alone is refused.
    return digit;
}

std::string calculatorResultText(const BigNumber& value, int radix, int digitsToShow) {
    return calculatorResultText(BigNumber::format(value, radix, digitsToShow), digitsToShow);
}

}  // namespace numiko
