// What the chart under "상세" draws: the balance at every period of a schedule, from the
// start, split into parts stacked one on another (principal under interest), and the unit
// of won its axis counts in.
//
// Plain numbers, no drawing: the chart view only turns them into series.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numeric/big_number.h"

namespace numiko {

struct BalanceChart {
    std::string periodTitle;         // the schedule's first column: "개월", "회차", "연차"
    std::vector<std::string> parts;  // bottom first; none: nothing to draw
    std::vector<double> periods;     // one a point, 0 first
    std::vector<std::vector<double>> values;  // values[part][point], in won

    BalanceChart() = default;
    BalanceChart(std::string_view title, std::vector<std::string_view> partNames);
    // One point: the period and each part's amount, in the order of parts.
    void add(const BigNumber& period, const std::vector<BigNumber>& amounts);
    // The highest stack of parts.
    double largest() const;
    // Whether every amount fits a double: a value grown for thousands of years may not, and is
    // then shown in the table alone.
    bool drawable() const;
};

// The unit an axis of amounts up to `largest` won counts in, so that its labels stay short:
// 원 below 10,000, then 만원, 억원, 조원; with one fraction digit below 10 of the unit, and
// written with an exponent (decimals -1) from 10^5 조원 up.
struct MoneyScale {
    double divisor = 1;
    std::string unit;  // "원", "만원", "억원", "조원"
    int decimals = 0;
};
MoneyScale moneyScale(double largest);

}  // namespace numiko
