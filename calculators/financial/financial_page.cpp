/*
 * Keeps each page's fields in a map keyed by control id, each a TextField with input, money and
 * enabled flags. Calculate() wraps the page's calculate(), so a Refusal or numeric error becomes a
 * message, and success marks the results current. schedule() builds a table only while that mark
 * holds, and any field change clears it. The Korean read-out follows the field last focused, else
 * the answer or the first money result. restore() and keep() move enabled inputs to and from a
 * store under "financial/<group>/<id>" keys, and static helpers write amounts.
 */
#include "calculators/financial/financial_page.h"

#include <algorithm>

#include "calculators/financial/financial_texts.h"
#include "numeric/division_by_zero.h"
#include "numeric/out_of_domain.h"
#include "shell/result_text.h"

namespace numiko {

namespace {

// At most two fraction digits for money; centsText also pads to this many zeros.
constexpr int kMoneyFraction = 2;

// A function-local static lets fieldText return a reference even for an id the page lacks.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Every field starts enabled, grouped only if it is money; a repeated id in the list replaces the
// earlier entry.
FinancialPage::FinancialPage(std::initializer_list<FieldSpec> fields) {
    for (const FieldSpec& spec : fields)
        fields_[spec.id] = Field{TextField({.grouped = spec.money}), spec.input, spec.money, true};
}

FinancialPage::Field* FinancialPage::find(int id) {
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : &found->second;
}

const FinancialPage::Field* FinancialPage::find(int id) const {
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : &found->second;
}

// Empty unless calculated_ holds; otherwise the answer field's text with the "," grouping removed.
std::string FinancialPage::lastResult() const {
    return calculated_ ? removeGrouping(fieldText(answerField())) : std::string();
}

const std::string& FinancialPage::fieldText(int id) const {
    const Field* field = find(id);
    return field != nullptr ? field->text.text() : emptyText();
}

bool FinancialPage::isFieldEnabled(int id) const {
    const Field* field = find(id);
    return field != nullptr && field->enabled;
}

bool FinancialPage::takesKeys(int id) const {
    const Field* field = find(id);
    return field != nullptr && field->input && field->enabled;
}

TextField* FinancialPage::findField(int id) {
    Field* field = find(id);
    return field != nullptr ? &field->text : nullptr;
}

// An id the page lacks is ignored here, as in setFieldEnabled.
void FinancialPage::setFieldText(int id, std::string text) {
    if (Field* field = find(id)) field->text.setText(text);
}

void FinancialPage::setFieldEnabled(int id, bool enabled) {
    if (Field* field = find(id)) field->enabled = enabled;
}

void FinancialPage::Calculate() {
    // The pages compute every result before writing any, so stopping here leaves the
    // fields as they were; only the schedule of the last result is gone.
    calculated_ = false;
    try {
        calculate();
        // Reached only when calculate() returned without throwing, so schedule() may now build
        // from these results.
        markCalculated();
        koreanField_ = kNoField;  // the new answer is read out
    } catch (const Refusal& refusal) {
        showMessage(refusal.message);
    } catch (const DivisionByZero&) {
        showMessage(financial_texts::kZeroDivisor);
    } catch (const OutOfDomain&) {
        showMessage(financial_texts::kOutOfRange);
    }
}

std::optional<ScheduleTable> FinancialPage::schedule() {
    if (!calculated_) {
        showMessage(financial_texts::kCalculateFirst);
        return std::nullopt;
    }
    try {
        // A numeric error in buildSchedule leaves calculated_ set, so pressing the button again
        // retries from the same results.
        return buildSchedule();
    } catch (const DivisionByZero&) {
        showMessage(financial_texts::kZeroDivisor);
    } catch (const OutOfDomain&) {
        showMessage(financial_texts::kOutOfRange);
    }
    return std::nullopt;
}

// Only emptiness refuses; any other text is handed to BigNumber::parse after "," is removed.
BigNumber FinancialPage::required(int id, std::string_view message) const {
    const std::string& text = fieldText(id);
    if (text.empty()) throw Refusal{message};
    return BigNumber::parse(removeGrouping(text));
}

BalanceChart FinancialPage::principalAndInterest(std::string_view periodTitle) {
    return BalanceChart(periodTitle,
                        {financial_texts::kPrincipalPart, financial_texts::kInterestPart});
}

// ====== Amounts in Korean ======

bool FinancialPage::isMoneyField(int id) const {
    const Field* field = find(id);
    return field != nullptr && field->money;
}

void FinancialPage::selectKoreanField(int id) {
    if (isMoneyField(id)) koreanField_ = id;
}

// Order of choice: the field last focused, then the answer if it is money, then the lowest-id
// money result, since std::map iterates ids in ascending order; kNoField when none exists.
int FinancialPage::koreanField() const {
    if (koreanField_ != kNoField) return koreanField_;
    if (isMoneyField(answerField())) return answerField();
    for (const auto& [id, field] : fields_)
        if (field.money && !field.input) return id;
    return kNoField;
}

std::optional<KoreanAmount> FinancialPage::koreanAmountOf(int id) const {
    const std::string& text = fieldText(id);
    if (!isMoneyField(id) || text.empty()) return std::nullopt;
    return koreanAmount(text);
}

std::string FinancialPage::koreanLine() const {
    const int id = koreanField();
    if (id == kNoField || fieldText(id).empty()) return {};
    const std::optional<KoreanAmount> amount = koreanAmountOf(id);
    if (!amount) {
        // A field being typed may hold no amount yet ("."); only a long one is too large.
        const std::string digits = removeGrouping(fieldText(id));
        // For "1,234.5" the digits are "1234.5" and whole is 4; with no point, find gives npos and
        // min picks the full length.
        const std::size_t whole = std::min(digits.find('.'), digits.size());
        const bool tooLarge = whole > static_cast<std::size_t>(kKoreanAmountDigits);
        return tooLarge ? std::string(kKoreanAmountTooLarge) : std::string();
    }
    return koreanAmountLine(*amount);
}

// ====== Kept between runs ======

std::string FinancialPage::keyOf(std::string_view group, std::string_view name) {
    // With a control id as name this gives keys like "financial/loan/1130".
    return "financial/" + std::string(group) + "/" + std::string(name);
}

void FinancialPage::restore(const SettingsStore& store, std::string_view group) {
    // Choices come first, so inputs they disable are skipped below and keep their current text.
    restoreChoices(store, group);
    for (auto& [id, field] : fields_) {
        if (!field.input || !field.enabled) continue;
        // A key missing from the store leaves that field as it is.
        if (const std::optional<std::string> text = store.read(keyOf(group, std::to_string(id))))
            field.text.restore(*text);
    }
    // Restored inputs match no results, so the schedule counts as stale.
    inputsChanged();
}

void FinancialPage::keep(SettingsStore& store, std::string_view group) const {
    keepChoices(store, group);
    for (const auto& [id, field] : fields_) {
        const std::string key = keyOf(group, std::to_string(id));
        // A disabled input or a result has its key removed, so an old value of it is never
        // restored later.
        if (field.input && field.enabled) {
            store.write(key, field.text.text());
        } else {
            store.remove(key);
        }
    }
}

std::string FinancialPage::moneyText(const BigNumber& value) {
    return regroupDigits(plainText(value));
}

std::string FinancialPage::roundedMoneyText(const BigNumber& value) {
    // Adding 0.5 before writing with no fraction digits rounds half up: 1234.5 gives 1235, and
    // 1234.49 gives 1234.
    return regroupDigits(calculatorResultText(value + BigNumber("0.5"), 10, 0));
}

std::string FinancialPage::plainText(const BigNumber& value) {
    return calculatorResultText(value, 10, kMoneyFraction);
}

// Goes through the text form, so the value is cut exactly as plainText shows it.
BigNumber FinancialPage::cents(const BigNumber& value) {
    return BigNumber::parse(plainText(value));
}

std::string FinancialPage::centsText(const BigNumber& value) {
    std::string text = plainText(value);
    const std::size_t point = text.find('.');
    // For "12.5" one fraction digit exists, so one "0" is appended, giving "12.50"; "7" gets a
    // point and then two zeros, giving "7.00".
    const std::size_t fraction = point == std::string::npos ? 0 : text.size() - point - 1;
    if (point == std::string::npos) text += '.';
    text.append(static_cast<std::size_t>(kMoneyFraction) - fraction, '0');
    return text;
}

std::string FinancialPage::periodInWords(const BigNumber& months) {
    // For 69 months, 69/12 written with no fraction digits gives 5 years and a rest of 9, so "5년
    // 9개월"; 12 months gives "1년", since a zero rest is dropped.
    const BigNumber years = BigNumber::parse(calculatorResultText(months / 12, 10, 0));
    const BigNumber rest = cents(months - years * 12);
    std::string words;
    if (!years.isZero()) words = plainText(years) + "년";
    // With zero years the months are always written, so 0 months gives "0개월" rather than an empty
    // string.
    if (!rest.isZero() || years.isZero())
        words += (words.empty() ? "" : " ") + plainText(rest) + "개월";
    return words;
}

}  // namespace numiko
