// The table under "상세": its rows for each page and its comma-separated copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/financial_texts.h"
#include "calculators/financial/installment_page.h"
#include "calculators/financial/loan_page.h"
#include "calculators/financial/schedule_table.h"
#include "calculators/financial/time_value_page.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

namespace texts = financial_texts;

// Turns the points schedulePoints gives for a typed end and step into the page's plain texts, so
// each test compares strings; maxRows caps how many points come back.
std::vector<std::string> pointTexts(const char* end, const char* step, std::size_t maxRows) {
    std::vector<std::string> texts;
    for (const BigNumber& point : schedulePoints(BigNumber(end), BigNumber(step), maxRows))
        texts.push_back(FinancialPage::plainText(point));
    return texts;
}

// Traced cases: end 3 with step 1 gives 1, 2, 3. End 2.5 stops stepping at 2 and then adds the end
// 2.5 itself. End 0.5, below one step, gives the end alone. End 0 gives no point at all.
TEST(SchedulePoints, StepToTheEndAndEndThere) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(pointTexts("3", "1", 10), (Texts{"1", "2", "3"}));
    EXPECT_EQ(pointTexts("2.5", "1", 10), (Texts{"1", "2", "2.5"}));
    EXPECT_EQ(pointTexts("24", "6", 10), (Texts{"6", "12", "18", "24"}));
    EXPECT_EQ(pointTexts("0.5", "1", 10), (Texts{"0.5"}));
    EXPECT_EQ(pointTexts("0", "1", 10), Texts{});
    // A long schedule keeps its first rows and its last.
    EXPECT_EQ(pointTexts("1000000", "1", 4), (Texts{"1", "2", "3", "1000000"}));
}

// Gives the header line, then one line per row, each ended by a newline. A cell is quoted only
// when it holds a comma or a quote, and a quote inside is doubled, so a"b becomes "a""b" while
// 100000 stays bare.
TEST(ScheduleCsv, HeaderThenRowsQuotingOnlyWhatNeedsIt) {
    const ScheduleTable table{{"회차", "잔액"}, {{"1", "100000"}, {"2", "1,5"}, {"3", "a\"b"}}};
    EXPECT_EQ(toCsv(table), "회차,잔액\n1,100000\n2,\"1,5\"\n3,\"a\"\"b\"\n");
}

// A schedule belongs only to the inputs of the last calculation. Before any Calculate, and again
// after one more key, schedule() returns nullopt and leaves kCalculateFirst as the message.
TEST(Schedule, AsksForACalculationFirstAndAfterEveryChange) {
    InstallmentPage page;
    EXPECT_EQ(page.schedule(), std::nullopt);
    EXPECT_EQ(page.takeMessage(), texts::kCalculateFirst);

    keyIn(page, InstallmentControl::RateEdit, "12");
    keyIn(page, InstallmentControl::PeriodEdit, "12");
    keyIn(page, InstallmentControl::PaymentEdit, "100000");
    page.Calculate();
    ASSERT_TRUE(page.schedule().has_value());
    // Any typed key counts as a change, whichever field has focus, and drops the schedule
    // calculated before it.
    page.InsertKeyText("0");
    EXPECT_EQ(page.schedule(), std::nullopt);
    EXPECT_EQ(page.takeMessage(), texts::kCalculateFirst);
}

