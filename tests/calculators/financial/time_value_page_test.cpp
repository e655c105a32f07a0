/*
 * Checks the time value page: a kind from 0 to 3 is chosen, then amount, years and rate are keyed
 * in before Calculate. Tables of cases drive the checks, one case per row. Accepted inputs leave
 * an empty message and a grouped result, whose cents show only when the value has them. A refused
 * input shows its own message, and the result of the calculation made before it stays on screen.
 */
#include "calculators/financial/time_value_page.h"

#include <gtest/gtest.h>

#include "calculators/financial/financial_texts.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

using Id = TimeValueControl;
namespace texts = financial_texts;

// A kind number, the three typed texts and the result field as it must read.
struct TimeValueCase {
    int kind;
    const char* amount;
    const char* years;
    const char* rate;
    const char* result;
};

void PrintTo(const TimeValueCase& c, std::ostream* os) {
    *os << "kind " << c.kind << ", " << c.amount << " over " << c.years << " at " << c.rate;
}

class TimeValueCalculation : public testing::TestWithParam<TimeValueCase> {};

// An empty message after Calculate means the inputs were accepted.
TEST_P(TimeValueCalculation, ShowsTheValueGroupedWithFractionCut) {
    const TimeValueCase& c = GetParam();
    TimeValuePage page;
    page.setKind(c.kind);
    keyIn(page, Id::AmountEdit, c.amount);
    keyIn(page, Id::YearsEdit, c.years);
    keyIn(page, Id::RateEdit, c.rate);
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), "");
    EXPECT_EQ(shown(page, Id::ResultEdit), c.result);
}

// Kind 0 gives 1000000 × 1.1² = 1210000 and kind 1 undoes it. Kind 3 discounts 121000 for each of
// two years, 110000 + 100000 = 210000. Kind 2 over 0.5 years counts no year and so gives 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TimeValueCalculation,
    testing::Values(TimeValueCase{0, "1000000", "2", "10", "1,210,000"},
                    TimeValueCase{1, "1210000", "2", "10", "1,000,000"},
                    TimeValueCase{0, "1000000", "10", "3", "1,343,916.37"},
                    TimeValueCase{2, "100000", "3", "10", "331,000"},
                    TimeValueCase{3, "121000", "2", "10", "210,000"},
                    // An annuity counts whole years only; none below one.
                    TimeValueCase{3, "121000", "2.9", "10", "210,000"},
                    TimeValueCase{2, "100000", "0.5", "10", "0"},
                    // Money keeps its value without interest.
                    TimeValueCase{1, "5000", "7", "0", "5,000"},
                    // A fraction of a year is a fractional power, through double precision:
                    // its digits past the point are cut, not dropped.
                    TimeValueCase{0, "1000000", "0.5", "21", "1,100,000.00"},
                    // The longest annuity still calculates.
                    TimeValueCase{2, "1", "1000", "0", "1,000"}));

// A new page starts at FutureValue. Kinds 0 to 3 each pick the explanation at their index. 4 is
// out of range and is ignored, so the kind set last, AnnuityPresent, stays.
TEST(TimeValuePage, KindChoosesItsExplanation) {
    TimeValuePage page;
    EXPECT_EQ(page.kind(), TimeValuePage::FutureValue);
    for (int kind = 0; kind < 4; ++kind) {
        page.setKind(kind);
        EXPECT_EQ(page.explanation(), texts::kKindExplanations[static_cast<std::size_t>(kind)]);
    }
    page.setKind(4);  // not a kind: nothing changes
    EXPECT_EQ(page.kind(), TimeValuePage::AnnuityPresent);
}

struct RefusalCase {
    const char* name;
    int kind;
    const char* amount;
    const char* years;
    const char* rate;
    std::string_view message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeValueRefusal : public testing::TestWithParam<RefusalCase> {};

// First calculates 1000 at 10 % for a year, 1,100, so each refusal can be seen to leave that
// result shown.
TEST_P(TimeValueRefusal, ShowsTheMessageAndKeepsTheResult) {
    const RefusalCase& c = GetParam();
    TimeValuePage page;
    keyIn(page, Id::AmountEdit, "1000");
    keyIn(page, Id::YearsEdit, "1");
    keyIn(page, Id::RateEdit, "10");
    page.Calculate();
    ASSERT_EQ(shown(page, Id::ResultEdit), "1,100");

    page.setKind(c.kind);
    keyIn(page, Id::AmountEdit, c.amount);
    keyIn(page, Id::YearsEdit, c.years);
    keyIn(page, Id::RateEdit, c.rate);
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), c.message);
    EXPECT_EQ(shown(page, Id::ResultEdit), "1,100");
}

// An empty field gives that field's message. An annuity longer than 1000 years gives
// kTooManyYears, even when its years run past what a number can count. 99999999 years at 900 % is
// kOutOfRange.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TimeValueRefusal,
    testing::Values(RefusalCase{"NoAmount", 0, "", "2", "10", texts::kAmountMissing},
                    RefusalCase{"NoYears", 0, "100", "", "10", texts::kYearsMissing},
                    RefusalCase{"NoRate", 0, "100", "2", "", texts::kTimeValueRateMissing},
                    RefusalCase{"AnnuityTooLong", 3, "100", "1001", "10", texts::kTooManyYears},
                    RefusalCase{"AnnuityFarTooLong", 2, "100", "99999999999999999999", "10",
                                texts::kTooManyYears},
                    RefusalCase{"ValueTooLarge", 0, "100", "99999999", "900", texts::kOutOfRange}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numiko
