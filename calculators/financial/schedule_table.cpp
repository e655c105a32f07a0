/*
 * Turns a ScheduleTable into display cells and CSV text, and picks the period points a schedule is
 * built at.
 */
#include "calculators/financial/schedule_table.h"

#include "shell/keypad_page.h"

namespace numiko {

namespace {

std::string csvCell(const std::string& cell) {
    // Only a cell holding a comma, a double quote or a newline is quoted, and each quote inside it
    // is doubled, so a"b becomes "a""b".
    if (cell.find_first_of(",\"\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void appendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        out += csvCell(cells[i]);
    }
    out += '\n';
}

}  // namespace

std::string shownCell(std::size_t column, const std::string& cell) {
    return column == 0 ? cell : KeypadPage::regroupDigits(cell);
}

std::string toCsv(const ScheduleTable& table) {
    std::string out;
    appendLine(out, table.header);
    for (const auto& row : table.rows)
        appendLine(out, row);
    return out;
}

std::vector<BigNumber> schedulePoints(const BigNumber& end, const BigNumber& step,
                                      std::size_t maxRows) {
    std::vector<BigNumber> points;
    // A zero row limit, or an end or step that is not positive, gives no points. Otherwise end is
    // always the last point. With end 5.5, step 1 and maxRows 4, the loop stops once three points
    // are in, giving 1, 2, 3, 5.5.
    if (maxRows == 0 || end <= 0 || step <= 0) return points;
    for (BigNumber at = step; at < end && points.size() + 1 < maxRows; at += step)
        points.push_back(at);
    points.push_back(end);
    return points;
}

}  // namespace numiko
