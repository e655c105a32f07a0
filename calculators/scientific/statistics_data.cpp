#include "calculators/scientific/statistics_data.h"

#include <algorithm>
#include <functional>
#include <string>

#include "calculators/scientific/scientific_codes.h"
#include "numeric/elementary_functions.h"
#include "shell/result_text.h"

namespace numiko {

void StatisticsData::add(const BigNumber& value) {
    values_.insert(values_.begin(), value);
}

void StatisticsData::addLine(std::string_view line, int radix) {
    std::string run;
    auto flush = [&] {
        if (!run.empty()) add(BigNumber::parseRadix(run, radix));
        run.clear();
    };
    for (char c : line) {
        if (isRadixDigit(static_cast<unsigned char>(c), radix) || c == '.') {
            run += c;
        } else {
            flush();
        }
    }
    flush();
}

void StatisticsData::addText(std::string_view text, int radix) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        addLine(text.substr(0, end), radix);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void StatisticsData::removeRows(std::vector<int> indices) {
    // Highest first, so that the indices still to come keep pointing at their rows.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int index : indices) {
        if (index >= 0 && index < count()) values_.erase(values_.begin() + index);
    }
}

std::vector<std::string> StatisticsData::texts() const {
    std::vector<std::string> texts;
    texts.reserve(values_.size());
    for (const BigNumber& value : values_)
        texts.push_back(calculatorResultText(value, 10, -1));
    return texts;
}

BigNumber StatisticsData::sum() const {
    BigNumber total;
    for (const BigNumber& value : values_)
        total += value;
    return total;
}

BigNumber StatisticsData::mean() const {
    return empty() ? BigNumber() : sum() / count();
}

std::optional<BigNumber> StatisticsData::deviation(int divisorLess) const {
    const int divisor = count() - divisorLess;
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
