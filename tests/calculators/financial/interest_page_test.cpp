// The deposit and installment pages: each method solving each unknown, with the totals.
#include <gtest/gtest.h>

#include <memory>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/installment_page.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

constexpr bool kDeposit = false;
constexpr bool kInstallment = true;
// Methods by their place in each page's combo.
constexpr int kSimple = 0;
constexpr int kYearly = 1;
constexpr int kHalfYearly = 2;
constexpr int kQuarterly = 3;
constexpr int kMonthly = 4;
constexpr int kSavingsYearly = 1;
constexpr int kSavingsMonthly = 2;

struct InterestCase {
    bool installment;
    const char* name;
    int method;
    Unknown unknown;
    const char* rate;
    const char* tax;  // empty: "적용" unchecked
    const char* period;
    bool years;
    const char* amount;  // deposit or monthly payment
    const char* maturity;
    // Expected: the unknown's field, principal, interest, yield.
    const char* solved;
    const char* principal;
    const char* interest;
    const char* yield;
};

void PrintTo(const InterestCase& c, std::ostream* os) {
    *os << c.name;
}

class InterestCalculation : public testing::TestWithParam<InterestCase> {};

TEST_P(InterestCalculation, SolvesTheUnknownAndTheTotals) {
    const InterestCase& c = GetParam();
    const std::unique_ptr<InterestPage> page =
        filledInterestPage({c.installment, c.method, c.unknown, c.years, c.rate,
                            *c.tax != '\0' ? c.tax : nullptr, c.period, c.amount, c.maturity});
    const InterestPage::Layout& ids = page->layout();
    page->Calculate();

    EXPECT_EQ(page->takeMessage(), "");
    const int solvedField = c.unknown == Unknown::Period   ? ids.period
                            : c.unknown == Unknown::Amount ? ids.amount
                                                           : ids.maturity;
    EXPECT_EQ(page->fieldText(solvedField), c.solved);
    EXPECT_EQ(page->lastResult(), KeypadPage::removeGrouping(c.solved));  // what Ctrl+C copies
    EXPECT_EQ(page->fieldText(ids.principalTotal), c.principal);
    EXPECT_EQ(page->fieldText(ids.interestTotal), c.interest);
    EXPECT_EQ(page->fieldText(ids.yield), c.yield);
}

std::string caseName(const testing::TestParamInfo<InterestCase>& info) {
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(
    Deposit, InterestCalculation,
    testing::Values(
        InterestCase{kDeposit, "SimpleInterest", kSimple, Unknown::Maturity, "5", "", "12", false,
                     "1000000", "", "1,050,000", "1,000,000", "50,000", "5"},
        InterestCase{kDeposit, "SimpleWithTax", kSimple, Unknown::Maturity, "5", "15.4", "12",
                     false, "1000000", "", "1,042,300", "1,000,000", "42,300", "4.23"},
        InterestCase{kDeposit, "YearlyOverTwoYears", kYearly, Unknown::Maturity, "10", "", "2",
                     true, "1000000", "", "1,210,000", "1,000,000", "210,000", "21"},
        InterestCase{kDeposit, "HalfYearly", kHalfYearly, Unknown::Maturity, "10", "", "12", false,
                     "1000000", "", "1,102,500", "1,000,000", "102,500", "10.25"},
        InterestCase{kDeposit, "QuarterlyCutsTheFraction", kQuarterly, Unknown::Maturity, "8", "",
                     "12", false, "1000000", "", "1,082,432.16", "1,000,000", "82,432.16", "8.24"},
        InterestCase{kDeposit, "Monthly", kMonthly, Unknown::Maturity, "12", "", "12", false,
                     "1000000", "", "1,126,825.03", "1,000,000", "126,825.03", "12.68"},
        InterestCase{kDeposit, "SolvedDepositIsRounded", kSimple, Unknown::Amount, "5", "", "12",
                     false, "", "1050000", "1,000,000", "1,000,000", "50,000", "5"},
        InterestCase{kDeposit, "SolvedDepositRoundsHalfUp", kSimple, Unknown::Amount, "5", "", "12",
                     false, "", "1050001", "1,000,001", "1,000,000.95", "50,000.04", "5.00"},
        InterestCase{kDeposit, "PeriodInMonths", kSimple, Unknown::Period, "5", "", "", false,
                     "1000000", "1050000", "12", "1,000,000", "50,000", "5"},
        InterestCase{kDeposit, "PeriodInYears", kSimple, Unknown::Period, "5", "", "", true,
                     "1000000", "1100000", "2", "1,000,000", "100,000", "10"},
        // The logarithm's double-precision noise must not cut three years to 2.99.
        InterestCase{kDeposit, "CompoundedPeriodInYears", kYearly, Unknown::Period, "10", "", "",
                     true, "1000000", "1331000", "3", "1,000,000", "331,000", "33.1"},
        InterestCase{kDeposit, "HalfYearlyPeriodInMonths", kHalfYearly, Unknown::Period, "10", "",
                     "", false, "1000000", "1102500", "12", "1,000,000", "102,500", "10.25"},
        // The maturity was cut to whole cents, so the period falls just short of 12 months.
        InterestCase{kDeposit, "CutMaturityFallsShort", kMonthly, Unknown::Period, "12", "", "",
                     false, "1000000", "1126825.03", "11.99", "1,000,000", "126,825.03", "12.68"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Installment, InterestCalculation,
    testing::Values(
        InterestCase{kInstallment, "SimpleInterest", kSimple, Unknown::Maturity, "12", "", "12",
                     false, "100000", "", "1,278,000", "1,200,000", "78,000", "6.5"},
        InterestCase{kInstallment, "SimpleInYearsWithTax", kSimple, Unknown::Maturity, "12", "50",
                     "1", true, "100000", "", "1,239,000", "1,200,000", "39,000", "3.25"},
        InterestCase{kInstallment, "MonthlyCutsTheFraction", kSavingsMonthly, Unknown::Maturity,
                     "12", "", "12", false, "100000", "", "1,280,932.80", "1,200,000", "80,932.80",
                     "6.74"},
        InterestCase{kInstallment, "Yearly", kSavingsYearly, Unknown::Maturity, "12", "", "12",
                     false, "100000", "", "1,276,649.79", "1,200,000", "76,649.79", "6.38"},
        InterestCase{kInstallment, "SolvedPayment", kSimple, Unknown::Amount, "12", "", "12", false,
                     "", "1278000", "100,000", "1,200,000", "78,000", "6.5"},
        // The period comes from a single-precision search in hundredths of a month: it ends a
        // little past 12, which shows in the totals, not in the period's two digits.
        InterestCase{kInstallment, "PeriodInMonths", kSimple, Unknown::Period, "12", "", "", false,
                     "100000", "1278000", "12.00", "1,200,001.81", "77,998.18", "6.49"},
        InterestCase{kInstallment, "PeriodInYears", kSimple, Unknown::Period, "12", "", "", true,
                     "100000", "1278000", "1.00", "1,200,001.81", "77,998.18", "6.49"}),
    caseName);

TEST(DepositPage, StartsSolvingTheMaturityWithSimpleInterestInMonths) {
    DepositPage page;
    EXPECT_EQ(page.unknown(), Unknown::Maturity);
    EXPECT_EQ(page.method(), 0);
    EXPECT_EQ(page.methodNames()[0], "단리");
    EXPECT_FALSE(page.periodInYears());
    EXPECT_FALSE(page.isFieldEnabled(static_cast<int>(DepositControl::MaturityEdit)));
    EXPECT_EQ(page.currentField(), FinancialPage::kNoField);
}

}  // namespace
}  // namespace numiko
