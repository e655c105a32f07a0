// Drives a financial page as the keypad does: focus a field, then key in its digits.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/financial_page.h"
#include "calculators/financial/installment_page.h"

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

// A deposit or installment page with its choices made and its inputs keyed in; the edit of
// the unknown is left alone, and a null tax leaves "적용" unchecked.
struct InterestEntry {
    bool installment = false;
    int method = 0;
    Unknown unknown = Unknown::Maturity;
    bool years = false;
    const char* rate = "";
    const char* tax = nullptr;
    const char* period = "";
    const char* amount = "";
    const char* maturity = "";
};

inline std::unique_ptr<InterestPage> filledInterestPage(const InterestEntry& entry) {
    std::unique_ptr<InterestPage> page;
    if (entry.installment)
        page = std::make_unique<InstallmentPage>();
    else
        page = std::make_unique<DepositPage>();
    const InterestPage::Layout& ids = page->layout();
    page->setMethod(entry.method);
    page->setPeriodInYears(entry.years);
    page->selectUnknown(entry.unknown);
    keyIn(*page, ids.rate, entry.rate);
    if (entry.tax != nullptr) {
        page->setTaxApplied(true);
        keyIn(*page, ids.tax, entry.tax);
    }
    if (entry.unknown != Unknown::Period) keyIn(*page, ids.period, entry.period);
    if (entry.unknown != Unknown::Amount) keyIn(*page, ids.amount, entry.amount);
    if (entry.unknown != Unknown::Maturity) keyIn(*page, ids.maturity, entry.maturity);
    return page;
}

}  // namespace numiko
