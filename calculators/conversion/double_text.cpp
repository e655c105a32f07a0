#include "calculators/conversion/double_text.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace numiko {

std::string sixDigitText(double value) {
    // The largest double has 309 integer digits; a sign, a point and six digits more.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    return std::string(text.data(), written.ptr);
}

double readDouble(std::string_view text) {
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // A number too large for a double reads as infinity, a tiny one as 0, as the C
        // reader has it. A field holds only digits and ".", so its locale plays no part.
        return std::strtod(std::string(text).c_str(), nullptr);
    }
    return read.ec == std::errc() ? value : 0.0;
}

}  // namespace numiko
