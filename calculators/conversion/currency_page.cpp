#include "calculators/conversion/currency_page.h"

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/currency_table.h"
#include "calculators/conversion/double_text.h"
#include "calculators/conversion/keypad_field.h"

namespace numiko {

namespace {

using Id = CurrencyControl;

double priceOf(int index) {
    return currencyTable()[static_cast<std::size_t>(index)].won;
}

}  // namespace

CurrencyPage::CurrencyPage() {
    for (const CurrencyRow& row : currencyTable())
        currencies_.emplace_back(row.label);
    setRateFromTable();
}

void CurrencyPage::InsertKeyText(std::string_view text) {
    std::string* target = field(current_);
    if (target == nullptr || !fitsField(*target + std::string(text))) return;
    *target += text;
    if (onPrice()) updateRateFromPrices();
}

void CurrencyPage::DeleteLastChar() {
    std::string* target = field(current_);
    if (target == nullptr) return;
    dropLastChar(*target);
    if (onPrice()) updateRateFromPrices();
}

void CurrencyPage::ClearField() {
    if (std::string* target = field(current_)) target->clear();
}

void CurrencyPage::Calculate() {
    if (!current_) return;  // like every key, "=" waits until a field had the focus
    converted_ = sixDigitText(readDouble(amount_) * readDouble(rate_));
}

void CurrencyPage::focusField(CurrencyControl control) {
    if (control == Id::Amount || control == Id::Rate || control == Id::FirstPrice ||
        control == Id::SecondPrice)
        current_ = control;
}

void CurrencyPage::selectFirst(int index) {
    if (!isCurrency(index)) return;
    first_ = index;
    setRateFromTable();
}

void CurrencyPage::selectSecond(int index) {
    if (!isCurrency(index)) return;
    second_ = index;
    setRateFromTable();
}

const std::string& CurrencyPage::text(CurrencyControl control) const {
    static const std::string kNone;
    switch (control) {
        case Id::Amount:
            return amount_;
        case Id::Converted:
            return converted_;
        case Id::Rate:
            return rate_;
        case Id::FirstPrice:
            return firstPrice_;
        case Id::SecondPrice:
            return secondPrice_;
        case Id::PairLabel:
            return pairLabel_;
        case Id::FirstPriceLabel:
            return firstPriceLabel_;
        case Id::SecondPriceLabel:
            return secondPriceLabel_;
        default:
            return kNone;
    }
}

std::string* CurrencyPage::field(std::optional<CurrencyControl> control) {
    if (!control) return nullptr;
    switch (*control) {
        case Id::Amount:
            return &amount_;
        case Id::Rate:
            return &rate_;
        case Id::FirstPrice:
            return &firstPrice_;
        case Id::SecondPrice:
            return &secondPrice_;
        default:
            return nullptr;
    }
}

bool CurrencyPage::onPrice() const {
    return current_ == Id::FirstPrice || current_ == Id::SecondPrice;
}

void CurrencyPage::setRateFromTable() {
    // The fields are written through the keypad operations, as a user would key them in:
    // each price written updates the rate from the prices on screen at that moment, so the
    // rate shown in the end is the one the two new prices give.
    const std::optional<CurrencyControl> kept = current_;
    const double first = priceOf(first_);
    const double second = priceOf(second_);
    for (const auto& [control, value] :
         {std::pair{Id::Rate, first / second}, std::pair{Id::FirstPrice, first},
          std::pair{Id::SecondPrice, second}}) {
        current_ = control;
        ClearField();
        InsertKeyText(sixDigitText(value));
    }
    current_ = kept;
    writeLabels();
}

void CurrencyPage::updateRateFromPrices() {
    const double first = readDouble(firstPrice_);
    const double second = readDouble(secondPrice_);
    // An empty or zero price leaves no rate to apply rather than dividing by it.
    rate_ = sixDigitText(first != 0 && second != 0 ? first / second : 0.0);
    writeLabels();
}

void CurrencyPage::writeLabels() {
    const std::string_view first = currencies_[static_cast<std::size_t>(first_)];
    const std::string_view second = currencies_[static_cast<std::size_t>(second_)];
    pairLabel_ = std::string(first) + "/" + std::string(second);
    firstPriceLabel_ = std::string(first) + std::string(conversion_texts::kPriceSuffix);
    secondPriceLabel_ = std::string(second) + std::string(conversion_texts::kPriceSuffix);
}

}  // namespace numiko
