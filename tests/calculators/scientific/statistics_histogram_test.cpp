// The statistics histogram: the bins each rule makes, the edge cases of the data (none, one
// value, equal values, whole numbers, an outlier, values beyond what is drawn), and the data
// list read on another thread that stops when asked.
#include "calculators/scientific/statistics_histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculators/scientific/statistics_data.h"
#include "numeric/big_number.h"

namespace numiko {
namespace {

using Status = Histogram::Status;

std::vector<double> repeated(std::vector<double> values, int times) {
    std::vector<double> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), values.begin(), values.end());
    return all;
}

std::vector<double> counting(int count, double step, double offset = 0) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(i * step + offset);
    return values;
}

std::vector<double> with(std::vector<double> values, std::vector<double> more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

std::vector<std::size_t> outlierCounts() {
    std::vector<std::size_t> counts(20, 0);
    counts.front() = 100;
    counts.back() = 1;
    return counts;
}

struct BinCase {
    std::string name;
    std::vector<double> values;
    Status status = Status::Drawn;
    double from = 0;
    double width = 0;
    std::vector<std::size_t> counts;
};

void PrintTo(const BinCase& c, std::ostream* os) {
    *os << c.name;
}

const BinCase kBins[] = {
    {.name = "NoValues", .values = {}, .status = Status::NoValues, .counts = {}},
    {.name = "OneValue", .values = {5}, .from = 4.75, .width = 0.5, .counts = {1}},
    {.name = "EqualValues", .values = {-3, -3, -3}, .from = -3.25, .width = 0.5, .counts = {3}},
    {.name = "Zeros", .values = {0, 0}, .from = -0.5, .width = 1, .counts = {2}},
    // Freedman–Diaconis: a quartile distance of 50 over the cube root of 1000 is 10.
    {.name = "FreedmanDiaconis",
     .values = counting(1000, 0.1),
     .from = 0,
     .width = 10,
     .counts = std::vector<std::size_t>(10, 100)},
    // Whole numbers sit in the middle of bins at least 1 wide: 1 | 2 3 | 4 5 | 6.
    {.name = "WholeNumbers",
     .values = repeated({1, 2, 3, 4, 5, 6}, 10),
     .from = -0.5,
     .width = 2,
     .counts = {10, 20, 20, 10}},
    {.name = "NegativeValues",
     .values = {-2.5, -1, 0.5, 1.5},
     .from = -5,
     .width = 5,
     .counts = {2, 2}},
    // No spread in the middle half: Sturges' five bins over 0..100 give a width of 20.
    {.name = "Sturges",
     .values = with(repeated({5}, 10), {0, 100}),
     .from = -0.5,
     .width = 20,
     .counts = {11, 0, 0, 0, 0, 1}},
    // One far value would ask for 46,000 bins of the rule's width: the bins widen instead,
    // and the largest value falls in the last bin, which is closed.
    {.name = "OutlierWidensTheBins",
     .values = with(counting(100, 1, 0.5), {1e6}),
     .from = 0,
     .width = 50000,
     .counts = outlierCounts()},
    {.name = "BeyondTheDrawnRange", .values = {1, 1e301}, .status = Status::TooLarge, .counts = {}},
    {.name = "Infinity",
     .values = {1, std::numeric_limits<double>::infinity()},
     .status = Status::TooLarge,
     .counts = {}},
    {.name = "NotANumber",
     .values = {std::numeric_limits<double>::quiet_NaN(), 1},
     .status = Status::TooLarge,
     .counts = {}},
};

class HistogramBins : public testing::TestWithParam<BinCase> {};

TEST_P(HistogramBins, FromWidthAndCounts) {
    const BinCase& c = GetParam();
    const Histogram histogram = histogramOf(c.values);
    EXPECT_EQ(histogram.status, c.status);
    EXPECT_DOUBLE_EQ(histogram.from, c.from);
    EXPECT_DOUBLE_EQ(histogram.width, c.width);
    EXPECT_EQ(histogram.counts, c.counts);
}

INSTANTIATE_TEST_SUITE_P(Data, HistogramBins, testing::ValuesIn(kBins),
                         [](const auto& info) { return info.param.name; });

// Whatever the data, every value is counted once, the bins never pass the bound, and the
// least and the largest value lie inside the first and the last bin.
TEST(Histogram, EveryValueIsCountedInsideTheBins) {
    const std::vector<std::vector<double>> data = {
        counting(100000, 0.001, -7),
        with(counting(5000, 1e-9), {-1e250, 1e250}),
        with(repeated({0.1, 0.2, 0.3}, 1000), {1e-12}),
        {1e-300, std::nextafter(1e-300, 1.0)},  // a range too small to divide: one bin
        {-1e300, 1e300},
    };
    for (const std::vector<double>& values : data) {
        const Histogram histogram = histogramOf(values);
        ASSERT_EQ(histogram.status, Status::Drawn);
        std::size_t total = 0;
        for (std::size_t count : histogram.counts)
            total += count;
        EXPECT_EQ(total, values.size());
        EXPECT_GE(histogram.counts.size(), 1u);
        EXPECT_LE(histogram.counts.size(), kMostBins);
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        EXPECT_LE(histogram.from, *least);
        EXPECT_GE(histogram.edge(histogram.counts.size()), *most);
        EXPECT_TRUE(std::isfinite(histogram.edge(histogram.counts.size())));
    }
}

TEST(Histogram, CaptionSaysTheBinsOrWhyThereAreNone) {
    EXPECT_EQ(histogramCaption(histogramOf(repeated({1, 2, 3, 4, 5, 6}, 10))), "구간 4개, 너비 2");
    EXPECT_EQ(histogramCaption(histogramOf(counting(1000, 0.001))), "구간 10개, 너비 0.1");
    EXPECT_EQ(histogramCaption(histogramOf(std::vector<double>{})), "통계 데이터가 없습니다.");
    EXPECT_EQ(histogramCaption(histogramOf(std::vector<double>{1e301})),
              "너무 큰 값이 있어 히스토그램을 그릴 수 없습니다.");
}

// The data's exact values are drawn as their nearest doubles; a number past the doubles'
// range is refused, not drawn as an infinity.
TEST(Histogram, ReadsTheDataList) {
    StatisticsData data;
    for (const char* value : {"2", "4", "4", "4", "5", "5", "7", "9"})
        data.add(BigNumber(value));
    const std::optional<Histogram> histogram = histogramOf(data);
    ASSERT_TRUE(histogram.has_value());
    EXPECT_EQ(histogram->counts, histogramOf(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}).counts);
    EXPECT_EQ(histogram->largestCount(),
              histogramOf(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}).largestCount());

    data.add(BigNumber("1" + std::string(305, '0')));
    EXPECT_EQ(histogramOf(data)->status, Status::TooLarge);
}

TEST(Histogram, StopsWhenAsked) {
    StatisticsData data;
    data.add(BigNumber("1"));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(histogramOf(data, stop.get_token()).has_value());
}

}  // namespace
}  // namespace numiko
