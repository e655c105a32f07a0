#include "calculators/conversion/currency_page.h"

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/currency_table.h"
#include "calculators/conversion/double_text.h"
#include "calculators/conversion/keypad_field.h"

namespace numiko {

namespace {

using Id = CurrencyControl;

bool takesKeys(CurrencyControl control) {
    return control == Id::Amount || control == Id::Rate || control == Id::FirstPrice ||
           control == Id::SecondPrice;
}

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
    texts_[Id::Converted] = sixDigitText(readDouble(text(Id::Amount)) * readDouble(text(Id::Rate)));
}

void CurrencyPage::focusField(CurrencyControl control) {
    if (takesKeys(control)) current_ = control;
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
    const auto found = texts_.find(control);
    return found == texts_.end() ? kNone : found->second;
}

std::string* CurrencyPage::field(std::optional<CurrencyControl> control) {
    if (!control || !takesKeys(*control)) return nullptr;
    return &texts_[*control];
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
    const double first = readDouble(text(Id::FirstPrice));
    const double second = readDouble(text(Id::SecondPrice));
    // An empty or zero price leaves no rate to apply rather than dividing by it.
    texts_[Id::Rate] = sixDigitText(first != 0 && second != 0 ? first / second : 0.0);
    writeLabels();
}

void CurrencyPage::writeLabels() {
    const std::string& first = currencies_[static_cast<std::size_t>(first_)];
    const std::string& second = currencies_[static_cast<std::size_t>(second_)];
    const std::string suffix(conversion_texts::kPriceSuffix);
    texts_[Id::PairLabel] = first + "/" + second;
    texts_[Id::FirstPriceLabel] = first + suffix;
    texts_[Id::SecondPriceLabel] = second + suffix;
}

}  // namespace numiko
