/*
 * Drives an InstallmentPage through its own setters and keyIn, then checks the solved edit and the
 * three totals after one Calculate. Each case sets the method, the period unit and the unknown
 * before any typing. It types the rate, applies and types the tax only when one is given, and
 * fills every remaining input except the unknown's edit. The expected texts are written as the
 * page shows them, grouped and with the page's own decimals, and they match the installment cases
 * of the shared interest-page tests.
 */
#include "calculators/financial/installment_page.h"

#include <gtest/gtest.h>

#include "calculators/financial/financial_texts.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

using Id = InstallmentControl;
namespace texts = financial_texts;

// The enumerators go straight into setMethod, so their order follows the installment page's combo:
// 0 simple, 1 yearly, 2 monthly, the same indexes the interest-page tests use for the installment
// page.
enum Method { Simple, Yearly, Monthly };

struct InstallmentCase {
    const char* name;
    Method method;
    Unknown unknown;
    const char* rate;
    const char* tax;  // empty: "적용" unchecked
    const char* period;
    bool years;
    const char* payment;
    const char* maturity;
    // Expected: the unknown's field, total paid, interest, yield.
    const char* solved;
    const char* principal;
    const char* interest;
    const char* yield;
};

void PrintTo(const InstallmentCase& c, std::ostream* os) {
    *os << c.name;
}

class InstallmentCalculation : public testing::TestWithParam<InstallmentCase> {};

TEST_P(InstallmentCalculation, SolvesTheUnknownAndTheTotals) {
    const InstallmentCase& c = GetParam();
    InstallmentPage page;
    page.setMethod(c.method);
    // The unit and the unknown are set before anything is typed, so the period is read in the
    // chosen unit and the unknown's edit is already emptied and disabled.
    page.setPeriodInYears(c.years);
    page.selectUnknown(c.unknown);
    keyIn(page, Id::RateEdit, c.rate);
    // An empty tax string means tax is left off; otherwise tax is switched on first and only then
    // is its rate typed.
    if (*c.tax != '\0') {
        page.setTaxApplied(true);
        keyIn(page, Id::TaxEdit, c.tax);
    }
    // The unknown's own edit is skipped, since the page fills it in.
    if (c.unknown != Unknown::Period) keyIn(page, Id::PeriodEdit, c.period);
    if (c.unknown != Unknown::Amount) keyIn(page, Id::PaymentEdit, c.payment);
    if (c.unknown != Unknown::Maturity) keyIn(page, Id::MaturityEdit, c.maturity);
    page.Calculate();

    EXPECT_EQ(page.takeMessage(), "");
    // For an Amount unknown the answer lands in the payment edit.
    const Id solvedField = c.unknown == Unknown::Period   ? Id::PeriodEdit
                           : c.unknown == Unknown::Amount ? Id::PaymentEdit
                                                          : Id::MaturityEdit;
    EXPECT_EQ(shown(page, solvedField), c.solved);
    EXPECT_EQ(shown(page, Id::PrincipalTotal), c.principal);
    EXPECT_EQ(shown(page, Id::InterestTotal), c.interest);
    EXPECT_EQ(shown(page, Id::Yield), c.yield);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, InstallmentCalculation,
    testing::Values(
        InstallmentCase{"SimpleInterest", Simple, Unknown::Maturity, "12", "", "12", false,
                        "100000", "", "1,278,000", "1,200,000", "78,000", "6.5"},
        InstallmentCase{"SimpleInYearsWithTax", Simple, Unknown::Maturity, "12", "50", "1", true,
                        "100000", "", "1,239,000", "1,200,000", "39,000", "3.25"},
        InstallmentCase{"MonthlyCutsTheFraction", Monthly, Unknown::Maturity, "12", "", "12", false,
                        "100000", "", "1,280,932.80", "1,200,000", "80,932.80", "6.74"},
        InstallmentCase{"Yearly", Yearly, Unknown::Maturity, "12", "", "12", false, "100000", "",
                        "1,276,649.79", "1,200,000", "76,649.79", "6.38"},
        InstallmentCase{"SolvedPayment", Simple, Unknown::Amount, "12", "", "12", false, "",
                        "1278000", "100,000", "1,200,000", "78,000", "6.5"},
        // The period comes from a single-precision search in hundredths of a month: it ends a
        // little past 12, which shows in the totals, not in the period's two digits.
        InstallmentCase{"PeriodInMonths", Simple, Unknown::Period, "12", "", "", false, "100000",
                        "1278000", "12.00", "1,200,001.81", "77,998.18", "6.49"},
        InstallmentCase{"PeriodInYears", Simple, Unknown::Period, "12", "", "", true, "100000",
                        "1278000", "1.00", "1,200,001.81", "77,998.18", "6.49"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numiko
