#include "calculators/scientific/statistics_histogram.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calculators/scientific/statistics_data.h"
#include "calculators/scientific/statistics_texts.h"
#include "numeric/big_number.h"
#include "shell/nice_number.h"

namespace numiko {

namespace {

// How many values are converted between two looks at the stop request.
constexpr int kStopCheckValues = 1 << 16;
// The width the rule gives is rounded to a round step from this much of it: the step then
// lies between 0.7 and 1.75 times the rule, about as near as rounding either way.
constexpr double kRoundFrom = 0.7;

struct Spread {
    double least = 0;
    double most = 0;
    bool whole = true;  // every value a whole number
};

std::optional<Spread> spreadOf(const std::vector<double>& values) {
    Spread spread{values.front(), values.front()};
    for (double value : values) {
        if (!(std::abs(value) <= kLargestDrawnValue)) return std::nullopt;  // NaN too
        spread.least = std::min(spread.least, value);
        spread.most = std::max(spread.most, value);
        spread.whole = spread.whole && value == std::floor(value);
    }
    return spread;
}

// The distance between the first and the third quartile (the values at a quarter and three
// quarters of the sorted order), found in linear time; the values are reordered.
double interquartileRange(std::vector<double>& values) {
    const std::size_t last = values.size() - 1;
    const auto lower = values.begin() + static_cast<std::ptrdiff_t>(last / 4);
    const auto upper = values.begin() + static_cast<std::ptrdiff_t>(last * 3 / 4);
    std::nth_element(values.begin(), upper, values.end());
    std::nth_element(values.begin(), lower, upper);
    return *upper - *lower;
}

// The bin width: Freedman–Diaconis, or Sturges where the middle half of the values does not
// spread, rounded to a round step; never so narrow that the bins could pass kMostBins (two
// spare for the edges falling on round steps). 0 for a range too small to divide.
double binWidth(std::vector<double>& values, const Spread& spread) {
    const double count = static_cast<double>(values.size());
    const double range = spread.most - spread.least;
    const double quartiles = interquartileRange(values);
    const double rule = quartiles > 0 ? 2 * quartiles / std::cbrt(count)
                                      : range / (std::ceil(std::log2(count)) + 1);
    const double narrowest = range / static_cast<double>(kMostBins - 2);
    const double width = niceCeiling(std::max(kRoundFrom * rule, narrowest));
    return spread.whole && width > 0 ? std::max(width, 1.0) : width;
}

// Equal values: one bin centred on them, a tenth of their size wide.
Histogram oneBin(double value, std::size_t count) {
    double width = niceCeiling(std::abs(value) / 10);
    if (width == 0) width = 1;
    return Histogram{.status = Histogram::Status::Drawn,
                     .from = value - width / 2,
                     .width = width,
                     .counts = {count}};
}

Histogram binned(const std::vector<double>& values, const Spread& spread, double width) {
    Histogram histogram;
    histogram.status = Histogram::Status::Drawn;
    histogram.width = width;
    histogram.from = std::floor(spread.least / width) * width;
    // Whole numbers stand in the middle of their bins, not on an edge between two.
    if (spread.whole) histogram.from -= 0.5;
    const double span = std::ceil((spread.most - histogram.from) / width);
    const auto bins = static_cast<std::size_t>(std::clamp(span, 1.0, double(kMostBins)));
    histogram.counts.assign(bins, 0);
    for (double value : values) {
        const double at = std::floor((value - histogram.from) / width);
        ++histogram.counts[static_cast<std::size_t>(std::clamp(at, 0.0, double(bins - 1)))];
    }
    return histogram;
}

}  // namespace

std::size_t Histogram::largestCount() const {
    return counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
}

Histogram histogramOf(std::vector<double> values) {
    if (values.empty()) return {};
    const std::optional<Spread> spread = spreadOf(values);
    if (!spread) return Histogram{.status = Histogram::Status::TooLarge, .counts = {}};
    if (spread->least == spread->most) return oneBin(spread->least, values.size());
    const double width = binWidth(values, *spread);
    // A range too small for round steps in doubles is drawn as one value.
    if (width == 0) return oneBin(spread->least, values.size());
    return binned(values, *spread, width);
}

std::optional<Histogram> histogramOf(const StatisticsData& data, std::stop_token stop) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(data.count()));
    for (int index = 0; index < data.count(); ++index) {
        if (index % kStopCheckValues == 0 && stop.stop_requested()) return std::nullopt;
        values.push_back(BigNumber::toDouble(data.value(index)));
    }
    if (stop.stop_requested()) return std::nullopt;
    return histogramOf(std::move(values));
}

std::string histogramCaption(const Histogram& histogram) {
    switch (histogram.status) {
        case Histogram::Status::NoValues:
            return std::string(statistics_texts::kNoValues);
        case Histogram::Status::TooLarge:
            return std::string(statistics_texts::kTooLargeToDraw);
        case Histogram::Status::Drawn:
            break;
    }
    char width[32];
    const auto written = std::to_chars(width, width + sizeof width, histogram.width);
    std::string caption(statistics_texts::kBinsCaption);
    for (const std::string& part :
         {std::to_string(histogram.counts.size()), std::string(width, written.ptr)})
        caption.replace(caption.find("{}"), 2, part);
    return caption;
}

}  // namespace numiko
