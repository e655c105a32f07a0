// The loan page: each repayment method keyed in and its results, the schedule against the
// results and against the annuity formula, and the inputs it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calculators/financial/financial_texts.h"
#include "calculators/financial/loan_page.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

namespace texts = financial_texts;
using Id = LoanControl;

// One loan as keyed in. An empty string keys nothing into its field, which leaves that field
// cleared. The flags read the term and the grace in years rather than months.
struct LoanEntry {
    LoanMethod method = LoanMethod::EqualPayment;
    const char* principal = "";
    const char* rate = "";
    const char* term = "";
    bool years = false;
    const char* grace = "";
    bool graceYears = false;
};

// The method and the unit flags are set before any keys, because the method decides below whether
// the grace edit is enabled. Each field is focused and cleared before its keys go in, so filling a
// page a second time replaces every field rather than adding to it.
void fill(LoanPage& page, const LoanEntry& entry) {
    page.setMethod(static_cast<int>(entry.method));
    page.setTermInYears(entry.years);
    page.setGraceInYears(entry.graceYears);
    keyIn(page, Id::PrincipalEdit, entry.principal);
    keyIn(page, Id::RateEdit, entry.rate);
    keyIn(page, Id::TermEdit, entry.term);
    // Under the bullet method the grace edit is disabled, and its text is then not keyed at all.
    if (page.isFieldEnabled(static_cast<int>(Id::GraceEdit)))
        keyIn(page, Id::GraceEdit, entry.grace);
}

// Strips the thousands separators before parsing, so shown text such as "1,132,048" compares as a
// number with the schedule cells.
BigNumber number(std::string_view text) {
    return BigNumber::parse(KeypadPage::removeGrouping(text));
}

// ====== Results of each method ======

struct LoanCase {
    // Gives the test its name, through the suite's name generator and PrintTo, so it must be
    // unique among the cases.
    const char* name;
    LoanEntry entry;
    // What the page shows.
    const char* monthly;
    // During a grace period the first payment is interest only: 10,000,000 × 4.5 / 1200 = 37,500.
    const char* first;
    // The last payment takes what the cut to whole won left. At 1,000,000 over 3 months, two
    // payments of 333,333 leave 333,334.
    const char* last;
    const char* interest;
    // Always the principal plus the total interest: 100,000,000 + 93,255,665 = 193,255,665.
    const char* paid;
};