// 12 % a year is 1 % a month, and each payment earns it every month it has been paid in. Month 2
// has 1000 on each of two payments, 2000, so the balance is 101000 + 100000 + 2000 = 203000. Month
// 12 has interest 12000, and the balance is 1200000 paid plus 1000 × (1 + … + 12) = 78000, which
// makes 1278000.
TEST(Schedule, InstallmentMonthByMonthEndsAtTheMaturity) {
    InstallmentPage page;
    keyIn(page, InstallmentControl::RateEdit, "12");
    keyIn(page, InstallmentControl::PeriodEdit, "12");
    keyIn(page, InstallmentControl::PaymentEdit, "100000");
    page.Calculate();
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->header, (std::vector<std::string>{"회차", "납입금", "이자", "잔액"}));
    ASSERT_EQ(table->rows.size(), 12u);
    // Month 1: the payment earns a month, 1 %; month 2: both payments, one of them twice.
    EXPECT_EQ(table->rows[0], (std::vector<std::string>{"1", "100000.00", "1000.00", "101000.00"}));
    EXPECT_EQ(table->rows[1], (std::vector<std::string>{"2", "100000.00", "2000.00", "203000.00"}));
    EXPECT_EQ(table->rows[11],
              (std::vector<std::string>{"12", "100000.00", "12000.00", "1278000.00"}));
}

// Method 2 compounds each six months, so 10 % a year is 5 % a period. 1000000 earns 50000 and
// becomes 1050000; then 52500 is earned on that, giving 1102500; then 55125, giving 1157625. The
// maturity field shows that total grouped and without cents.
TEST(Schedule, DepositBalancePerCompoundingPeriod) {
    DepositPage page;
    page.setMethod(2);  // 6개월복리
    keyIn(page, DepositControl::RateEdit, "10");
    keyIn(page, DepositControl::PeriodEdit, "18");
    keyIn(page, DepositControl::DepositEdit, "1000000");
    page.Calculate();
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->header, (std::vector<std::string>{"개월", "이자", "잔액"}));
    ASSERT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(table->rows[0], (std::vector<std::string>{"6", "50000.00", "1050000.00"}));
    EXPECT_EQ(table->rows[1], (std::vector<std::string>{"12", "52500.00", "1102500.00"}));
    EXPECT_EQ(table->rows[2], (std::vector<std::string>{"18", "55125.00", "1157625.00"}));
    EXPECT_EQ(shown(page, DepositControl::MaturityEdit), "1,157,625");
}

// One kind of value, the years as typed, and the second column expected in each row of its
// schedule.
struct YearlyCase {
    int kind;
    const char* years;
    std::vector<std::string> values;
};

class TimeValueSchedule : public testing::TestWithParam<YearlyCase> {};

// Collects column 1 of every row and checks that its last value matches the result field.
TEST_P(TimeValueSchedule, ValuePerYearEndsAtTheResult) {
    TimeValuePage page;
    page.setKind(GetParam().kind);
    keyIn(page, TimeValueControl::AmountEdit, "100000");
    keyIn(page, TimeValueControl::YearsEdit, GetParam().years);
    keyIn(page, TimeValueControl::RateEdit, "10");
    page.Calculate();
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    std::vector<std::string> values;
    for (const auto& row : table->rows)
        values.push_back(row[1]);
    EXPECT_EQ(values, GetParam().values);
    // The result field shows whole values without cents, as 1,210,000, so its grouping is removed
    // and it is formatted again with cents before comparing.
    EXPECT_EQ(FinancialPage::centsText(BigNumber::parse(
                  KeypadPage::removeGrouping(shown(page, TimeValueControl::ResultEdit)))),
              values.back());
}

// At 10 %, kind 0 grows 100000 to 110000, 121000 and 133100. Kind 1 discounts it to 90909.09, then
// 82644.62. Kind 2 adds 100000 each year to the grown sum: 100000, 210000, 331000. Kind 3 adds
// discounted payments, 90909.09 then 173553.71. Its 2.5 years give two rows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TimeValueSchedule,
    testing::Values(YearlyCase{0, "3", {"110000.00", "121000.00", "133100.00"}},
                    YearlyCase{1, "2", {"90909.09", "82644.62"}},
                    YearlyCase{2, "3", {"100000.00", "210000.00", "331000.00"}},
                    YearlyCase{3, "2.5", {"90909.09", "173553.71"}}));

