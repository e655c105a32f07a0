// The histogram of the statistics values that the data window draws: how many values fall in
// each of a row of equal bins. The bins are a picture, worked out in double precision:
// values that doubles cannot tell apart share a bin.
//
// The width follows Freedman and Diaconis (twice the spread of the middle half of the values
// over the cube root of their count) and, where that half does not spread, Sturges (the
// range in log2(n) + 1 bins); it is then rounded to 1, 2 or 5 x 10^n (at least 1 for whole
// numbers, which stand in the middle of their bins), the bins start at a multiple of it, and
// there are never more than kMostBins.
// Equal values, and a single one, make one bin around them. The work is linear in the
// count: a million values take a fraction of a second.
#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace numiko {

class StatisticsData;

struct Histogram {
    enum class Status {
        Drawn,
        NoValues,
        TooLarge,  // a value beyond kLargestDrawnValue
    };
    Status status = Status::NoValues;
    double from = 0;                  // the lower edge of the first bin
    double width = 0;                 // every bin's width
    std::vector<std::size_t> counts;  // values in each bin, lowest first; the last bin is closed

    double edge(std::size_t bin) const { return from + width * static_cast<double>(bin); }
    std::size_t largestCount() const;
};

inline constexpr std::size_t kMostBins = 50;
// Far enough inside the doubles' range that bins around the largest values still fit it.
inline constexpr double kLargestDrawnValue = 1e300;

// The histogram of the values, in any order.
Histogram histogramOf(std::vector<double> values);
// The histogram of the data's values; nothing once stop is requested (the data is read on
// another thread while the window waits).
std::optional<Histogram> histogramOf(const StatisticsData& data, std::stop_token stop = {});

// What the histogram shows, said in a line: "구간 12개, 너비 0.5", or why there are no bins.
std::string histogramCaption(const Histogram& histogram);

}  // namespace numiko
