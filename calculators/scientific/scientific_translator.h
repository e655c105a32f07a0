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

// A number of the code string (digits of the radix, one point at most) as the script reads
// it: "0.5" for ".5", and in radix 16 with the "0x" that keeps "FF" from reading as a name.
// numiko-calc writes the radix-16 numbers typed at it the same way.
std::string scriptNumber(std::string_view digits, int radix);

// The script text of base to the power exponent, as the Xⁿ code writes it: "pow(2,10)".
std::string powerText(std::string_view base, std::string_view exponent);

}  // namespace numiko