// The rows of a schedule add up to the totals the page shows, cent for cent, where cutting
// each row on its own would lose a cent a row.
TEST(Schedule, RowsAddUpToTheTotalsShown) {
    // Adds the cells of one column as BigNumbers and returns plain text, so cents add up without
    // binary rounding.
    const auto columnSum = [](const ScheduleTable& table, std::size_t column) {
        BigNumber sum;
        for (const auto& row : table.rows)
            sum = sum + BigNumber::parse(row[column]);
        return BigNumber::toText(sum);
    };
    // Reads the total a field shows with its grouping commas removed, so "50,000" compares equal
    // to a sum of "50000".
    const auto total = [](const FinancialPage& page, auto id) {
        return BigNumber::toText(BigNumber::parse(KeypadPage::removeGrouping(shown(page, id))));
    };
    {
        // 5 % simple interest on 1000000 is 50000 a year, 4166.666… a month. The rows show 4166.66
        // in row 1 and 4166.67 in row 3 and add up to exactly 50000. Twelve rows of 4166.66 would
        // give 49999.92.
        DepositPage page;  // 단리
        keyIn(page, DepositControl::RateEdit, "5");
        keyIn(page, DepositControl::PeriodEdit, "12");
        keyIn(page, DepositControl::DepositEdit, "1000000");
        page.Calculate();
        const std::optional<ScheduleTable> table = page.schedule();
        ASSERT_TRUE(table.has_value());
        ASSERT_EQ(table->rows.size(), 12u);
        EXPECT_EQ(table->rows[0][1], "4166.66");
        EXPECT_EQ(table->rows[2][1], "4166.67");
        EXPECT_EQ(columnSum(*table, 1), total(page, DepositControl::InterestTotal));
        EXPECT_EQ(total(page, DepositControl::InterestTotal), "50000");
    }
    {
        // With monthly compounding, column 1 must add up to the principal total shown and column 2
        // to the interest total.
        InstallmentPage page;
        page.setMethod(2);  // 월복리
        keyIn(page, InstallmentControl::RateEdit, "12");
        keyIn(page, InstallmentControl::PeriodEdit, "12");
        keyIn(page, InstallmentControl::PaymentEdit, "100000");
        page.Calculate();
        const std::optional<ScheduleTable> table = page.schedule();
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(columnSum(*table, 1), total(page, InstallmentControl::PrincipalTotal));
        EXPECT_EQ(columnSum(*table, 2), total(page, InstallmentControl::InterestTotal));
    }
}

// ====== The chart of the balance ======

// A calculated page of each kind and the column of its schedule that holds the balance.
struct ChartCase {
    const char* name;
    // Builds and calculates a new page on each call, so each test instance works on its own page.
    std::function<std::unique_ptr<FinancialPage>()> page;
    // The schedule column that the chart's stacked parts must add up to in every row.
    std::size_t balanceColumn;
    // The names the chart must give its stacked parts, in order.
    std::vector<std::string> parts;
};

// Lets gtest name a failing case by its name rather than by its bytes.
void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns a factory that makes a Page, lets choose set its method or kind, keys the inputs in
// their order and calculates. The lambda holds copies of choose and inputs, so it still works
// after this call returns.
template <typename Page, typename Id>
std::function<std::unique_ptr<FinancialPage>()> calculated(
    std::function<void(Page&)> choose, std::vector<std::pair<Id, const char*>> inputs) {
    return [choose, inputs] {
        auto page = std::make_unique<Page>();
        choose(*page);
        for (const auto& [id, text] : inputs)
            keyIn(*page, id, text);
        page->Calculate();
        // Hands the page back as its FinancialPage base, the type the cases share.
        return std::unique_ptr<FinancialPage>(std::move(page));
    };
}