// Gives a failing case its name in the gtest output instead of a dump of the struct's bytes.
void PrintTo(const LoanCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr LoanMethod kEqualPayment = LoanMethod::EqualPayment;
constexpr LoanMethod kEqualPrincipal = LoanMethod::EqualPrincipal;
constexpr LoanMethod kBullet = LoanMethod::Bullet;

// A traced case is EqualPrincipal: 12,000,000 over 12 months repays 1,000,000 a month. The first
// interest is 12,000,000 × 6 / 1200 = 60,000, and the last is 1,000,000 × 0.005 = 5,000, which
// gives a payment of 1,005,000. The balances 12M down to 1M sum to 78M, and 78M × 0.005 = 390,000
// of interest. Under Bullet, 50,000,000 × 3.6 / 1200 = 150,000 a month, and 24 months of it make
// 3,600,000.
const LoanCase kLoanCases[] = {
    // The annuity of 100,000,000 at 5 % over 30 years is 536,821.62 a month.
    {"EqualPaymentThirtyYears",
     {.method = kEqualPayment, .principal = "100000000", .rate = "5", .term = "30", .years = true},
     "536,821",
     "536,821",
     "536,926",
     "93,255,665",
     "193,255,665"},
    {"EqualPaymentAfterGrace",
     {.method = kEqualPayment, .principal = "10000000", .rate = "4.5", .term = "12", .grace = "3"},
     "1,132,048",
     "37,500",
     "1,132,048",
     "300,932",
     "10,300,932"},
    {"EqualPaymentFiveYears",
     {.method = kEqualPayment, .principal = "30000000", .rate = "7.25", .term = "60"},
     "597,580",
     "597,580",
     "597,604",
     "5,854,824",
     "35,854,824"},
    // Without interest the payment is the principal over the months, the last one taking
    // what the cut left.
    {"EqualPaymentWithoutInterest",
     {.method = kEqualPayment, .principal = "1000000", .rate = "0", .term = "7"},
     "142,857",
     "142,857",
     "142,858",
     "0",
     "1,000,000"},
    // A payment cut to the monthly interest repays nothing before the last month.
    {"EqualPaymentCutToTheInterest",
     {.method = kEqualPayment, .principal = "1000", .rate = "20", .term = "360"},
     "16",
     "16",
     "1,016",
     "5,760",
     "6,760"},
    {"EqualPaymentAtAlmostAHundredPercentAMonth",
     {.method = kEqualPayment, .principal = "5000000", .rate = "1199", .term = "12"},
     "4,997,059",
     "4,997,059",
     "4,997,284",
     "54,964,933",
     "59,964,933"},
    {"EqualPrincipal",
     {.method = kEqualPrincipal, .principal = "12000000", .rate = "6", .term = "1", .years = true},
     "1,060,000",
     "1,060,000",
     "1,005,000",
     "390,000",
     "12,390,000"},
    // A grace of a year in years, then 24 months of 416,666 won of principal.
    {"EqualPrincipalAfterGrace",
     {.method = kEqualPrincipal,
      .principal = "10000000",
      .rate = "5",
      .term = "3",
      .years = true,
      .grace = "1",
      .graceYears = true},
     "458,332",
     "41,666",
     "418,418",
     "1,020,815",
     "11,020,815"},
    {"EqualPrincipalWithoutInterest",
     {.method = kEqualPrincipal, .principal = "1000000", .rate = "0", .term = "3"},
     "333,333",
     "333,333",
     "333,334",
     "0",
     "1,000,000"},
    {"Bullet",
     {.method = kBullet, .principal = "50000000", .rate = "3.6", .term = "2", .years = true},
     "150,000",
     "150,000",
     "50,150,000",
     "3,600,000",
     "53,600,000"},
    {"BulletOfOneMonth",
     {.method = kBullet, .principal = "1200", .rate = "5", .term = "1"},
     "5",
     "1,205",
     "1,205",
     "5",
     "1,205"},
    // The largest principal the page takes keeps every won of its 48 digits.
    {"LargestPrincipal",
     {.method = kEqualPrincipal,
      .principal = "999999999999999999999999999999999999999999999999",
      .rate = "7.7",
      .term = "24",
      .grace = "2"},
     "51,871,212,121,212,121,212,121,212,121,212,121,212,121,212,120",
     "6,416,666,666,666,666,666,666,666,666,666,666,666,666,666,666",
     "45,746,212,121,212,121,212,121,212,121,212,121,212,121,212,131",
     "86,624,999,999,999,999,999,999,999,999,999,999,999,999,999,990",
     "1,086,624,999,999,999,999,999,999,999,999,999,999,999,999,999,989"},
    // A grace period of half a year in years is 6 months.
    {"GraceOfHalfAYear",
     {.method = kEqualPrincipal,
      .principal = "1200000",
      .rate = "12",
      .term = "12",
      .grace = "0.5",
      .graceYears = true},
     "212,000",
     "12,000",
     "202,000",
     "114,000",
     "1,314,000"},
};

class LoanCalculation : public testing::TestWithParam<LoanCase> {};

// Both tests in this suite run on every entry of kLoanCases.
TEST_P(LoanCalculation, ShowsThePaymentsAndTotals) {
    const LoanCase& c = GetParam();
    LoanPage page;
    fill(page, c.entry);
    page.Calculate();
    // An empty message means the page accepted the inputs rather than refusing them.
    EXPECT_EQ(page.takeMessage(), "");
    EXPECT_EQ(shown(page, Id::MonthlyPayment), c.monthly);
    EXPECT_EQ(shown(page, Id::FirstPayment), c.first);
    EXPECT_EQ(shown(page, Id::LastPayment), c.last);
    EXPECT_EQ(shown(page, Id::InterestTotal), c.interest);
    EXPECT_EQ(shown(page, Id::TotalPaid), c.paid);
    // The copied result is the monthly payment without its grouping.
    EXPECT_EQ(page.lastResult(), KeypadPage::removeGrouping(c.monthly));  // what Ctrl+C copies
}

// Each row pays its principal and interest and leaves the balance before it less the
// principal; the columns add up to the totals shown, to the won, and the balance ends at 0.
TEST_P(LoanCalculation, ScheduleRowsAddUpToTheTotals) {
    const LoanCase& c = GetParam();
    LoanPage page;
    fill(page, c.entry);
    page.Calculate();
    // The schedule is only there after a successful Calculate, which is why it is optional.
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    ASSERT_FALSE(table->rows.empty());
    BigNumber payments, principal, interest;
    // Starts from the principal as keyed. The entry text carries no separators, so it parses as it
    // stands.
    BigNumber balance = number(c.entry.principal);
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        const auto& row = table->rows[i];
        // The columns are month, payment, principal, interest and the balance after the payment.
        ASSERT_EQ(row.size(), 5u);
        // Months count from 1 with no gaps, grace months included.
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(number(row[1]), number(row[2]) + number(row[3])) << "month " << row[0];
        balance -= number(row[2]);
        EXPECT_EQ(number(row[4]), balance) << "month " << row[0];
        // Grace months repay a principal of 0, and no month may repay less.
        EXPECT_GE(number(row[2]), 0) << "month " << row[0];
        payments += number(row[1]);
        principal += number(row[2]);
        interest += number(row[3]);
    }
    // Compared as text, so the final balance must read exactly "0", with no grouping and no
    // fraction.
    EXPECT_EQ(table->rows.back()[4], "0");
    EXPECT_EQ(principal, number(c.entry.principal));
    EXPECT_EQ(interest, number(shown(page, Id::InterestTotal)));
    EXPECT_EQ(payments, number(shown(page, Id::TotalPaid)));
    // Schedule cells carry no separators, so the shown values are ungrouped before being compared.
    EXPECT_EQ(table->rows.front()[1], KeypadPage::removeGrouping(shown(page, Id::FirstPayment)));
    EXPECT_EQ(table->rows.back()[1], KeypadPage::removeGrouping(shown(page, Id::LastPayment)));
}

