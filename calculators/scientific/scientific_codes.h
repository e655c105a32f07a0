// The key codes of the scientific calculator.
//
// Its keys do not insert text: each function or operator key inserts one code character, the
// display shows the code by its label ("G" shows as "SIN") and the translator writes it as a
// script name ("sin"). Every character that is not in the table (digits, "A" to "F", ".",
// operators, parentheses, spaces) stands for itself.
#pragma once

#include <array>
#include <string_view>

namespace numiko {

// How the translator writes a code with its operands.
enum class CodeKind : int {
    Constant = 0,        // the script name alone: "getpi()"
    Postfix = 1,         // of the operand on its left: 5! -> fact(5)
    Prefix = 2,          // of the operand on its right: SIN 30 -> sin(30)
    Binary = 3,          // between its two operands: 2ⁿ10 -> pow(2,10)
    Infix = 4,           // an operator between its operands: 5 AND 3 -> 5 & 3
    PrefixOperator = 5,  // a unary operator: NOT 5 -> ~(5)
};

struct ScientificKeyCode {
    char32_t code;
    std::u32string_view label;
    int width;  // display characters of the label
    std::string_view scriptName;
    CodeKind kind;
    bool radian;  // the row used instead of the code's first row while R is on
};

// One row per code; codes with a radian variant have a second row right after the first.
inline constexpr std::array<ScientificKeyCode, 39> kScientificKeyCodes{{
    {U'g', U"COS", 3, "cos", CodeKind::Prefix, false},
    {U'g', U"COS", 3, "cos_r", CodeKind::Prefix, true},
    {U'h', U"³", 1, "pow3", CodeKind::Postfix, false},
    {U'i', U"√", 1, "sqrt", CodeKind::Prefix, false},
    {U'j', U"!", 1, "fact", CodeKind::Postfix, false},
    {U'k', U"e", 1, "gete()", CodeKind::Constant, false},
    {U'l', U" OR ", 4, "|", CodeKind::Infix, false},
    {U'm', U"TAN", 3, "tan", CodeKind::Prefix, false},
    {U'm', U"TAN", 3, "tan_r", CodeKind::Prefix, true},
    {U'n', U"²", 1, "pow2", CodeKind::Postfix, false},
    {U'o', U"LOG", 3, "log10", CodeKind::Prefix, false},
    {U'p', U"C", 1, "ncr", CodeKind::Binary, false},
    {U'q', U"π", 1, "getpi()", CodeKind::Constant, false},
    {U'r', U" XOR ", 5, "^", CodeKind::Infix, false},
    {U's', U"LN", 2, "log", CodeKind::Prefix, false},
    {U't', U"P", 1, "npr", CodeKind::Binary, false},
    {U'u', U"ASIN", 4, "asin", CodeKind::Prefix, false},
    {U'v', U"<<", 2, "<<", CodeKind::Infix, false},
    {U'w', U"ACOS", 4, "acos", CodeKind::Prefix, false},
    {U'x', U">>", 2, ">>", CodeKind::Infix, false},
    {U'y', U"NOT", 3, "~", CodeKind::PrefixOperator, false},
    {U'z', U"ppm", 3, "getppm", CodeKind::Postfix, false},
    {U'G', U"SIN", 3, "sin", CodeKind::Prefix, false},
    {U'G', U"SIN", 3, "sin_r", CodeKind::Prefix, true},
    {U'H', U"ⁿ", 1, "pow", CodeKind::Binary, false},
    {U'I', U"1/", 2, "minussqr", CodeKind::Prefix, false},
    {U'J', U"eⁿ", 2, "powe", CodeKind::Prefix, false},
    {U'K', U"10ⁿ", 3, "pow10", CodeKind::Prefix, false},
    {U'L', U" AND ", 5, "&", CodeKind::Infix, false},
    {U'M', U" MOD ", 5, "%", CodeKind::Infix, false},
    {U'N', U"%", 1, "getpercent", CodeKind::Postfix, false},
    {U'O', U"ATAN", 4, "atan", CodeKind::Prefix, false},
    {U'P', U"SINH", 4, "sinh", CodeKind::Prefix, false},
    {U'P', U"SINH", 4, "sinh_r", CodeKind::Prefix, true},
    {U'Q', U"COSH", 4, "cosh", CodeKind::Prefix, false},
    {U'Q', U"COSH", 4, "cosh_r", CodeKind::Prefix, true},
    {U'R', U"TANH", 4, "tanh", CodeKind::Prefix, false},
    {U'R', U"TANH", 4, "tanh_r", CodeKind::Prefix, true},
    {U'S', U"LBN", 3, "logbn", CodeKind::Binary, false},
}};

// Xⁿ: its row says how a power is written in the script language.
inline constexpr char32_t kPowerCode = U'H';

// The code's row (its radian row when radian is set and it has one), or null for a character
// that stands for itself.
const ScientificKeyCode* findScientificCode(char32_t code, bool radian = false);

// The label the display shows for a code; empty for a character that stands for itself.
// Shaped for CaretEditor.
std::u32string_view scientificLabel(char32_t code);

// True for a digit of the radix (2, 8, 10 or 16; "A" to "F" in either case).
bool isRadixDigit(char32_t c, int radix);

}  // namespace numiko
