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
    for (Id id : {Id::Amount, Id::Rate, Id::FirstPrice, Id::SecondPrice})
        fields_.emplace(id, TextField({.maxLength = kMaxFieldLength}));
    for (const CurrencyRow& row : currencyTable())
        currencies_.emplace_back(row.label);
    setRateFromTable();
}

TextField* CurrencyPage::findField(int id) {
    const auto found = fields_.find(static_cast<Id>(id));
    return found == fields_.end() ? nullptr : &found->second;
}

void CurrencyPage::fieldChanged(int id) {
    if (id == static_cast<int>(Id::Rate)) rateTyped_ = true;
    if (id == static_cast<int>(Id::FirstPrice) || id == static_cast<int>(Id::SecondPrice))
        updateRateFromPrices();
}

void CurrencyPage::ClearField() {
    const std::optional<CurrencyControl> current = currentField();
    if (!current) return;
    fields_[*current].clear();
    if (*current == Id::Rate) rateTyped_ = true;  // an empty rate applies no rate
}

std::optional<CurrencyControl> CurrencyPage::currentField() const {
    const int id = KeypadPage::currentField();
    if (id == kNoField) return std::nullopt;
    return static_cast<CurrencyControl>(id);
}

void CurrencyPage::Calculate() {
    if (!currentField()) return;  // like every key, "=" waits until a field had the focus
    const double rate = rateTyped_ ? readDouble(text(Id::Rate)) : pricesRatio();
    texts_[Id::Converted] = sixDigitText(readDouble(text(Id::Amount)) * rate);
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
    if (const TextField* field = textField(static_cast<int>(control))) return field->text();
    const auto found = texts_.find(control);
    return found == texts_.end() ? kNone : found->second;
}

void CurrencyPage::setRateFromTable() {
    const double first = priceOf(first_);
    const double second = priceOf(second_);
    // The rate follows the prices as shown, as if the user had keyed them in.
    fields_[Id::FirstPrice].setText(sixDigitText(first));
    fields_[Id::SecondPrice].setText(sixDigitText(second));
    updateRateFromPrices();
}

double CurrencyPage::pricesRatio() const {
    const double first = readDouble(text(Id::FirstPrice));
    const double second = readDouble(text(Id::SecondPrice));
    // An empty or zero price leaves no rate to apply rather than dividing by it.
    return first != 0 && second != 0 ? first / second : 0.0;
}

void CurrencyPage::updateRateFromPrices() {
    fields_[Id::Rate].setText(sixDigitText(pricesRatio()));
    rateTyped_ = false;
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