// Names each instance after its case, which is why the case names must suit gtest test names.
INSTANTIATE_TEST_SUITE_P(Methods, LoanCalculation, testing::ValuesIn(kLoanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ====== 원리금균등 against the annuity formula ======

struct AnnuityCase {
    // Kept as text so that the same digits feed both strtold and BigNumber.
    const char* principal;
    const char* rate;
    int months;
};

// P r (1 + r)^n / ((1 + r)^n - 1), r = rate / 1200, in long double: far from a whole won in
// every case here, so its cut is the payment's.
long double annuity(const AnnuityCase& c) {
    const long double p = std::strtold(c.principal, nullptr);
    // Turns a yearly percentage into a monthly fraction: 5 gives 0.0041666…
    const long double r = std::strtold(c.rate, nullptr) / 1200;
    const long double growth = std::pow(1 + r, static_cast<long double>(c.months));
    // Needs a nonzero rate, because at 0 the growth less 1 is 0. Every case below has a positive
    // rate.
    return p * r * growth / (growth - 1);
}

class EqualPaymentFormula : public testing::TestWithParam<AnnuityCase> {};

// Every month but the last pays the annuity cut to whole won.
TEST_P(EqualPaymentFormula, EveryMonthButTheLastPaysTheAnnuity) {
    const AnnuityCase& c = GetParam();
    // The floor models the page's cut to whole won.
    const long double expected = std::floor(annuity(c));
    // Keeps the fraction at least a millionth away from either whole won. That way the error of
    // long double cannot move the expected payment across a won boundary.
    ASSERT_GT(annuity(c) - expected, 1e-6L);  // not at the edge of a won
    ASSERT_LT(annuity(c) - expected, 1 - 1e-6L);
    // Calls the schedule directly, without the page or any grace period.
    const std::vector<LoanRow> rows = loanSchedule({.principal = BigNumber(c.principal),
                                                    .yearlyRate = BigNumber(c.rate),
                                                    .months = c.months,
                                                    .method = LoanMethod::EqualPayment});
    // With no grace, there is one row per month.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.months));
    // The last row is left out because it also carries the remainder of the cut. Payments of these
    // sizes are whole numbers that double holds exactly.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        ASSERT_EQ(BigNumber::toDouble(rows[i].payment), static_cast<double>(expected)) << i;
}

// The first case is the 536,821 of EqualPaymentThirtyYears, checked here against the formula.
INSTANTIATE_TEST_SUITE_P(Loans, EqualPaymentFormula,
                         testing::Values(AnnuityCase{"100000000", "5", 360},
                                         AnnuityCase{"300000000", "3.85", 480},
                                         AnnuityCase{"2500000", "12.9", 24},
                                         AnnuityCase{"777777", "0.1", 13},
                                         AnnuityCase{"50000000", "19.99", 120}));

// A month's interest takes the rate times the balance before dividing: 1,200 won at 5 % is
// exactly 5 won, never 4 from a monthly rate written out to its last digit.
TEST(LoanInterest, AWholeWonOfInterestIsNotLost) {
    EXPECT_EQ(monthInterest(BigNumber("1200"), BigNumber("5")), 5);
    // 1199 × 5 = 5,995, and 5,995 / 1200 = 4.99…, which is cut down to 4 rather than rounded up.
    EXPECT_EQ(monthInterest(BigNumber("1199"), BigNumber("5")), 4);
    // 3,000,000 × 3.3 = 9,900,000, and 9,900,000 / 1200 = 8,250 exactly.
    EXPECT_EQ(monthInterest(BigNumber("3000000"), BigNumber("3.3")), 8250);
}

// ====== Refused inputs ======

struct LoanRefusal {
    const char* name;
    LoanEntry entry;
    // Compared against what takeMessage returns for the refused entry.
    std::string_view message;
};

void PrintTo(const LoanRefusal& c, std::ostream* os) {
    *os << c.name;
}

class RefusedLoan : public testing::TestWithParam<LoanRefusal> {};

TEST_P(RefusedLoan, ShowsItsMessageAndKeepsTheLastResults) {
    LoanPage page;
    // A valid loan first, so there are results on the page that the refusal must leave alone.
    fill(page, {.principal = "1000000", .rate = "5", .term = "12"});
    page.Calculate();
    // 1,000,000 at 5 % over 12 months.
    ASSERT_EQ(shown(page, Id::MonthlyPayment), "85,607");

    // Method and flags come from the refused entry, which defaults to equal payment. Each field is
    // cleared first, so an empty string removes the earlier value.
    fill(page, GetParam().entry);
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), GetParam().message);
    EXPECT_EQ(shown(page, Id::MonthlyPayment), "85,607");
    // Although the shown figures stay, the refused Calculate withdraws the schedule.
    EXPECT_EQ(page.schedule(), std::nullopt);
    // Asking for the schedule with no valid calculation leaves this message behind.
    EXPECT_EQ(page.takeMessage(), texts::kCalculateFirst);
}

