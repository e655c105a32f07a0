// The scientific calculator's statistics values and what it computes from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/big_number.h"

namespace numiko {

class StatisticsData {
  public:
    // Adds a value in front: index 0 is always the newest.
    void add(const BigNumber& value);
    // Adds every number of a line of a data file, in the order of the line: runs of radix
    // digits and "." separated by any other character ("12.5,3" and "1,,2" give two values).
    void addLine(std::string_view line, int radix);
    // Adds every line of a data file's text (LF or CR LF line ends).
    void addText(std::string_view text, int radix);
    // Removes the values at these indices (any order, duplicates ignored) as they stand
    // before the removal.
    void removeRows(std::vector<int> indices);

    const std::vector<BigNumber>& values() const { return values_; }  // newest first
    // The values as the data dialog lists them: decimal, newest first.
    std::vector<std::string> texts() const;
    bool empty() const { return values_.empty(); }
    int count() const { return static_cast<int>(values_.size()); }

    BigNumber sum() const;   // 0 for no values
    BigNumber mean() const;  // 0 for no values
    // The deviations from the mean: the sample one divides by n - 1 and needs two values,
    // the population one divides by n and needs one. nullopt when there are too few.
    std::optional<BigNumber> sampleDeviation() const;
    std::optional<BigNumber> populationDeviation() const;

  private:
    std::optional<BigNumber> deviation(int divisorLess) const;

    std::vector<BigNumber> values_;
};

}  // namespace numiko
