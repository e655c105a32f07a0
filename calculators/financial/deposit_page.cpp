#include "calculators/financial/deposit_page.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calculators/financial/financial_texts.h"
#include "numeric/elementary_functions.h"

namespace numiko {

namespace texts = financial_texts;

namespace {

using Id = DepositControl;

constexpr InterestPage::Layout kLayout = InterestPage::layoutOf(Id::DepositEdit, Id::DepositCheck);

// Compoundings a year of each method after "단리".
constexpr std::array<int, 5> kCompoundings{0, 1, 2, 4, 12};

// The logarithm behind a compounded period comes from double precision, whose last digits
// are noise: cut as they are, an exact three years would show as 2.99. Twelve significant
// digits keep every digit the period can show and drop the noise.
BigNumber withoutDoubleNoise(const BigNumber& x) {
    const double value = std::strtod(BigNumber::toText(x).c_str(), nullptr);
    const double size = std::fabs(value);
    if (size < 1e-4 || size >= 1e11) return x;  // "%g" would write an exponent
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    return BigNumber::parse(text);
}

}  // namespace

DepositPage::DepositPage()
    : InterestPage(kLayout, {texts::kSelectDepositUnknown, texts::kDepositMissing}) {}

std::span<const std::string_view> DepositPage::methodNames() const {
    return texts::kDepositMethods;
}

int DepositPage::compoundingsPerYear() const {
    return kCompoundings[static_cast<std::size_t>(method())];
}

BigNumber DepositPage::monthsPerCompounding() const {
    return BigNumber::fromInt(12 / compoundingsPerYear());
}

BigNumber DepositPage::periodFactor(const Terms& terms) const {
    return terms.rate / compoundingsPerYear() * terms.kept + 1;
}

BigNumber DepositPage::growth(const Terms& terms, const BigNumber& months) const {
    if (compoundingsPerYear() == 0) return terms.rate * (months / 12) * terms.kept + 1;
    return elementary::pow(periodFactor(terms), months / monthsPerCompounding());
}

BigNumber DepositPage::solveMaturity(const Terms& terms) const {
    return terms.amount * growth(terms, terms.period);
}

BigNumber DepositPage::solveAmount(const Terms& terms) const {
    return terms.maturity / growth(terms, terms.period);
}

BigNumber DepositPage::solvePeriod(const Terms& terms) const {
    const BigNumber ratio = terms.maturity / terms.amount;
    if (compoundingsPerYear() == 0) return (ratio - 1) * 12 / (terms.rate * terms.kept);
    return monthsPerCompounding() *
           withoutDoubleNoise(elementary::logbn(periodFactor(terms), ratio));
}

// The balance at the end of every compounding period (every month under simple interest).
// Each row's interest is the difference of the interest so far, cut to cents, and the same
// before it: the rows add up to the interest total the page shows, cent for cent.
ScheduleTable DepositPage::buildSchedule() const {
    const Terms& terms = solved();
    const BigNumber step =
        compoundingsPerYear() == 0 ? BigNumber::fromInt(1) : monthsPerCompounding();
    ScheduleTable table{{std::string(texts::kMonthColumn), std::string(texts::kInterestColumn),
                         std::string(texts::kBalanceColumn)},
                        {}};
    table.chart = principalAndInterest(texts::kMonthColumn);
    table.chart.add(BigNumber(), {terms.amount, BigNumber()});
    BigNumber interestBefore;
    for (const BigNumber& months : schedulePoints(terms.period, step, kMaxScheduleRows)) {
        const BigNumber balance = terms.amount * growth(terms, months);
        const BigNumber interestSoFar = cents(balance - terms.amount);
        table.rows.push_back(
            {plainText(months), centsText(interestSoFar - interestBefore), centsText(balance)});
        table.chart.add(months, {terms.amount, interestSoFar});
        interestBefore = interestSoFar;
    }
    return table;
}

}  // namespace numiko