// The limits tested include: 48 digits for the principal, so a 49-digit 10^48 is out of range. The
// term may be at most 1200 months, so 1201 is too long. The monthly rate must be under 100 %, so
// 1200 % a year is refused while 1199 % is accepted above. The grace must be shorter than the
// term, so 12 of 12 months is refused, and so are 2 years against 12 months. A term of 1.01 years
// is 12.12 months, which is not a whole number of months.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedLoan,
    testing::Values(
        LoanRefusal{"NoPrincipal", {.rate = "5", .term = "12"}, texts::kLoanPrincipalMissing},
        LoanRefusal{"NoRate", {.principal = "1000", .term = "12"}, texts::kRateMissing},
        LoanRefusal{"NoTerm", {.principal = "1000", .rate = "5"}, texts::kPeriodMissing},
        LoanRefusal{"ZeroPrincipal",
                    {.principal = "0", .rate = "5", .term = "12"},
                    texts::kLoanNotPositive},
        LoanRefusal{"PrincipalBelowAWon",
                    {.principal = "1000.5", .rate = "5", .term = "12"},
                    texts::kLoanNotWholeWon},
        LoanRefusal{"PrincipalOfTenToThe48",
                    {.principal = "1000000000000000000000000000000000000000000000000",
                     .rate = "5",
                     .term = "12"},
                    texts::kOutOfRange},
        LoanRefusal{
            "ZeroTerm", {.principal = "1000", .rate = "5", .term = "0"}, texts::kTermNotPositive},
        LoanRefusal{"ZeroYears",
                    {.principal = "1000", .rate = "5", .term = "0.0", .years = true},
                    texts::kTermNotPositive},
        LoanRefusal{"PartOfAMonth",
                    {.principal = "1000", .rate = "5", .term = "12.5"},
                    texts::kTermNotWholeMonths},
        LoanRefusal{"PartOfAMonthInYears",
                    {.principal = "1000", .rate = "5", .term = "1.01", .years = true},
                    texts::kTermNotWholeMonths},
        LoanRefusal{"OverAHundredYears",
                    {.principal = "1000", .rate = "5", .term = "1201"},
                    texts::kTermTooLong},
        LoanRefusal{
            "HugeTerm",
            {.principal = "1000", .rate = "5", .term = "99999999999999999999", .years = true},
            texts::kTermTooLong},
        LoanRefusal{"HundredPercentAMonth",
                    {.principal = "1000", .rate = "1200", .term = "12"},
                    texts::kMonthlyRateTooHigh},
        LoanRefusal{"GraceAsLongAsTheTerm",
                    {.principal = "1000", .rate = "5", .term = "12", .grace = "12"},
                    texts::kGraceNotShorter},
        LoanRefusal{"GraceLongerThanTheTerm",
                    {.method = kEqualPrincipal,
                     .principal = "1000",
                     .rate = "5",
                     .term = "12",
                     .grace = "2",
                     .graceYears = true},
                    texts::kGraceNotShorter},
        LoanRefusal{"GraceInPartOfAMonth",
                    {.principal = "1000", .rate = "5", .term = "12", .grace = "0.3"},
                    texts::kGraceNotWholeMonths}),
    [](const auto& info) { return std::string(info.param.name); });

