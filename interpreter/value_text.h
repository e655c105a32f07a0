// The text forms through which values cross between types, and the readers of those texts.
// Formatting never depends on the process locale: a desktop program may have set one.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/script_value.h"

namespace numiko {

std::string intText(int v);        // "%d"
std::string doubleText(double v);  // "%.20Lf" of the double
std::string charText(char c);      // "%c"
// atoi: leading blanks, a sign, decimal digits; the value saturates like strtol and keeps
// the low 32 bits like the int conversion after it.
int parseIntText(std::string_view text);
// strtod: leading blanks, then the longest number; 0 when there is none.
double parseDoubleText(std::string_view text);
// The integer read from a literal in a radix (2, 8, 10 or 16), wrapping to 32 bits.
int parseIntLiteral(std::string_view text, int radix);

// A value made from its text by type: int by atoi, string as is, char by its first byte
// (0 for an empty text or a byte of 0x80 and above), double by strtod, bigint and float in
// the given radix.
ScriptValue valueFromText(ValueType type, std::string_view text, int radix);

// The text a string variable receives from a value: float in the radix with every fraction
// digit, the others in their own format.
std::string storeText(const ScriptValue& v, int radix);
// The text an operand contributes to a string concatenation.
std::string concatText(const ScriptValue& v);

}  // namespace numiko
