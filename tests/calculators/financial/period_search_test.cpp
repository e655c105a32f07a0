#include "calculators/financial/period_search.h"

#include <gtest/gtest.h>

#include <limits>

namespace numiko {
namespace {

// The search stepped from month 0 with nothing skipped: the behaviour the bisection must
// keep while it skips the whole months.
std::optional<float> steppedFromZero(SavingsMethod method, float payment, float maturity,
                                     float rate) {
    float x = 0;
    float step = 1;
    for (int i = 0; i < 1000000; ++i) {
        const float reached = payment * savingsFactor(method, rate, x);
        const float gap = maturity - reached;
        if (gap < payment) {
            step = 0.01f;
        } else if (gap < 1.5f * payment) {
            step = 0.2f;
        } else if (gap < 2 * payment) {
            step = 0.5f;
        }
        const float before = x;
        x += step;
        if (reached >= maturity) return before;
    }
    return std::nullopt;
}

struct SearchCase {
    SavingsMethod method;
    float payment;
    float maturity;
    float rate;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << static_cast<int>(c.method) << " " << c.payment << " -> " << c.maturity << " at "
        << c.rate;
}

class PeriodSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(PeriodSearch, FindsWhatSteppingFromZeroFinds) {
    const SearchCase& c = GetParam();
    const std::optional<float> expected = steppedFromZero(c.method, c.payment, c.maturity, c.rate);
    ASSERT_TRUE(expected.has_value());
    const std::optional<float> found = searchPeriod(c.method, c.payment, c.maturity, c.rate);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, *expected);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, PeriodSearch,
    testing::Values(SearchCase{SavingsMethod::Simple, 100000, 1278000, 0.12f},
                    SearchCase{SavingsMethod::Monthly, 100000, 1280932.8f, 0.12f},
                    SearchCase{SavingsMethod::Annual, 100000, 1271544.34f, 0.12f},
                    SearchCase{SavingsMethod::Simple, 100000, 50000, 0.05f},    // below one payment
                    SearchCase{SavingsMethod::Simple, 100000, 180000, 0.05f},   // below two
                    SearchCase{SavingsMethod::Simple, 50000, 100000000, 0.0f},  // no interest
                    SearchCase{SavingsMethod::Monthly, 1000, 5000000, 0.03f},   // decades
                    SearchCase{SavingsMethod::Simple, 10, 123456789.0f,
                               0.01f}));  // thousands of years

TEST(PeriodSearch, FirstCaseEndsAtTwelveMonths) {
    const std::optional<float> months = searchPeriod(SavingsMethod::Simple, 100000, 1278000, 0.12f);
    ASSERT_TRUE(months.has_value());
    EXPECT_NEAR(*months, 12.0f, 0.01f);
}

struct UnreachableCase {
    const char* name;
    SavingsMethod method;
    float payment;
    float maturity;
    float rate;
};

void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreachablePeriod : public testing::TestWithParam<UnreachableCase> {};

// Each of these used to step forever, or a billion times; now they end with no period.
TEST_P(UnreachablePeriod, EndsWithoutAPeriod) {
    const UnreachableCase& c = GetParam();
    EXPECT_EQ(searchPeriod(c.method, c.payment, c.maturity, c.rate), std::nullopt);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Guards, UnreachablePeriod,
    testing::Values(
        UnreachableCase{"ZeroPayment", SavingsMethod::Simple, 0, 1000, 0.1f},
        UnreachableCase{"NegativePayment", SavingsMethod::Simple, -5, 1000, 0.1f},
        UnreachableCase{"ZeroMaturity", SavingsMethod::Simple, 100, 0, 0.1f},
        UnreachableCase{"NegativeMaturity", SavingsMethod::Monthly, 100, -1, 0.1f},
        // A tax above 100 % makes the interest negative: the sum turns back.
        UnreachableCase{"ShrinkingSum", SavingsMethod::Simple, 100, 100000, -0.5f},
        // No interest under compounding divides zero by zero.
        UnreachableCase{"CompoundingWithoutInterest", SavingsMethod::Monthly, 100, 10000, 0.0f},
        UnreachableCase{"YearlyWithoutInterest", SavingsMethod::Annual, 100, 10000, 0.0f},
        // More months than single precision can count one by one.
        UnreachableCase{"BeyondCounting", SavingsMethod::Simple, 1, 1e15f, 0.0f},
        UnreachableCase{"InfiniteMaturity", SavingsMethod::Simple, 1, kInfinity, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numiko
