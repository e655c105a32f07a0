// The month-by-month (or year-by-year) table a financial page shows under "상세", its chart,
// and its comma-separated form for the clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calculators/financial/balance_chart.h"
#include "numeric/big_number.h"

namespace numiko {

// The first column counts the periods; the others are amounts of won with two fraction
// digits.
struct ScheduleTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // plain digits, no grouping
    BalanceChart chart = {};                     // the balance drawn over the same periods
};

// A cell as the schedule window shows it: amounts grouped with "," like the page's fields.
std::string shownCell(std::size_t column, const std::string& cell);

// One line per row, the header first, cells separated by ","; a cell holding "," or '"' is
// quoted so that a spreadsheet reads it back whole.
std::string toCsv(const ScheduleTable& table);

// The rows of a schedule run at step, 2 x step, ... up to end, and end itself when it is
// not a multiple of step. A schedule longer than maxRows keeps its first rows and ends with
// end, so that a period of a million months neither freezes the screen nor loses the last
// balance.
std::vector<BigNumber> schedulePoints(const BigNumber& end, const BigNumber& step,
                                      std::size_t maxRows);

}  // namespace numiko
