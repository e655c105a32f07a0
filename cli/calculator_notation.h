// The notation numiko-calc reads unless told --script: the script language's expressions,
// plus what users of terminal calculators type.
//
//   x ^ y     a power, as the scientific calculator's Xⁿ key writes it: pow(x,y). It binds
//             tighter than every operator; y may carry a sign and is itself a power
//             (2^3^2 is 2^9); -2^2 is -(2^2)
//   1e3       a number with an exponent (radix 10): 2.5E-4 is 0.00025
//   ff        in radix 16, hexadecimal digits without a leading digit (0x not needed)
//   ans       the previous answer: a call of the built-in getans(), which numiko-calc adds to
//             the standard ones (see calc_builtins.h), so the answer is read back exactly
//
// Every other piece of the text is handed on byte for byte, so an expression without these
// forms is read exactly as the script language reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numiko {

// The built-in that "ans" calls.
inline constexpr std::string_view kAnswerBuiltin = "getans";

// The script expression for the typed text, its numbers in the radix; nullopt when its powers
// nest deeper than the scientific calculator's translator takes (kMaxCodeNesting).
std::optional<std::string> translateCalculatorNotation(std::string_view text, int radix);

}  // namespace numiko
