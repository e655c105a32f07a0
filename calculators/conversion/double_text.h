// Doubles as the currency page writes and reads them. Both ignore the process locale (the
// desktop program runs under the user's), so a rate always reads "1035.400000".
#pragma once

#include <string>
#include <string_view>

namespace numiko {

// Six fraction digits, rounded as "%f" rounds: 1035.4 -> "1035.400000".
std::string sixDigitText(double value);
// The number at the start of the text, as far as it reads; text that is no number is 0.
double readDouble(std::string_view text);

}  // namespace numiko