// Three cases stack two parts up to a balance column: column 2 of a deposit, column 3 of an
// installment and column 1 of an annuity's future value. A present value has a single part in
// column 1.
const ChartCase kChartCases[] = {
    {"Deposit",
     calculated<DepositPage, DepositControl>([](DepositPage& page) { page.setMethod(4); },
                                             {{DepositControl::RateEdit, "12"},
                                              {DepositControl::PeriodEdit, "24"},
                                              {DepositControl::DepositEdit, "1000000"}}),
     2,
     {"원금", "이자"}},
    {"Installment",
     calculated<InstallmentPage, InstallmentControl>(
         [](InstallmentPage& page) { page.setMethod(2); },
         {{InstallmentControl::RateEdit, "12"},
          {InstallmentControl::PeriodEdit, "12"},
          {InstallmentControl::PaymentEdit, "100000"}}),
     3,
     {"원금", "이자"}},
    {"AnnuityFutureValue",
     calculated<TimeValuePage, TimeValueControl>(
         [](TimeValuePage& page) { page.setKind(TimeValuePage::AnnuityFuture); },
         {{TimeValueControl::AmountEdit, "100000"},
          {TimeValueControl::YearsEdit, "5"},
          {TimeValueControl::RateEdit, "10"}}),
     1,
     {"원금", "이자"}},
    {"PresentValue",
     calculated<TimeValuePage, TimeValueControl>(
         [](TimeValuePage& page) { page.setKind(TimeValuePage::PresentValue); },
         {{TimeValueControl::AmountEdit, "100000"},
          {TimeValueControl::YearsEdit, "3"},
          {TimeValueControl::RateEdit, "10"}}),
     1,
     {"가치"}},
};

class BalanceChartOf : public testing::TestWithParam<ChartCase> {};

