#include "calculators/conversion/currency_page.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/currency_table.h"
#include "calculators/conversion/double_text.h"
#include "calculators/conversion/keypad_field.h"

namespace numiko {

namespace {

using Id = CurrencyControl;

bool isPrice(double won) {
    return std::isfinite(won) && won > 0;
}

std::vector<CurrencyPage::Price> builtInPrices() {
    std::vector<CurrencyPage::Price> prices;
    for (const CurrencyRow& row : currencyTable())
        prices.push_back({row.won, {}});
    return prices;
}

}  // namespace

CurrencyPage::CurrencyPage(Settings* kept, Today today)
    : kept_(kept), today_(std::move(today)), prices_(builtInPrices()) {
    for (Id id : {Id::Amount, Id::Rate, Id::FirstPrice, Id::SecondPrice})
        fields_.emplace(id, TextField({.maxLength = kMaxFieldLength}));
    for (const CurrencyRow& row : currencyTable())
        currencies_.emplace_back(row.label);
    restorePrices();
    setRateFromPrices();
}

TextField* CurrencyPage::findField(int id) {
    const auto found = fields_.find(static_cast<Id>(id));
    return found == fields_.end() ? nullptr : &found->second;
}

void CurrencyPage::fieldChanged(int id) {
    if (id == static_cast<int>(Id::Rate)) rateTyped_ = true;
    if (id == static_cast<int>(Id::FirstPrice)) priceTyped(first_, Id::FirstPrice);
    if (id == static_cast<int>(Id::SecondPrice)) priceTyped(second_, Id::SecondPrice);
}

void CurrencyPage::priceTyped(int index, CurrencyControl field) {
    // An empty, zero or unreadable price leaves the currency's price alone (the rate shows
    // 0 until the field holds a price again).
    const double won = readDouble(text(field));
    if (isPrice(won)) {
        prices_[static_cast<std::size_t>(index)] = {won, today_()};
        // The same currency on the other side has the same price.
        if (first_ == second_)
            fields_[field == Id::FirstPrice ? Id::SecondPrice : Id::FirstPrice].setText(
                text(field));
        keepPrices({index});
    }
    updateRateFromPrices();
}

void CurrencyPage::restoreBuiltInPrices() {
    prices_ = builtInPrices();
    std::vector<int> every(prices_.size());
    std::iota(every.begin(), every.end(), 0);
    keepPrices(every);
    setRateFromPrices();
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
    converted_ = second_;
}

void CurrencyPage::selectFirst(int index) {
    if (!isCurrency(index)) return;
    first_ = index;
    setRateFromPrices();
}

void CurrencyPage::selectSecond(int index) {
    if (!isCurrency(index)) return;
    second_ = index;
    setRateFromPrices();
}

const std::string& CurrencyPage::text(CurrencyControl control) const {
    static const std::string kNone;
    if (const TextField* field = textField(static_cast<int>(control))) return field->text();
    const auto found = texts_.find(control);
    return found == texts_.end() ? kNone : found->second;
}

void CurrencyPage::setRateFromPrices() {
    const double first = price(first_).won;
    const double second = price(second_).won;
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
    const auto note = [this](int index) {
        const std::string& edited = price(index).edited;
        return edited.empty() ? std::string(conversion_texts::kBuiltInPrice)
                              : edited + std::string(conversion_texts::kEditedSuffix);
    };
    texts_[Id::FirstPriceDate] = note(first_);
    texts_[Id::SecondPriceDate] = note(second_);
}

// ====== Amounts in Korean ======

std::string_view CurrencyPage::unitOf(CurrencyControl field) const {
    const auto unit = [](int index) {
        return currencyTable()[static_cast<std::size_t>(index)].unit;
    };
    switch (field) {
        case Id::Amount:
            return unit(first_);
        case Id::Converted:
            return unit(converted_);
        case Id::FirstPrice:
        case Id::SecondPrice:
            return conversion_texts::kWon;
        default:
            return {};
    }
}

std::optional<KoreanAmount> CurrencyPage::koreanAmountOf(CurrencyControl field) const {
    const std::string_view unit = unitOf(field);
    if (unit.empty() || text(field).empty()) return std::nullopt;
    return koreanAmount(text(field), unit);
}

std::string CurrencyPage::koreanLine() const {
    if (text(Id::Converted).empty()) return {};
    const std::optional<KoreanAmount> amount = koreanAmountOf(Id::Converted);
    // The converted amount is always digits: one that is no amount is past the last unit.
    return amount ? koreanAmountLine(*amount, unitOf(Id::Converted))
                  : std::string(kKoreanAmountTooLarge);
}

// ====== Kept between runs ======

// One key a currency, by its code ("currency/USD" = "1350.5\t2025-03-04"), so that two
// programs typing prices of different currencies at once keep both; a built-in price has no
// key.
std::string CurrencyPage::priceKey(int index) const {
    const std::string& label = currencies_[static_cast<std::size_t>(index)];
    return "currency/" + label.substr(label.size() - 3);
}

void CurrencyPage::keepPrices(const std::vector<int>& indexes) {
    if (kept_ == nullptr) return;
    for (int index : indexes) {
        const Price& price = prices_[static_cast<std::size_t>(index)];
        if (price.edited.empty()) {
            kept_->data().remove(priceKey(index));
            continue;
        }
        char won[32];
        const auto written = std::to_chars(won, won + sizeof won, price.won);
        kept_->data().write(priceKey(index),
                            joinFields({std::string(won, written.ptr), price.edited}));
    }
    kept_->data().flush();
}

// A price that does not read, is not positive or has no date is ignored; the others still
// apply.
void CurrencyPage::restorePrices() {
    if (kept_ == nullptr) return;
    for (int index = 0; index < static_cast<int>(prices_.size()); ++index) {
        const std::optional<std::string> kept = kept_->data().read(priceKey(index));
        if (!kept) continue;
        const std::vector<std::string> fields = splitFields(*kept);
        if (fields.size() != 2 || !isDateText(fields[1])) continue;
        double won = 0;
        const std::string& text = fields[0];
        const auto read = std::from_chars(text.data(), text.data() + text.size(), won);
        if (read.ec == std::errc() && read.ptr == text.data() + text.size() && isPrice(won))
            prices_[static_cast<std::size_t>(index)] = {won, fields[1]};
    }
}

}  // namespace numiko
