/*
 * Gathers the numbers a stacked balance chart needs and picks the unit its amount axis counts in.
 * The constructor opens one empty value list per part name. add appends a period with one value
 * per part, filling a missing amount with 0 and ignoring extra ones, so each list stays as long as
 * periods. largest sums the parts at each point, and moneyScale turns that top into a divisor, a
 * unit name and label decimals.
 */
#include "calculators/financial/balance_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace numiko {

BalanceChart::BalanceChart(std::string_view title, std::vector<std::string_view> partNames)
    : periodTitle(title), values(partNames.size()) {
    for (std::string_view name : partNames)
        parts.emplace_back(name);
}

void BalanceChart::add(const BigNumber& period, const std::vector<BigNumber>& amounts) {
    periods.push_back(BigNumber::toDouble(period));
    for (std::size_t part = 0; part < values.size(); ++part)
        values[part].push_back(part < amounts.size() ? BigNumber::toDouble(amounts[part]) : 0);
}

double BalanceChart::largest() const {
    double largest = 0;
    for (std::size_t point = 0; point < periods.size(); ++point) {
        double stack = 0;
        for (const std::vector<double>& part : values)
            stack += part[point];
        largest = std::max(largest, stack);
    }
    return largest;
}

bool BalanceChart::drawable() const {
    for (const std::vector<double>& part : values)
        for (double value : part)
            if (!std::isfinite(value)) return false;
    return !parts.empty();
}

MoneyScale moneyScale(double largest) {
    struct Unit {
        double divisor;
        const char* name;
    };
    static constexpr std::array<Unit, 4> kUnits{
        {{1e12, "조원"}, {1e8, "억원"}, {1e4, "만원"}, {1, "원"}}};
    for (const Unit& unit : kUnits) {
        // Units are tried from largest down, and 원 is never skipped, so a top of 0 or under 10,000
        // lands there. Example: 3.5e8 picks 억원, counts 3.5 and gets one decimal.
        if (largest < unit.divisor && unit.divisor != 1) continue;
        const double counted = largest / unit.divisor;
        return {unit.divisor, unit.name, counted < 10 ? 1 : counted < 1e5 ? 0 : -1};
    }
    return {};
}

}  // namespace numiko
