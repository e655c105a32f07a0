/*
 * Turns values into text and text into values without relying on the process locale. Printing uses
 * std::to_string and std::to_chars, and reading uses hand-written loops and std::from_chars.
 * valueFromText chooses a reader by the target type. storeText and concatText choose a printer by
 * the value's type, and storeText differs from concatText only for floats.
 */
#include "interpreter/value_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace numiko {
namespace {

bool isBlank(char c) {
    // Space and the control characters tab through carriage return (codes 9 to 13), the set
    // isspace gives in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// The power of ten of the first significant digit of a number text ("-0.05e3" gives 1):
// negative below one. The exponent saturates, so a text of any length gives its side of one.
long long placeOfLeadingDigit(std::string_view number) {
    const auto isDigit = [&](std::size_t i) {
        return i < number.size() && number[i] >= '0' && number[i] <= '9';
    };
    // A leading minus is skipped, and a plus never arrives here because parseDoubleText skips it
    // before calling.
    std::size_t i = number.starts_with('-') ? 1 : 0;
    long long place = -1;  // of the last digit read once the first significant one is found
    bool found = false;
    for (; isDigit(i); ++i) {
        // Leading zeros of the integer part do not count; from the first non-zero digit on, each
        // digit raises the place by one, so "123" ends at 2.
        found = found || number[i] != '0';
        if (found) ++place;
    }
    if (i < number.size() && number[i] == '.') {
        // In the fraction each zero before the first significant digit lowers the place by one,
        // and later digits are passed over: "0.05" goes from -1 to -2 at its first zero and stops
        // at the 5.
        for (++i; isDigit(i); ++i) {
            if (found) continue;
            found = number[i] != '0';
            if (!found) --place;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        // The exponent is capped at 10^9 before its sign is applied, so it cannot overflow and a
        // huge exponent still lands on the correct side of zero.
        for (; isDigit(i); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    // Worked example: "-0.05e3" gives place -2 plus exponent 3, that is 1, the place of the 5 in
    // -50.
    return place + exponent;
}

int wrapToInt(std::int64_t v) {
    // Going through unsigned types keeps the low 32 bits without signed overflow: 2^32 + 1 gives
    // 1, and 2^63 - 1 gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

std::string intText(int v) {
    return std::to_string(v);
}

std::string doubleText(double v) {
    // 400 characters hold the widest fixed form: at most 309 integer digits, a sign, a point and
    // 20 fraction digits.
    std::array<char, 400> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 20);
    if (ec != std::errc()) return "0";
    return std::string(buf.data(), end);
}

std::string charText(char c) {
    // The null character gives an empty text, not a text holding a zero byte.
    return c == '\0' ? std::string() : std::string(1, c);
}

int parseIntText(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::uint64_t kLimit = std::numeric_limits<std::int64_t>::max();
    std::uint64_t v = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        // Checked before multiplying, so v * 10 + digit never exceeds the int64 maximum; after
        // saturation the remaining digits are still consumed but change nothing.
        if (saturated || v > (kLimit - digit) / 10) {
            saturated = true;
            continue;
        }
        v = v * 10 + digit;
    }
    std::int64_t s;
    // A saturated value then wraps to the int: the int64 maximum gives -1 and the minimum gives 0,
    // so "99999999999999999999" reads as -1.
    if (saturated) {
        s = negative ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
    } else {
        s = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    }
    return wrapToInt(s);
}

double parseDoubleText(std::string_view text) {
    std::size_t i = skipBlanks(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped first;
    // it reads a minus itself.
    if (i < text.size() && text[i] == '+') ++i;
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small a zero, each with the number's sign.
        const std::string_view number(text.data() + i,
                                      static_cast<std::size_t>(ptr - text.data()) - i);
        // from_chars leaves v unchanged when the result is out of range, so the sign and the side
        // come from the text: a leading digit below the units place means the number underflowed.
        const double outside = placeOfLeadingDigit(number) < 0 ? 0.0 : HUGE_VAL;
        return number.starts_with('-') ? -outside : outside;
    }
    // A text with no number at all gives 0.
    return ec == std::errc() ? v : 0.0;
}

int parseIntLiteral(std::string_view text, int radix) {
    // Other radixes take no blanks, sign or prefix: digits are read up to the first character that
    // is not valid in the radix, wrapping in unsigned 32 bits. "ff" in radix 16 gives 255, and
    // "12" in radix 2 stops at the 2 and gives 1.
    if (radix == 10) return parseIntText(text);
    std::uint32_t v = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : radix;
        // A character outside 0-9, a-f and A-F is given the value of the radix itself, so it
        // always ends the loop, as does a digit too large for the radix.
        if (digit >= radix) break;
        v = v * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(v);
}

ScriptValue valueFromText(ValueType type, std::string_view text, int radix) {
    switch (type) {
        case ValueType::Int:
            return ScriptValue::ofInt(parseIntText(text));
        case ValueType::String:
            return ScriptValue::ofString(std::string(text));
        case ValueType::Char: {
            unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
            return ScriptValue::ofChar(first >= 0x80 ? '\0' : static_cast<char>(first));
        }
        case ValueType::Double:
            return ScriptValue::ofDouble(parseDoubleText(text));
        case ValueType::BigInt:
            return ScriptValue::ofBigInt(
                BigInteger::fromRadixText(text.empty() ? std::string_view("0") : text, radix));
        case ValueType::Float:
            return ScriptValue::ofFloat(
                BigNumber::parseRadix(text.empty() ? std::string_view("0") : text, radix));
        default:
            return ScriptValue::zeroOf(type);
    }
}

std::string storeText(const ScriptValue& v, int radix) {
    // The digit count -1 is what gives a float every fraction digit; every other type prints
    // exactly as it does in a concatenation.
    if (v.is(ValueType::Float)) return BigNumber::format(v.asFloat(), radix, -1);
    return concatText(v);
}

std::string concatText(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return intText(v.asInt());
        case ValueType::String:
            return v.asString();
        case ValueType::Char:
            return charText(v.asChar());
        case ValueType::Double:
            return doubleText(v.asDouble());
        case ValueType::BigInt:
            return BigInteger::toDecimalText(v.asBigInt());
        case ValueType::Float:
            return BigNumber::toText(v.asFloat());
        default:
            // A type with no text form contributes an empty text.
            return {};
    }
}

}  // namespace numiko
