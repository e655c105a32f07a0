// Drives a financial page as the keypad does: focus a field, then key in its digits.
#pragma once

#include <string>
#include <string_view>

#include "calculators/financial/financial_page.h"

namespace numiko {

template <typename Id>
void keyIn(FinancialPage& page, Id field, std::string_view digits) {
    page.focusField(static_cast<int>(field));
    page.ClearField();
    for (char c : digits)
        page.InsertKeyText(std::string(1, c));
}

template <typename Id>
const std::string& shown(const FinancialPage& page, Id field) {
    return page.fieldText(static_cast<int>(field));
}

}  // namespace numiko