// One point before the first row, then one a row at its period, each stacking up to the
// balance the row shows.
TEST_P(BalanceChartOf, StacksUpToTheBalanceOfEveryRow) {
    // Each run makes its own calculated page from the case's factory.
    const std::unique_ptr<FinancialPage> page = GetParam().page();
    const std::optional<ScheduleTable> table = page->schedule();
    ASSERT_TRUE(table.has_value());
    const BalanceChart& chart = table->chart;
    EXPECT_EQ(chart.parts, GetParam().parts);
    EXPECT_EQ(chart.periodTitle, table->header[0]);
    // The chart has one point more than there are rows: the point at period 0, before the first
    // row.
    ASSERT_EQ(chart.periods.size(), table->rows.size() + 1);
    EXPECT_EQ(chart.periods[0], 0);
    for (std::size_t row = 0; row < table->rows.size(); ++row) {
        const auto& cells = table->rows[row];
        // Each later point sits at the period in the row's first cell, read as a number.
        EXPECT_EQ(chart.periods[row + 1], std::stod(cells[0]));
        double stack = 0;
        for (const std::vector<double>& part : chart.values)
            stack += part[row + 1];
        // The parts are doubles and the cells are text with cents, so they may differ by a little
        // over a cent; the row's period is printed on failure.
        EXPECT_NEAR(stack, std::stod(cells[GetParam().balanceColumn]), 0.011) << cells[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, BalanceChartOf, testing::ValuesIn(kChartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A loan's chart shows what is still owed: the principal left, which is the balance, under
// the interest still to pay, from the whole loan with all its interest down to nothing.
TEST(BalanceChartOfALoan, ShowsWhatIsStillOwed) {
    // 12000000 repaid in equal parts over 12 months is 1000000 a month. 6 % a year is 0.5 % a
    // month on what is left: 60000, then 55000, down to 5000, which adds up to 390000. At the
    // start the chart stacks 12000000 and 390000. After month 1 it stacks 11000000 and 330000, and
    // at the end it stacks 0 and 0. The tallest stack, 12390000, is the largest value.
    LoanPage page;
    keyIn(page, LoanControl::PrincipalEdit, "12000000");
    keyIn(page, LoanControl::RateEdit, "6");
    keyIn(page, LoanControl::TermEdit, "12");
    page.setMethod(static_cast<int>(LoanMethod::EqualPrincipal));
    page.Calculate();
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    const BalanceChart& chart = table->chart;
    EXPECT_EQ(chart.parts, (std::vector<std::string>{"남은 원금", "남은 이자"}));
    ASSERT_EQ(chart.periods.size(), 13u);
    EXPECT_EQ(chart.values[0][0], 12000000);
    EXPECT_EQ(chart.values[1][0], 390000);  // the total interest
    EXPECT_EQ(chart.values[0][1], 11000000);
    EXPECT_EQ(chart.values[1][1], 390000 - 60000);
    EXPECT_EQ(chart.values[0][12], 0);
    EXPECT_EQ(chart.values[1][12], 0);
    EXPECT_EQ(chart.largest(), 12390000);
}

// The unit follows the largest value: 원 below 10000, 만원 from 10000, 억원 from 1e8 and 조원 from 1e12.
// No unit is larger, so 1e20 still counts in 조원. Decimals fall from 1 to 0, and to -1 at 1e20, as
// the count in the unit grows. For example, 1278000 is 127.8 만원 with 0 decimals.
TEST(MoneyScale, CountsInTheUnitThatKeepsLabelsShort) {
    const struct {
        double largest;
        double divisor;
        const char* unit;
        int decimals;
    } cases[] = {{0, 1, "원", 1},           {9999, 1, "원", 0},         {10000, 1e4, "만원", 1},
                 {1278000, 1e4, "만원", 0}, {99999999, 1e4, "만원", 0}, {1e8, 1e8, "억원", 1},
                 {5.5e12, 1e12, "조원", 1}, {1e16, 1e12, "조원", 0},    {1e20, 1e12, "조원", -1}};
    for (const auto& c : cases) {
        const MoneyScale scale = moneyScale(c.largest);
        EXPECT_EQ(scale.divisor, c.divisor) << c.largest;
        EXPECT_EQ(scale.unit, c.unit) << c.largest;
        EXPECT_EQ(scale.decimals, c.decimals) << c.largest;
    }
}

// A value past the largest double is shown in the table alone: the chart cannot draw it.
TEST(BalanceChartOf, AValueBeyondDoublesIsNotDrawn) {
    // 10 % over 10000 years grows 100000 far past the largest double. The table is still given,
    // cut to kMaxScheduleRows rows, but its chart is not drawable.
    TimeValuePage page;
    keyIn(page, TimeValueControl::AmountEdit, "100000");
    keyIn(page, TimeValueControl::YearsEdit, "10000");
    keyIn(page, TimeValueControl::RateEdit, "10");
    page.Calculate();
    const std::optional<ScheduleTable> table = page.schedule();
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->rows.size(), FinancialPage::kMaxScheduleRows);
    EXPECT_FALSE(table->chart.drawable());
    // A shorter period and a new Calculate replace the schedule, and 100 years stays within
    // doubles, so the chart is drawable again.
    keyIn(page, TimeValueControl::YearsEdit, "100");
    page.Calculate();
    EXPECT_TRUE(page.schedule()->chart.drawable());
}

// A period is only sought toward a maturity above the deposit: below it there is none.
TEST(Schedule, APeriodBelowTheDepositIsRefused) {
    // With the period as the unknown, a maturity of 900000 against a deposit of 1000000 gives
    // kMaturityBelowDeposit and leaves the period field empty.
    DepositPage page;
    page.selectUnknown(Unknown::Period);
    keyIn(page, DepositControl::RateEdit, "5");
    keyIn(page, DepositControl::DepositEdit, "1000000");
    keyIn(page, DepositControl::MaturityEdit, "900000");
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), texts::kMaturityBelowDeposit);
    EXPECT_EQ(shown(page, DepositControl::PeriodEdit), "");
}

}  // namespace
}  // namespace numiko