// ====== Choices ======

// 만기일시 repays at the end whatever the grace: the grace edit takes no keys, and what it
// held no longer counts.
TEST(LoanPage, BulletDisablesTheGracePeriod) {
    LoanPage page;
    // A grace of 24 months against 12 would be refused if it still counted.
    fill(page, {.principal = "1200", .rate = "5", .term = "12", .grace = "24"});
    // The grace edit has focus when the method changes, so the test checks that the focus is
    // dropped.
    page.focusField(static_cast<int>(Id::GraceEdit));
    page.setMethod(static_cast<int>(kBullet));
    EXPECT_FALSE(page.isFieldEnabled(static_cast<int>(Id::GraceEdit)));
    EXPECT_EQ(page.currentField(), FinancialPage::kNoField);
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), "");
    // 1,200 × 5 / 1200 = 5 a month, so 12 months give 60 plus the principal, 1,260.
    EXPECT_EQ(shown(page, Id::TotalPaid), "1,260");
    page.setMethod(static_cast<int>(kEqualPayment));
    // Switching back enables the edit again, so the method alone decides whether it is enabled.
    EXPECT_TRUE(page.isFieldEnabled(static_cast<int>(Id::GraceEdit)));
}

TEST(LoanPage, KeepsItsInputsAndChoices) {
    // The store is the only thing the two pages share.
    MemorySettingsStore store;
    {
        LoanPage page;
        // graceYears stays false, so the grace of 6 is read in months.
        fill(page, {.method = kEqualPrincipal,
                    .principal = "250000000",
                    .rate = "4.2",
                    .term = "30",
                    .years = true,
                    .grace = "6"});
        // The same key must be used to restore.
        page.keep(store, "loan");
    }
    LoanPage page;
    page.restore(store, "loan");
    EXPECT_EQ(page.method(), kEqualPrincipal);
    EXPECT_TRUE(page.termInYears());
    EXPECT_FALSE(page.graceInYears());
    // A restored principal is shown with its grouping.
    EXPECT_EQ(shown(page, Id::PrincipalEdit), "250,000,000");
    EXPECT_EQ(shown(page, Id::RateEdit), "4.2");
    EXPECT_EQ(shown(page, Id::TermEdit), "30");
    EXPECT_EQ(shown(page, Id::GraceEdit), "6");
    EXPECT_EQ(shown(page, Id::MonthlyPayment), "");  // results are not kept
}

}  // namespace
}  // namespace numiko
