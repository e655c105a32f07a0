// The deposit and installment pages: each method solving each unknown, with the totals.
#include <gtest/gtest.h>

#include <memory>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/installment_page.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

// These choose the page type, the first member of each case.
constexpr bool kDeposit = false;
constexpr bool kInstallment = true;
// Methods by their place in each page's combo.
constexpr int kSimple = 0;
constexpr int kYearly = 1;
constexpr int kHalfYearly = 2;
constexpr int kQuarterly = 3;
constexpr int kMonthly = 4;
// The installment combo lists fewer methods, so its yearly and monthly take indexes 1 and 2, which
// mean Yearly and HalfYearly on the deposit page.
constexpr int kSavingsYearly = 1;
constexpr int kSavingsMonthly = 2;

// The members mirror InterestEntry, except tax: an empty string here becomes nullptr before the
// entry is built.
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
    // An empty tax becomes nullptr, which leaves tax unapplied; a non-empty tax is applied and
    // typed.
    const std::unique_ptr<InterestPage> page =
        filledInterestPage({c.installment, c.method, c.unknown, c.years, c.rate,
                            *c.tax != '\0' ? c.tax : nullptr, c.period, c.amount, c.maturity});
    const InterestPage::Layout& ids = page->layout();
    page->Calculate();

    // An empty message means Calculate accepted the inputs.
    EXPECT_EQ(page->takeMessage(), "");
    // Amount maps to the deposit on one page and to the monthly payment on the other, through the
    // page's layout.
    const int solvedField = c.unknown == Unknown::Period   ? ids.period
                            : c.unknown == Unknown::Amount ? ids.amount
                                                           : ids.maturity;
    EXPECT_EQ(page->fieldText(solvedField), c.solved);
    EXPECT_EQ(page->lastResult(), KeypadPage::removeGrouping(c.solved));  // what Ctrl+C copies
    EXPECT_EQ(page->fieldText(ids.principalTotal), c.principal);
    EXPECT_EQ(page->fieldText(ids.interestTotal), c.interest);
    EXPECT_EQ(page->fieldText(ids.yield), c.yield);
}

// Names each generated test after the case's name member; it serves every case struct that has
// one.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}

// Simple 5% on 1,000,000 for 12 months earns 50,000; a 15.4% tax takes 7,700, leaving 42,300, a
// 4.23% yield. Half-yearly at 10% gives 1.05² = 1.1025, and quarterly at 8% gives 1.02⁴ =
// 1.08243216, cut to 1,082,432.16. Solving the deposit from 1,050,001 gives 1,000,000.952…, shown
// rounded as 1,000,001 while the principal total keeps 1,000,000.95. ln(1.331)/ln(1.1) must come
// out as exactly 3 years.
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
    caseName<InterestCase>);

// Simple 12% on 100,000 a month for 12 months earns 1,000 per payment-month over 12+11+…+1 = 78
// payment-months, which is 78,000 on 1,200,000 paid, a 6.5% yield. Monthly compounding earns
// 100,000 × (1.01 + 1.01² + … + 1.01¹² − 12) = 80,932.80.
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
    caseName<InterestCase>);

// ====== Interest before and after tax ======

struct TaxCase {
    const char* name;
    // The entries are built with designated initializers, so every member not named takes its
    // default initializer, as the unknown's edit does here.
    InterestEntry entry;
    // Expected: interest before tax, the tax, interest after tax (the interest total).
    const char* before;
    const char* tax;
    const char* after;
};

void PrintTo(const TaxCase& c, std::ostream* os) {
    *os << c.name;
}

class InterestAndTax : public testing::TestWithParam<TaxCase> {};

// The interest before tax less the tax is the interest shown after it, to the cent.
TEST_P(InterestAndTax, ShowsInterestBeforeTaxTheTaxAndAfterIt) {
    const TaxCase& c = GetParam();
    const std::unique_ptr<InterestPage> page = filledInterestPage(c.entry);
    const InterestPage::Layout& ids = page->layout();
    page->Calculate();
    EXPECT_EQ(page->takeMessage(), "");
    EXPECT_EQ(page->fieldText(ids.interestBeforeTax), c.before);
    EXPECT_EQ(page->fieldText(ids.taxAmount), c.tax);
    EXPECT_EQ(page->fieldText(ids.interestTotal), c.after);
}

