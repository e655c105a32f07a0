/*
 * Supplies InterestPage with the growth rules for a fixed amount paid in every month. The factor F
 * gives what a given number of monthly payments of 1 grow to under the chosen method, with
 * interest reduced by the share tax leaves. The maturity is the payment times F, and the payment
 * is the maturity divided by F. The period goes to the single-precision searchPeriod.
 * buildSchedule reads solved(), so it only reflects the last successful calculate().
 */
#include "calculators/financial/installment_page.h"

#include <cstdlib>

#include "calculators/financial/financial_texts.h"
#include "calculators/financial/period_search.h"
#include "numeric/elementary_functions.h"

namespace numiko {

namespace texts = financial_texts;

namespace {

using Id = InstallmentControl;

// The installment page's amount is its payment, so PaymentEdit and PaymentCheck fill the layout's
// amount slots.
constexpr InterestPage::Layout kLayout = InterestPage::layoutOf(Id::PaymentEdit, Id::PaymentCheck);

// Numbers cross into single precision as their decimal text.
float toFloat(const BigNumber& value) {
    // The whole decimal text is parsed, so any digits beyond float precision are simply rounded
    // away by strtof.
    return std::strtof(BigNumber::toText(value).c_str(), nullptr);
}

}  // namespace

InstallmentPage::InstallmentPage()
    : InterestPage(kLayout, {texts::kSelectInstallmentUnknown, texts::kPaymentMissing}) {}

std::span<const std::string_view> InstallmentPage::methodNames() const {
    return texts::kInstallmentMethods;
}

BigNumber InstallmentPage::factor(const Terms& terms, const BigNumber& payments) const {
    // The rate after tax as a fraction per year: 0.05 with a 15.4% tax keeps 0.05 × 0.846 =
    // 0.0423.
    const BigNumber yearly = terms.rate * terms.kept;
    const BigNumber& n = payments;
    switch (static_cast<SavingsMethod>(method())) {
        case SavingsMethod::Simple: {
            // Payment k of n earns simple interest for n - k + 1 months.
            const BigNumber j = yearly / 12;
            // Summing 1 + j(n − k + 1) over k gives n + j·n(n+1)/2; with n = 12 and yearly 0.12, j
            // = 0.01 and F = 12 + 0.78 = 12.78.
            return j * n * (n + 1) / 2 + n;
        }
        case SavingsMethod::Annual: {
            // q is the monthly factor whose twelfth power is one year's growth, 1 + yearly.
            const BigNumber q = elementary::pow(yearly + 1, BigNumber::fromInt(1) / 12);
            // The geometric sum q + q² + … + qⁿ: the first payment grows n months and the last one
            // month.
            return (elementary::pow(q, n + 1) - q) / (q - 1);
        }
        case SavingsMethod::Monthly:
        default: {
            const BigNumber j = yearly / 12;
            // An annuity paid at the start of each month: for n = 2 and j = 0.01, (1.0201 − 1) ×
            // 1.01 / 0.01 = 2.0301, which is 1.01² + 1.01.
            return (elementary::pow(j + 1, n) - 1) * (j + 1) / j;
        }
    }
}

BigNumber InstallmentPage::solveMaturity(const Terms& terms) const {
    return terms.amount * factor(terms, terms.period);
}

BigNumber InstallmentPage::solveAmount(const Terms& terms) const {
    return terms.maturity / factor(terms, terms.period);
}

BigNumber InstallmentPage::solvePeriod(const Terms& terms) const {
    // Both amounts are refused before the search when zero or negative.
    if (terms.amount <= 0) throw Refusal{texts::kPaymentNotPositive};
    if (terms.maturity <= 0) throw Refusal{texts::kMaturityNotPositive};
    const std::optional<float> months =
        searchPeriod(static_cast<SavingsMethod>(method()), toFloat(terms.amount),
                     toFloat(terms.maturity), toFloat(terms.rate * terms.kept));
    // The search gives no value when no number of months reaches the maturity.
    if (!months) throw Refusal{texts::kMaturityUnreachable};
    return BigNumber::fromDouble(static_cast<double>(*months));
}

// Each month's payment, the interest it brought and the balance after it. Payments and
// interest are the differences of their running totals cut to cents, so the rows add up to
// the totals the page shows, cent for cent.
ScheduleTable InstallmentPage::buildSchedule() const {
    const Terms& terms = solved();
    ScheduleTable table{{std::string(texts::kRoundColumn), std::string(texts::kPaymentColumn),
                         std::string(texts::kInterestColumn), std::string(texts::kBalanceColumn)},
                        {}};
    table.chart = principalAndInterest(texts::kRoundColumn);
    table.chart.add(BigNumber(), {BigNumber(), BigNumber()});
    BigNumber paidBefore;
    BigNumber interestBefore;
    for (const BigNumber& month :
         schedulePoints(terms.period, BigNumber::fromInt(1), kMaxScheduleRows)) {
        // The balance after `month` payments is the payment times F for that many months.
        const BigNumber balance = terms.amount * factor(terms, month);
        const BigNumber paid = terms.amount * month;
        // Running totals are cut first and rows take differences. Interest totals of 0.004, 0.008
        // and 0.012 cut to 0.00, 0.00 and 0.01, so the rows read 0, 0 and 0.01 and add up to the
        // shown 0.01.
        const BigNumber paidSoFar = cents(paid);
        const BigNumber interestSoFar = cents(balance - paid);
        table.rows.push_back({plainText(month), centsText(paidSoFar - paidBefore),
                              centsText(interestSoFar - interestBefore), centsText(balance)});
        table.chart.add(month, {paidSoFar, interestSoFar});
        paidBefore = paidSoFar;
        interestBefore = interestSoFar;
    }
    return table;
}

}  // namespace numiko
