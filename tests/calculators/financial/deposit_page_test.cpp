/*
 * Drives a DepositPage without widgets through a table of cases. Each case sets the interest
 * method, the period unit and the unknown, then keys in every field except the unknown one and
 * calculates. It then compares the shown text of the solved field and of the principal, interest
 * and yield totals. The setters run before any field is keyed. A last test checks the page's
 * starting state.
 */
#include "calculators/financial/deposit_page.h"

#include <gtest/gtest.h>

#include "calculators/financial/financial_texts.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

using Id = DepositControl;
namespace texts = financial_texts;

// These values go straight to setMethod, so their order is the method index: Simple is 0, which
// the start-state test reads back as "단리".
enum Method { Simple, Yearly, HalfYearly, Quarterly, Monthly };

// Every field is text as keyed or as shown, so the expected values carry the page's grouping
// commas, e.g. "1,050,000", while the keyed ones have none.
struct DepositCase {
    const char* name;
    Method method;
    Unknown unknown;
    const char* rate;
    const char* tax;  // empty: "적용" unchecked
    const char* period;
    // True when the period field counts years rather than months, as in YearlyOverTwoYears, where
    // "2" gives two yearly compoundings of 10 %.
    bool years;
    const char* deposit;
    const char* maturity;
    // Expected: the unknown's field, principal, interest, yield.
    const char* solved;
    const char* principal;
    const char* interest;
    const char* yield;
};

// gtest calls this to print a parameter, so a failing case is reported by its name alone.
void PrintTo(const DepositCase& c, std::ostream* os) {
    *os << c.name;
}

class DepositCalculation : public testing::TestWithParam<DepositCase> {};

TEST_P(DepositCalculation, SolvesTheUnknownAndTheTotals) {
    const DepositCase& c = GetParam();
    DepositPage page;
    page.setMethod(c.method);
    page.setPeriodInYears(c.years);
    page.selectUnknown(c.unknown);
    keyIn(page, Id::RateEdit, c.rate);
    // An empty tax text leaves the tax unapplied, so rows without tax skip both the checkbox and
    // its edit.
    if (*c.tax != '\0') {
        page.setTaxApplied(true);
        keyIn(page, Id::TaxEdit, c.tax);
    }
    // The unknown's own edit is never keyed, so a row may leave that value "".
    if (c.unknown != Unknown::Period) keyIn(page, Id::PeriodEdit, c.period);
    if (c.unknown != Unknown::Amount) keyIn(page, Id::DepositEdit, c.deposit);
    if (c.unknown != Unknown::Maturity) keyIn(page, Id::MaturityEdit, c.maturity);
    page.Calculate();

    EXPECT_EQ(page.takeMessage(), "");
    // Any unknown other than Period or Amount is taken as Maturity.
    const Id solvedField = c.unknown == Unknown::Period   ? Id::PeriodEdit
                           : c.unknown == Unknown::Amount ? Id::DepositEdit
                                                          : Id::MaturityEdit;
    EXPECT_EQ(shown(page, solvedField), c.solved);
    EXPECT_EQ(shown(page, Id::PrincipalTotal), c.principal);
    EXPECT_EQ(shown(page, Id::InterestTotal), c.interest);
    EXPECT_EQ(shown(page, Id::Yield), c.yield);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, DepositCalculation,
    testing::Values(
        DepositCase{"SimpleInterest", Simple, Unknown::Maturity, "5", "", "12", false, "1000000",
                    "", "1,050,000", "1,000,000", "50,000", "5"},
        DepositCase{"SimpleWithTax", Simple, Unknown::Maturity, "5", "15.4", "12", false, "1000000",
                    "", "1,042,300", "1,000,000", "42,300", "4.23"},
        DepositCase{"YearlyOverTwoYears", Yearly, Unknown::Maturity, "10", "", "2", true, "1000000",
                    "", "1,210,000", "1,000,000", "210,000", "21"},
        DepositCase{"HalfYearly", HalfYearly, Unknown::Maturity, "10", "", "12", false, "1000000",
                    "", "1,102,500", "1,000,000", "102,500", "10.25"},
        DepositCase{"QuarterlyCutsTheFraction", Quarterly, Unknown::Maturity, "8", "", "12", false,
                    "1000000", "", "1,082,432.16", "1,000,000", "82,432.16", "8.24"},
        DepositCase{"Monthly", Monthly, Unknown::Maturity, "12", "", "12", false, "1000000", "",
                    "1,126,825.03", "1,000,000", "126,825.03", "12.68"},
        DepositCase{"SolvedDepositIsRounded", Simple, Unknown::Amount, "5", "", "12", false, "",
                    "1050000", "1,000,000", "1,000,000", "50,000", "5"},
        DepositCase{"SolvedDepositRoundsHalfUp", Simple, Unknown::Amount, "5", "", "12", false, "",
                    "1050001", "1,000,001", "1,000,000.95", "50,000.04", "5.00"},
        DepositCase{"PeriodInMonths", Simple, Unknown::Period, "5", "", "", false, "1000000",
                    "1050000", "12", "1,000,000", "50,000", "5"},
        DepositCase{"PeriodInYears", Simple, Unknown::Period, "5", "", "", true, "1000000",
                    "1100000", "2", "1,000,000", "100,000", "10"},
        // The logarithm's double-precision noise must not cut three years to 2.99.
        DepositCase{"CompoundedPeriodInYears", Yearly, Unknown::Period, "10", "", "", true,
                    "1000000", "1331000", "3", "1,000,000", "331,000", "33.1"},
        DepositCase{"HalfYearlyPeriodInMonths", HalfYearly, Unknown::Period, "10", "", "", false,
                    "1000000", "1102500", "12", "1,000,000", "102,500", "10.25"},
        // The maturity was cut to whole cents, so the period falls just short of 12 months.
        DepositCase{"CutMaturityFallsShort", Monthly, Unknown::Period, "12", "", "", false,
                    "1000000", "1126825.03", "11.99", "1,000,000", "126,825.03", "12.68"}),
    [](const auto& info) { return std::string(info.param.name); });

// The maturity is the default unknown, so its edit starts disabled, and no field has the focus
// yet.
TEST(DepositPage, StartsSolvingTheMaturityWithSimpleInterestInMonths) {
    DepositPage page;
    EXPECT_EQ(page.unknown(), Unknown::Maturity);
    EXPECT_EQ(page.method(), 0);
    EXPECT_EQ(page.methodNames()[0], "단리");
    EXPECT_FALSE(page.periodInYears());
    EXPECT_FALSE(page.isFieldEnabled(static_cast<int>(Id::MaturityEdit)));
    EXPECT_EQ(page.currentField(), FinancialPage::kNoField);
}

}  // namespace
}  // namespace numiko
