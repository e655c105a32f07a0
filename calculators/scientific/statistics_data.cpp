/*
 * Keeps the statistics values in the order they were added, while every index given to value, text
 * and removeRows counts from the newest: index 0 is the last value added. Values arrive one at a
 * time, from a line, or from a whole text that readText parses with optional progress reports that
 * can cancel it. Sum, mean and both deviations are worked out from the stored values on every
 * call.
 */
#include "calculators/scientific/statistics_data.h"

#include <algorithm>
#include <functional>
#include <string>

#include "calculators/scientific/scientific_codes.h"
#include "numeric/elementary_functions.h"
#include "shell/result_text.h"

namespace numiko {

void StatisticsData::add(const BigNumber& value) {
    values_.push_back(value);
}

namespace {

// Calls `take` with every run of radix digits and "." in the line, in order.
template <typename Take>
void forEachNumber(std::string_view line, int radix, Take take) {
    // A run is cut by any character outside it, so "1, 2;3" gives 1, 2 and 3. The pass with i
    // equal to the size flushes the last run. A run such as "." or "1.2.3" is handed to parseRadix
    // as it stands.
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool inRun =
            i < line.size() &&
            (isRadixDigit(static_cast<unsigned char>(line[i]), radix) || line[i] == '.');
        if (inRun) continue;
        if (i > start) take(BigNumber::parseRadix(line.substr(start, i - start), radix));
        start = i + 1;
    }
}

// How many bytes are read between two reports of progress.
constexpr std::size_t kProgressBytes = 1 << 16;

}  // namespace

void StatisticsData::addLine(std::string_view line, int radix) {
    forEachNumber(line, radix, [this](BigNumber value) { values_.push_back(std::move(value)); });
}

void StatisticsData::addText(std::string_view text, int radix) {
    // Without a progress callback readText never returns nullopt, so the dereference always has a
    // vector.
    addAll(*readText(text, radix));
}

void StatisticsData::addAll(const std::vector<BigNumber>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

std::optional<std::vector<BigNumber>> StatisticsData::readText(std::string_view text, int radix,
                                                               const Progress& progress) {
    std::vector<BigNumber> values;
    const auto take = [&values](BigNumber value) { values.push_back(std::move(value)); };
    // Piece by piece, each ending at a line end, so that no number is cut in two and the
    // progress is told between pieces.
    std::size_t done = 0;
    while (done < text.size()) {
        // Each piece spans at least kProgressBytes and then runs on to the next '\n'. When find
        // returns npos, min clamps it to the text's size. For a 200000-byte text, the first piece
        // ends at the first newline at or after byte 65536.
        std::size_t end = std::min(done + kProgressBytes, text.size());
        end = std::min(text.find('\n', end), text.size());
        forEachNumber(text.substr(done, end - done), radix, take);
        done = end;
        // The fraction climbs to 1.0 at the last piece. A false answer cancels the read, and none
        // of the values read so far are returned.
        if (progress && !progress(static_cast<double>(done) / static_cast<double>(text.size())))
            return std::nullopt;
    }
    return values;
}

void StatisticsData::removeRows(std::vector<int> indices) {
    // Marked first and removed in one pass: selecting many rows of a long list stays quick.
    std::vector<bool> removed(values_.size(), false);
    for (int index : indices) {
        // Indices count from the newest: with 5 values, index 0 marks slot 4. Indices out of range
        // are ignored, and a repeated index only marks its slot again.
        if (index >= 0 && index < count())
            removed[values_.size() - 1 - static_cast<std::size_t>(index)] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // The compaction keeps the remaining values in their original order.
        if (!removed[i]) values_[kept++] = std::move(values_[i]);
    }
    values_.resize(kept);
}

const BigNumber& StatisticsData::value(int index) const {
    return values_[values_.size() - 1 - static_cast<std::size_t>(index)];
}

std::string StatisticsData::text(int index) const {
    // Always written in radix 10 with every fraction digit, whatever radix the values were read
    // in.
    return calculatorResultText(value(index), 10, -1);
}

std::vector<std::string> StatisticsData::texts() const {
    std::vector<std::string> texts;
    texts.reserve(values_.size());
    for (int index = 0; index < count(); ++index)
        texts.push_back(text(index));
    return texts;
}

BigNumber StatisticsData::sum() const {
    BigNumber total;
    for (const BigNumber& value : values_)
        total += value;
    return total;
}

BigNumber StatisticsData::mean() const {
    // With no values this gives a default BigNumber instead of dividing by a count of zero.
    return empty() ? BigNumber() : sum() / count();
}

std::optional<BigNumber> StatisticsData::deviation(int divisorLess) const {
    const int divisor = count() - divisorLess;
    // The sample deviation (divisorLess 1) needs two values and the population deviation needs
    // one. For the values 2 and 4, the mean is 3 and the squares add to 2. The sample deviation is
    // then sqrt(2 / 1) and the population deviation is sqrt(2 / 2) = 1.
    if (divisor < 1) return std::nullopt;
    const BigNumber m = mean();
    BigNumber squares;
    for (const BigNumber& value : values_) {
        const BigNumber difference = value - m;
        squares += difference * difference;
    }
    return elementary::sqrt(squares / divisor);
}

std::optional<BigNumber> StatisticsData::sampleDeviation() const {
    return deviation(1);
}

std::optional<BigNumber> StatisticsData::populationDeviation() const {
    return deviation(0);
}

}  // namespace numiko
