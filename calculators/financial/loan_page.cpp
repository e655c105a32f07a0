/*
 * Reads a loan's principal, yearly rate, term and grace period and checks them in the order of the
 * fields. The resulting LoanTerms go to loanSchedule for the monthly rows and to loanTotals for
 * the sums shown in the five result fields. The rows and principal are kept for buildSchedule,
 * which charts what is still owed month by month. The method and the two unit choices are stored
 * and restored like those of the interest pages.
 */
#include "calculators/financial/loan_page.h"

#include <string>

#include "calculators/financial/financial_texts.h"

namespace numiko {

namespace texts = financial_texts;

namespace {

using Id = LoanControl;
// Shorthand that turns a LoanControl into its field id.
constexpr auto id = controlId<Id>;

// A principal of 10^48 won or more could not be written in the units of a Korean amount,
// and its sums would outgrow the digits a number keeps.
const BigNumber& largestPrincipal() {
    // Built once on first use: "1" followed by 48 zeros is 10^48.
    static const BigNumber largest("1" + std::string(48, '0'));
    return largest;
}

bool isWhole(const BigNumber& value) {
    // Whole when cutting to won changes nothing: 1000.5 cuts to 1000, so it is not whole.
    return cutToWon(value) == value;
}

}  // namespace

LoanPage::LoanPage()
    : FinancialPage({{id(Id::PrincipalEdit), true, true},
                     {id(Id::RateEdit), true, false},
                     {id(Id::TermEdit), true, false},
                     {id(Id::GraceEdit), true, false},
                     {id(Id::MonthlyPayment), false, true},
                     {id(Id::FirstPayment), false, true},
                     {id(Id::LastPayment), false, true},
                     {id(Id::InterestTotal), false, true},
                     {id(Id::TotalPaid), false, true}}) {}

std::span<const std::string_view> LoanPage::methodNames() const {
    return texts::kRepaymentMethods;
}

void LoanPage::setMethod(int index) {
    if (index < 0 || index >= static_cast<int>(methodNames().size())) return;
    method_ = static_cast<LoanMethod>(index);
    // Only Bullet leaves the grace edit disabled.
    const bool grace = method_ != LoanMethod::Bullet;
    setFieldEnabled(id(Id::GraceEdit), grace);
    // The focus leaves the grace edit once that edit is disabled.
    if (!grace && currentField() == id(Id::GraceEdit)) resetCurrentField();
    inputsChanged();
}

void LoanPage::setTermInYears(bool years) {
    termInYears_ = years;
    inputsChanged();
}

void LoanPage::setGraceInYears(bool years) {
    graceInYears_ = years;
    inputsChanged();
}

void LoanPage::restoreChoices(const SettingsStore& store, std::string_view group) {
    const int methods = static_cast<int>(methodNames().size());
    // A stored method outside the list is ignored, as setMethod would also do.
    if (const auto method = readInt(store, keyOf(group, "method"), 0, methods - 1))
        setMethod(*method);
    if (const auto years = readFlag(store, keyOf(group, "years"))) setTermInYears(*years);
    if (const auto years = readFlag(store, keyOf(group, "graceyears"))) setGraceInYears(*years);
}

void LoanPage::keepChoices(SettingsStore& store, std::string_view group) const {
    writeInt(store, keyOf(group, "method"), static_cast<int>(method_));
    writeFlag(store, keyOf(group, "years"), termInYears_);
    writeFlag(store, keyOf(group, "graceyears"), graceInYears_);
}

int LoanPage::answerField() const {
    return id(Id::MonthlyPayment);
}

BigNumber LoanPage::readPrincipal() const {
    const BigNumber principal = required(id(Id::PrincipalEdit), texts::kLoanPrincipalMissing);
    // Sign, then whole won, then size; the first failing check gives the message.
    if (principal <= 0) throw Refusal{texts::kLoanNotPositive};
    if (!isWhole(principal)) throw Refusal{texts::kLoanNotWholeWon};
    if (principal >= largestPrincipal()) throw Refusal{texts::kOutOfRange};
    return principal;
}

BigNumber LoanPage::monthsIn(LoanControl field, bool years, std::string_view notWhole) const {
    const std::string& text = fieldText(id(field));
    // An empty field counts as zero months. 1.5 years becomes 18 months, but 0.3 years becomes 3.6
    // and is refused.
    const BigNumber months = text.empty() ? BigNumber() : BigNumber::parse(text) * (years ? 12 : 1);
    if (!isWhole(months)) throw Refusal{notWhole};
    return months;
}

// Checked in the order of the fields, each with the message that names it.
LoanTerms LoanPage::readTerms() const {
    LoanTerms terms;
    terms.method = method_;
    terms.principal = readPrincipal();
    terms.yearlyRate = required(id(Id::RateEdit), texts::kRateMissing);
    // 1200% a year would be 100% a month.
    if (terms.yearlyRate >= 1200) throw Refusal{texts::kMonthlyRateTooHigh};
    // Called only to refuse an empty term; monthsIn reads the text again.
    required(id(Id::TermEdit), texts::kPeriodMissing);
    const BigNumber months = monthsIn(Id::TermEdit, termInYears_, texts::kTermNotWholeMonths);
    if (months <= 0) throw Refusal{texts::kTermNotPositive};
    if (months > kMaxMonths) throw Refusal{texts::kTermTooLong};
    // At this point months is a whole number from 1 to 1200, so its text converts to an int.
    terms.months = std::stoi(plainText(months));
    if (method_ != LoanMethod::Bullet) {
        const BigNumber grace = monthsIn(Id::GraceEdit, graceInYears_, texts::kGraceNotWholeMonths);
        // An empty grace field reads as 0 and passes against any positive term.
        if (grace >= months) throw Refusal{texts::kGraceNotShorter};
        terms.graceMonths = std::stoi(plainText(grace));
    }
    // For Bullet, graceMonths keeps the LoanTerms default.
    return terms;
}

void LoanPage::calculate() {
    const LoanTerms terms = readTerms();
    std::vector<LoanRow> rows = loanSchedule(terms);
    const LoanTotals totals = loanTotals(terms, rows);
    setFieldText(id(Id::MonthlyPayment), moneyText(totals.monthly));
    setFieldText(id(Id::FirstPayment), moneyText(totals.first));
    setFieldText(id(Id::LastPayment), moneyText(totals.last));
    setFieldText(id(Id::InterestTotal), moneyText(totals.interest));
    setFieldText(id(Id::TotalPaid), moneyText(totals.paid));
    // Rows and principal are replaced only after readTerms has accepted every field.
    rows_ = std::move(rows);
    principal_ = terms.principal;
}

ScheduleTable LoanPage::buildSchedule() const {
    ScheduleTable table{{std::string(texts::kRoundColumn), std::string(texts::kRepaymentColumn),
                         std::string(texts::kPrincipalColumn), std::string(texts::kInterestColumn),
                         std::string(texts::kBalanceColumn)},
                        {}};
    // What is still owed after each month: the principal left and the interest still to pay.
    table.chart = BalanceChart(texts::kRoundColumn,
                               {texts::kRemainingPrincipalPart, texts::kRemainingInterestPart});
    BigNumber interestLeft;
    // At month 0 all of the interest is still to be paid.
    for (const LoanRow& row : rows_)
        interestLeft += row.interest;
    table.chart.add(BigNumber(), {principal_, interestLeft});
    int month = 0;
    for (const LoanRow& row : rows_) {
        // Rounds are numbered from 1, and each row's values are shown as plain text.
        table.rows.push_back({std::to_string(++month), plainText(row.payment),
                              plainText(row.principal), plainText(row.interest),
                              plainText(row.balance)});
        // Each month's interest leaves the amount still owed once it is paid.
        interestLeft -= row.interest;
        table.chart.add(BigNumber::fromInt(month), {row.balance, interestLeft});
    }
    return table;
}

}  // namespace numiko
