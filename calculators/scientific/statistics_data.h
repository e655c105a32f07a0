// The scientific calculator's statistics values and what it computes from them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/big_number.h"

namespace numiko {

// Values are listed newest first: index 0 is always the newest. They are kept oldest first,
// so that adding one, or a million from a file, takes time in proportion to what is added.
class StatisticsData {
  public:
    // Tells how far reading has come (0 to 1); false asks the reading to stop.
    using Progress = std::function<bool(double done)>;

    // Adds a value in front.
    void add(const BigNumber& value);
    // Adds every number of a line of a data file, in the order of the line: runs of radix
    // digits and "." separated by any other character ("12.5,3" and "1,,2" give two values).
    void addLine(std::string_view line, int radix);
    // Adds every line of a data file's text (LF or CR LF line ends).
    void addText(std::string_view text, int radix);
    // Adds values read elsewhere, in their order (the last becomes the newest).
    void addAll(const std::vector<BigNumber>& values);
    // Removes the values at these indices (any order, duplicates ignored) as they stand
    // before the removal.
    void removeRows(std::vector<int> indices);

    // The numbers of a data file's text in file order, read as addText reads them. Nothing
    // when `progress` asked to stop; NumberOutOfRange (an OutOfDomain) for a number the
    // radix cannot hold. Safe on any thread: it touches no data of its own.
    static std::optional<std::vector<BigNumber>> readText(std::string_view text, int radix,
                                                          const Progress& progress = {});

    const BigNumber& value(int index) const;  // newest first
    // A value as the data dialog lists it: decimal, every digit.
    std::string text(int index) const;
    // Every value as text, newest first.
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

    std::vector<BigNumber> values_;  // oldest first
};

}  // namespace numiko
