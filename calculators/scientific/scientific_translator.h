// Turns the scientific calculator's code string into an expression of the script language.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numiko {

// The code string with "*" written where the user means a product without keying it:
// 2π -> 2*π, (1)(2) -> (1)*(2), 2SIN30 -> 2*SIN30; a postfix or binary code takes its left
// operand as it stands (5! stays 5!).
std::u32string insertImplicitMultiplication(std::u32string_view codes);

struct TranslationSettings {
    int radix = 10;       // of the numbers in the code string
    bool radian = false;  // trigonometric codes take their radian names
};

// Brackets and prefix codes nest at most this deep in a code string that translates (the
// editor holds 2048 codes; nobody nests a thousand SINs).
inline constexpr std::size_t kMaxCodeNesting = 1024;

// The script expression for a code string (implicit products already written), or nullopt
// when the code string is not a well-formed expression.
std::optional<std::string> translateCodes(std::u32string_view codes, TranslationSettings settings);

}  // namespace numiko
