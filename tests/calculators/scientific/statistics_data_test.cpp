/*
 * Checks StatisticsData: its sum, mean and two deviations, reading numbers from lines and text,
 * removing rows, and reading with progress reports and a way to stop. A ScientificCalculator
 * fixture loads data files in the calculator's current radix. Each value added goes on top, so
 * every listing reads newest first. Any character that cannot continue a number in the radix
 * separates numbers.
 */
#include "calculators/scientific/statistics_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calculators/scientific/scientific_calculator.h"
#include "shell/result_text.h"

namespace numiko {
namespace {

std::vector<std::string> listed(const StatisticsData& data) {
    return data.texts();
}

// An empty optional prints as "none", so a missing statistic is never mistaken for a zero.
std::string shown(const std::optional<BigNumber>& value, int digits = 5) {
    return value ? calculatorResultText(*value, 10, digits) : "none";
}

// Values are added in the order given, so the last one is listed first.
StatisticsData dataOf(std::initializer_list<const char*> values) {
    StatisticsData data;
    for (const char* value : values)
        data.add(BigNumber(value));
    return data;
}

TEST(StatisticsData, FourStatistics) {
    struct Case {
        std::initializer_list<const char*> values;
        std::string sum, mean, sample, population;
    };
    // For 2,4,4,4,5,5,7,9 the mean is 5 and the squared deviations sum to 32, so the population
    // deviation is √(32/8) = 2 and the sample deviation is √(32/7) ≈ 2.13808. A sample deviation
    // needs two values and a population deviation needs one. With no values, sum and mean still
    // show 0.
    const Case cases[] = {
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, "40", "5", "2.13808", "2"},
        {{"-1", "1"}, "0", "0", "1.41421", "1"},  // the formula, also around a zero mean
        {{"-2", "-4"}, "-6", "-3", "1.41421", "1"},
        {{"3"}, "3", "3", "none", "0"},
        {{}, "0", "0", "none", "none"},
    };
    // The case's sum is streamed so a failure names the case.
    for (const Case& c : cases) {
        const StatisticsData data = dataOf(c.values);
        EXPECT_EQ(shown(data.sum()), c.sum) << c.sum;
        EXPECT_EQ(shown(data.mean()), c.mean) << c.sum;
        EXPECT_EQ(shown(data.sampleDeviation()), c.sample) << c.sum;
        EXPECT_EQ(shown(data.populationDeviation()), c.population) << c.sum;
    }
}

TEST(StatisticsData, LinesSplitAtEveryOtherCharacter) {
    struct Case {
        std::string_view line;
        int radix;
        std::vector<std::string> listed;  // newest first: the line's last number on top
    };
    // In "1021" with radix 2, the 2 splits it into "10" (2) and "1" (1), and the later number is
    // on top.
    const Case cases[] = {
        {"12.5,3", 10, {"3", "12.5"}},
        {"1,,2", 10, {"2", "1"}},
        {"  7 ; 8\t9 ", 10, {"9", "8", "7"}},
        {"x", 10, {}},
        {"", 10, {}},
        {"ff,10", 16, {"16", "255"}},
        {"1021", 2, {"1", "2"}},  // 2 is no binary digit: it separates
    };
    for (const Case& c : cases) {
        StatisticsData data;
        data.addLine(c.line, c.radix);
        EXPECT_EQ(listed(data), c.listed) << c.line;
    }
}

TEST(StatisticsData, TextAddsEveryLine) {
    StatisticsData data;
    // The empty line between the CRLF breaks adds nothing.
    data.addText("1,2\r\n\r\n3\n4", 10);
    EXPECT_EQ(listed(data), (std::vector<std::string>{"4", "3", "2", "1"}));
}

TEST(StatisticsData, RemovesTheChosenRows) {
    struct Case {
        std::vector<int> rows;
        std::vector<std::string> left;
    };
    // Rows index the newest-first list, so row 0 is "5". The order of the rows does not matter, a
    // row given twice is removed once, and rows out of range, such as 7 or -1, are ignored.
    const Case cases[] = {
        {{1, 3}, {"5", "3", "1"}},
        {{3, 1}, {"5", "3", "1"}},
        {{0, 4}, {"4", "3", "2"}},
        {{2, 2}, {"5", "4", "2", "1"}},
        {{7, -1}, {"5", "4", "3", "2", "1"}},
        {{0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        StatisticsData data = dataOf({"1", "2", "3", "4", "5"});
        data.removeRows(c.rows);
        EXPECT_EQ(listed(data), c.left);
    }
}

class DataFileTest : public testing::Test {
  protected:
    ~DataFileTest() override { std::filesystem::remove(path); }
    void write(std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // One file per test: ctest runs the tests of this fixture at the same time.
    std::string path = (std::filesystem::temp_directory_path() /
                        (std::string("numiko_scientific_data_") +
                         testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv"))
                           .string();
    // The evaluator always fails; these tests only load data and set the radix.
    ScientificCalculator calculator{
        [](const EvaluationRequest&) { return EvaluationOutcome::failure(1, ""); }};
};

TEST_F(DataFileTest, LoadsEveryNumberOfTheFile) {
    write("12.5,3\r\n1,,2\r\n\r\n7");
    EXPECT_TRUE(calculator.loadDataFile(path));
    // The file holds 12.5, 3, 1, 2, 7 in that order, and the listing reverses it.
    EXPECT_EQ(listed(calculator.data()), (std::vector<std::string>{"7", "2", "1", "3", "12.5"}));
}

TEST_F(DataFileTest, ReadsInTheCurrentRadix) {
    write("ff\n10");
    // The radix is set before loading, so "ff" reads as 255 and "10" as 16.
    calculator.setRadix(16);
    EXPECT_TRUE(calculator.loadDataFile(path));
    EXPECT_EQ(listed(calculator.data()), (std::vector<std::string>{"16", "255"}));
}

TEST_F(DataFileTest, MissingFileAddsNothing) {
    EXPECT_FALSE(calculator.loadDataFile(path + ".missing"));
    EXPECT_TRUE(calculator.data().empty());
}

// Reading tells its progress between pieces of the text, and stops when asked to, with
// nothing to show for it; the whole text read gives every number in file order.
TEST(StatisticsData, ReadingReportsProgressAndStopsWhenAsked) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i) + "\n";
    std::vector<double> reported;
    // The callback gets the fraction read so far; returning true lets reading go on.
    const auto values = StatisticsData::readText(text, 10, [&reported](double done) {
        reported.push_back(done);
        return true;
    });
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 100000u);
    EXPECT_EQ(BigNumber::toText(values->back()), "99999.");
    EXPECT_GT(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 1.0);

    int calls = 0;
    // The callback returns false on its second call, so reading stops there, calls it no more, and
    // returns no values.
    EXPECT_EQ(StatisticsData::readText(text, 10, [&calls](double) { return ++calls < 2; }),
              std::nullopt);
    EXPECT_EQ(calls, 2);
}

// Added and removed in bulk, the newest stays first.
TEST(StatisticsData, ManyValuesKeepTheNewestFirst) {
    StatisticsData data;
    std::vector<BigNumber> loaded;
    for (int i = 1; i <= 5; ++i)
        loaded.push_back(BigNumber::fromInt(i));
    data.add(BigNumber::fromInt(0));
    data.addAll(loaded);
    EXPECT_EQ(data.texts(), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Row 0 is the newest value, "5", and row 5 the oldest, "0".
    data.removeRows({0, 5});
    EXPECT_EQ(data.texts(), (std::vector<std::string>{"4", "3", "2", "1"}));
}

}  // namespace
}  // namespace numiko
