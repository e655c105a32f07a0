// tolower, toupper and the character-class tests. Each takes one character code from its
// argument and answers an int; the classes are those of the classic 8-bit
// "C" table, so a test answers the class bits it found (isalpha('a') is 0x102), not 1.
#include <array>
#include <cstdint>
#include <string_view>

#include "builtins/argument_protocol.h"
#include "builtins/string_builtins.h"

namespace numiko {
namespace {

// The class bits that the tests return. A test answers the matching bits rather than 1, so any
// nonzero result means true.
enum ClassBit : std::uint16_t {
    kUpper = 0x1,
    kLower = 0x2,
    kDigit = 0x4,
    kSpace = 0x8,
    kPunctuation = 0x10,
    kControl = 0x20,
    kBlank = 0x40,
    kHexDigit = 0x80,
    kAlphabetic = 0x100,
};

// For 'a' (0x61) this sets kLower, kAlphabetic and kHexDigit, giving 0x182. isalpha masks this
// with 0x103 and answers 0x102.
constexpr std::uint16_t classBitsOf(int c) {
    std::uint16_t bits = 0;
    if (c < 0x20 || c == 0x7F) bits |= kControl;
    if ((c >= '\t' && c <= '\r') || c == ' ') bits |= kSpace;
    if (c == ' ') bits |= kBlank;
    if (c >= 'A' && c <= 'Z') bits |= kUpper | kAlphabetic;
    if (c >= 'a' && c <= 'z') bits |= kLower | kAlphabetic;
    if (c >= '0' && c <= '9') bits |= kDigit | kHexDigit;
    if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) bits |= kHexDigit;
    // This step must come after the letter and digit steps, because it relies on their bits. It
    // marks the printable characters other than the space that are neither letters nor digits,
    // such as '!' (0x21).
    if (c > ' ' && c < 0x7F && (bits & (kAlphabetic | kDigit)) == 0) bits |= kPunctuation;
    return bits;
}

// The table is computed at compile time and covers codes 0 to 127 only.
constexpr std::array<std::uint16_t, 128> kClassTable = [] {
    std::array<std::uint16_t, 128> table{};
    for (int c = 0; c < 128; ++c)
        table[static_cast<std::size_t>(c)] = classBitsOf(c);
    return table;
}();

// Codes outside the ASCII range (a byte of a Korean character among them) have no class.
int classTest(int c, std::uint16_t mask) {
    // Negative codes and codes from 128 up have no class, so every class test answers 0 for them.
    if (c < 0 || c >= 128) return 0;
    return kClassTable[static_cast<std::size_t>(c)] & mask;
}

ScriptValue characterCall(ScriptInterpreter& interpreter, ArgumentSource& source,
                          std::string_view name, int (*compute)(int)) {
    BuiltinArguments arguments(interpreter, source, name);
    // The code is read and checked before the ")" is read, so a bad argument is reported first.
    int c = arguments.wholeNumber();
    arguments.close();
    return ScriptValue::ofInt(compute(c));
}

}  // namespace

ScriptValue tolowerBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    // Only 'A' to 'Z' change: 'A' (65) becomes 97. Every other code comes back unchanged,
    // including codes outside 0 to 127.
    return characterCall(interpreter, source, "tolower",
                         [](int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
}

ScriptValue toupperBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return characterCall(interpreter, source, "toupper",
                         [](int c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; });
}

ScriptValue isalphaBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return characterCall(interpreter, source, "isalpha",
                         [](int c) { return classTest(c, kAlphabetic | kUpper | kLower); });
}

ScriptValue isalnumBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return characterCall(interpreter, source, "isalnum", [](int c) {
        return classTest(c, kAlphabetic | kUpper | kLower | kDigit);
    });
}

ScriptValue isasciiBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    // The cast to unsigned turns a negative code into a large value, so a negative code answers 0.
    // Unlike the class tests, this one answers 1 rather than a class bit.
    return characterCall(interpreter, source, "isascii",
                         [](int c) { return static_cast<unsigned>(c) < 0x80 ? 1 : 0; });
}

ScriptValue iscntrlBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    // Codes 0 to 0x1F and 0x7F answer 0x20, and every other code answers 0.
    return characterCall(interpreter, source, "iscntrl",
                         [](int c) { return classTest(c, kControl); });
}

ScriptValue isdigitBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return characterCall(interpreter, source, "isdigit",
                         [](int c) { return classTest(c, kDigit); });
}

}  // namespace numiko
