/*
 * Holds the choices shared by the deposit and installment pages: the unknown, the tax toggle, the
 * method and the period unit. Each setter reports the change through inputsChanged. calculate()
 * reads the inputs with readTerms and asks the subclass to solve the unknown. It then derives
 * principal, interest, tax and yield, writes them into the result fields and keeps the terms in
 * solved_ for the schedule. restoreChoices and keepChoices store the same four choices under keys
 * of the given group.
 */
#include "calculators/financial/interest_page.h"

#include "calculators/financial/financial_texts.h"

namespace numiko {

namespace texts = financial_texts;

InterestPage::InterestPage(const Layout& layout, const Texts& texts)
    : FinancialPage({{layout.rate, true, false},
                     {layout.tax, true, false},
                     {layout.period, true, false},
                     {layout.amount, true, true},
                     {layout.maturity, true, true},
                     {layout.principalTotal, false, true},
                     {layout.interestTotal, false, true},
                     {layout.yield, false, false},
                     {layout.interestBeforeTax, false, true},
                     {layout.taxAmount, false, true}}),
      layout_(layout),
      texts_(texts) {
    // A new page starts with the maturity as its unknown.
    selectUnknown(Unknown::Maturity);
}

void InterestPage::selectUnknown(Unknown unknown) {
    unknown_ = unknown;
    // All three edits are enabled first, so the previous unknown's edit is usable again before the
    // new one is disabled.
    for (int id : {layout_.period, layout_.amount, layout_.maturity})
        setFieldEnabled(id, true);
    // The focus is reset before the edit is disabled, so keypad input cannot land in a field that
    // is now an answer.
    resetCurrentField();
    const int edit = editOf(unknown);
    setFieldText(edit, {});
    setFieldEnabled(edit, false);
    // A period solved earlier no longer matches once the unknown changes.
    periodWords_.clear();
    inputsChanged();
}

void InterestPage::applyTaxPreset(int index) {
    // An index outside the presets is ignored and changes nothing.
    if (index < 0 || index >= static_cast<int>(texts::kTaxPresets.size())) return;
    setFieldText(layout_.tax,
                 std::string(texts::kTaxPresets[static_cast<std::size_t>(index)].rate));
    setTaxApplied(true);
}

int InterestPage::taxPreset() const {
    if (!taxApplied_) return -1;
    // The match is by exact text, so a rate edited to anything else reads as no preset.
    for (std::size_t index = 0; index < texts::kTaxPresets.size(); ++index)
        if (fieldText(layout_.tax) == texts::kTaxPresets[index].rate)
            return static_cast<int>(index);
    return -1;
}

void InterestPage::setTaxApplied(bool applied) {
    taxApplied_ = applied;
    inputsChanged();
}

void InterestPage::setMethod(int index) {
    if (index < 0 || index >= static_cast<int>(methodNames().size())) return;
    method_ = index;
    inputsChanged();
}

void InterestPage::setPeriodInYears(bool years) {
    periodInYears_ = years;
    inputsChanged();
}

void InterestPage::restoreChoices(const SettingsStore& store, std::string_view group) {
    const int methods = static_cast<int>(methodNames().size());
    // The bounds 0..2 admit Period, Maturity and Amount only; a stored None or any other value
    // leaves the current unknown.
    if (const auto unknown = readInt(store, keyOf(group, "unknown"), 0, 2))
        selectUnknown(static_cast<Unknown>(*unknown));
    if (const auto applied = readFlag(store, keyOf(group, "tax"))) setTaxApplied(*applied);
    // A method outside this page's list is ignored, as setMethod would also do.
    if (const auto method = readInt(store, keyOf(group, "method"), 0, methods - 1))
        setMethod(*method);
    if (const auto years = readFlag(store, keyOf(group, "years"))) setPeriodInYears(*years);
}

void InterestPage::keepChoices(SettingsStore& store, std::string_view group) const {
    writeInt(store, keyOf(group, "unknown"), static_cast<int>(unknown_));
    writeFlag(store, keyOf(group, "tax"), taxApplied_);
    writeInt(store, keyOf(group, "method"), method_);
    writeFlag(store, keyOf(group, "years"), periodInYears_);
}

int InterestPage::editOf(Unknown unknown) const {
    switch (unknown) {
        case Unknown::Period:
            return layout_.period;
        case Unknown::Amount:
            return layout_.amount;
        // Maturity and None both fall here.
        default:
            return layout_.maturity;
    }
}

InterestPage::Terms InterestPage::readTerms() const {
    if (unknown_ == Unknown::None) throw Refusal{texts_.selectUnknown};
    Terms terms;
    // Percent to fraction: 3.5 becomes 0.035.
    terms.rate = required(layout_.rate, texts::kRateMissing) / 100;
    const BigNumber tax =
        taxApplied_ ? required(layout_.tax, texts::kTaxMissing) / 100 : BigNumber();
    terms.kept = BigNumber::fromInt(1) - tax;
    // The unknown's field is never read; its member keeps the default and is filled by the solver.
    if (unknown_ != Unknown::Period) {
        terms.period = required(layout_.period, texts::kPeriodMissing);
        // Years become months: 2.5 years reads as 30.
        if (periodInYears_) terms.period *= 12;
    }
    if (unknown_ != Unknown::Amount) terms.amount = required(layout_.amount, texts_.amountMissing);
    if (unknown_ != Unknown::Maturity)
        terms.maturity = required(layout_.maturity, texts::kMaturityMissing);
    return terms;
}

void InterestPage::calculate() {
    Terms terms = readTerms();
    std::string unknownText;
    switch (unknown_) {
        case Unknown::Period:
            terms.period = solvePeriod(terms);
            // A negative solved period is refused, and zero passes.
            if (terms.period.sign < 0 && !terms.period.isZero())
                throw Refusal{texts::kMaturityBelowDeposit};
            // In years mode a solved 30 months shows as 2.5.
            unknownText = plainText(periodInYears_ ? terms.period / 12 : terms.period);
            break;
        case Unknown::Maturity:
            terms.maturity = solveMaturity(terms);
            unknownText = moneyText(terms.maturity);
            break;
        default:
            terms.amount = solveAmount(terms);
            // Rounded half up to whole won; the totals keep the unrounded amount.
            unknownText = roundedMoneyText(terms.amount);
            break;
    }
    const BigNumber paid = principal(terms);
    const BigNumber interest = terms.maturity - paid;
    // With 1,200,000 paid and 1,260,000 at maturity, interest is 60,000 and yield is 5.
    const BigNumber yield = interest / paid * 100;
    // The same money over the same period without the tax; the tax is the difference as the
    // fields show it, so that the interest before tax less the tax is the interest shown.
    Terms untaxed = terms;
    untaxed.kept = BigNumber::fromInt(1);
    // Uses the solved or given amount and period with no tax, so the period or payment found under
    // tax is reused.
    const BigNumber beforeTax = solveMaturity(untaxed) - paid;
    // Interest of 100.456 before tax and 84.987 after cut to 100.45 and 84.98, which gives a tax
    // of 15.47, and 100.45 − 15.47 = 84.98.
    const BigNumber tax = cents(beforeTax) - cents(interest);

    setFieldText(editOf(unknown_), unknownText);
    setFieldText(layout_.principalTotal, moneyText(paid));
    setFieldText(layout_.interestBeforeTax, moneyText(beforeTax));
    setFieldText(layout_.taxAmount, moneyText(tax));
    setFieldText(layout_.interestTotal, moneyText(interest));
    setFieldText(layout_.yield, plainText(yield));
    periodWords_ = unknown_ == Unknown::Period ? periodInWords(terms.period) : std::string();
    // Stored only after every refusal above has passed, so the schedule keeps the last successful
    // terms.
    solved_ = terms;
}

}  // namespace numiko