// In DepositSolvedPeriod, a 9.5% tax leaves 4.525% a year, so 90,500 after tax on 1,000,000 takes
// 2 years, and the interest before tax is 100,000. In InstallmentSimple, 78,000 × 9.5% = 7,410. In
// the monthly cases the tax is the gap between before and after, for example 126,825.03 −
// 106,379.50 = 20,445.53.
INSTANTIATE_TEST_SUITE_P(
    Pages, InterestAndTax,
    testing::Values(TaxCase{"DepositSimple",
                            {.method = kSimple,
                             .unknown = Unknown::Maturity,
                             .rate = "5",
                             .tax = "15.4",
                             .period = "12",
                             .amount = "1000000"},
                            "50,000",
                            "7,700",
                            "42,300"},
                    TaxCase{"DepositWithoutTax",
                            {.method = kSimple,
                             .unknown = Unknown::Maturity,
                             .rate = "5",
                             .tax = nullptr,
                             .period = "12",
                             .amount = "1000000"},
                            "50,000",
                            "0",
                            "50,000"},
                    // Interest compounds at the rate the tax leaves: the tax is what that costs.
                    TaxCase{"DepositMonthly",
                            {.method = kMonthly,
                             .unknown = Unknown::Maturity,
                             .rate = "12",
                             .tax = "15.4",
                             .period = "12",
                             .amount = "1000000"},
                            "126,825.03",
                            "20,445.53",
                            "106,379.50"},
                    TaxCase{"DepositSolvedFromItsMaturity",
                            {.method = kSimple,
                             .unknown = Unknown::Amount,
                             .rate = "5",
                             .tax = "15.4",
                             .period = "12",
                             .maturity = "1042300"},
                            "50,000",
                            "7,700",
                            "42,300"},
                    TaxCase{"DepositSolvedPeriod",
                            {.method = kSimple,
                             .unknown = Unknown::Period,
                             .rate = "5",
                             .tax = "9.5",
                             .amount = "1000000",
                             .maturity = "1090500"},
                            "100,000",
                            "9,500",
                            "90,500"},
                    TaxCase{"InstallmentSimple",
                            {.installment = true,
                             .method = kSimple,
                             .unknown = Unknown::Maturity,
                             .rate = "12",
                             .tax = "9.5",
                             .period = "12",
                             .amount = "100000"},
                            "78,000",
                            "7,410",
                            "70,590"},
                    TaxCase{"InstallmentMonthly",
                            {.installment = true,
                             .method = kSavingsMonthly,
                             .unknown = Unknown::Maturity,
                             .rate = "12",
                             .tax = "9.5",
                             .period = "12",
                             .amount = "100000"},
                            "80,932.80",
                            "7,946.52",
                            "72,986.28"}),
    caseName<TaxCase>);

// Each preset fills the tax rate and applies it; a rate typed over it leaves the preset.
TEST(InterestPage, TaxPresetsFillTheRate) {
    InstallmentPage page;
    // A new page has no preset, which the page reports as -1.
    EXPECT_EQ(page.taxPreset(), -1);
    const struct {
        int preset;
        const char* rate;
    } presets[] = {{0, "15.4"}, {1, "9.5"}, {2, "0"}};
    for (const auto& p : presets) {
        // Each preset both turns tax on and writes its rate; the third one writes a rate of 0.
        page.applyTaxPreset(p.preset);
        EXPECT_TRUE(page.taxApplied());
        EXPECT_EQ(shown(page, InstallmentControl::TaxEdit), p.rate);
        EXPECT_EQ(page.taxPreset(), p.preset);
    }
    // A rate typed over preset 2 drops the preset. Unchecking tax after preset 0 drops it as well.
    keyIn(page, InstallmentControl::TaxEdit, "22");
    EXPECT_EQ(page.taxPreset(), -1);
    page.applyTaxPreset(0);
    page.setTaxApplied(false);
    EXPECT_EQ(page.taxPreset(), -1);
}

// A solved period is shown in years and months beside its figure, in either unit.
TEST(InterestPage, ASolvedPeriodReadsInYearsAndMonths) {
    // Simple 12% a year takes 1,000,000 to 1,575,000 in 0.575 / 0.12 = 4.7916… years. The field
    // cuts this to 4.79, while the words use the months, 57.5, which gives 4 years and 9.5 months.
    auto page = filledInterestPage({.method = kSimple,
                                    .unknown = Unknown::Period,
                                    .years = true,
                                    .rate = "12",
                                    .amount = "1000000",
                                    .maturity = "1575000"});
    page->Calculate();
    EXPECT_EQ(page->fieldText(page->layout().period), "4.79");
    EXPECT_EQ(page->periodWords(), "4년 9.5개월");
    // Once the period is no longer the unknown, periodWords is empty.
    page->selectUnknown(Unknown::Maturity);
    EXPECT_EQ(page->periodWords(), "");
}

TEST(FinancialPage, MonthsInYearsAndMonths) {
    const struct {
        const char* months;
        const char* words;
    } cases[] = {{"69", "5년 9개월"},     {"12", "1년"},
                 {"9", "9개월"},          {"11.99", "11.99개월"},
                 {"12.001", "1년"},       {"0.5", "0.5개월"},
                 {"0", "0개월"},          {"1200", "100년"},
                 {"25.5", "2년 1.5개월"}, {"35.999", "2년 11.99개월"}};
    // Months split into whole years and a remainder cut to hundredths. 35.999 gives 2 years and
    // 11.99 months, and 12.001 gives just 1 year because its remainder cuts to zero. Anything
    // under 12, such as 11.99, stays in months alone, and 0 still reads as 0 months.
    for (const auto& c : cases)
        EXPECT_EQ(FinancialPage::periodInWords(BigNumber(c.months)), c.words) << c.months;
}

TEST(DepositPage, StartsSolvingTheMaturityWithSimpleInterestInMonths) {
    // A new deposit page solves the maturity by simple interest, method index 0, with the period
    // in months. Its maturity edit is therefore disabled, and no field is current until one is
    // focused.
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
