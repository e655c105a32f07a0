#include "cli/calculator_notation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calculators/scientific/scientific_codes.h"
#include "calculators/scientific/scientific_translator.h"

namespace numiko {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// An exponent further from zero than this gives the same result as this one: a number that
// large is out of range, one that small is 0. It keeps 1e999999999 from becoming a literal of
// a billion digits.
constexpr long kMaxExponent = 70000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// ====== Tokens ======

// Just enough of the script language's words to find numbers, names and the operands of "^";
// what the words mean is left to the interpreter.
enum class Kind : std::uint8_t {
    Space,
    Number,    // starts with a digit (or a point and a digit): read as it stands
    Exponent,  // a radix-10 number with an exponent: 2.5E-4
    Name,
    Quoted,  // a string or character literal
    Open,    // ( or [
    Close,   // ) or ]
    Caret,   // ^ (not ^=)
    Other,   // an operator, a comment or anything else, read as it stands
};

struct Token {
    std::size_t start;
    std::size_t end;
    Kind kind;
};

class Scanner {
  public:
    Scanner(std::string_view text, int radix) : text_(text), radix_(radix) {}

    bool atEnd() const { return at_ == text_.size(); }

    Token next() {
        const std::size_t start = at_;
        const Kind kind = scan();
        return {start, at_, kind};
    }

  private:
    char peek(std::size_t offset = 0) const {
        return at_ + offset < text_.size() ? text_[at_ + offset] : '\0';
    }

    Kind scan() {
        const char c = text_[at_];
        if (isSpace(c)) return skipWhile(isSpace, Kind::Space);
        if (isDigit(c) || (c == '.' && isDigit(peek(1)))) return number();
        if (isNameStart(c)) return skipWhile(isNameChar, Kind::Name);
        if (c == '"' || c == '\'') return quoted(c);
        if (c == '/' && (peek(1) == '/' || peek(1) == '*')) return comment();
        ++at_;
        if (c == '(' || c == '[') return Kind::Open;
        if (c == ')' || c == ']') return Kind::Close;
        if (c != '^') return Kind::Other;
        if (peek() != '=') return Kind::Caret;
        ++at_;
        return Kind::Other;
    }

    Kind skipWhile(bool (*belongs)(char), Kind kind) {
        while (at_ < text_.size() && belongs(text_[at_]))
            ++at_;
        return kind;
    }

    // number -> digits [. digits] [(e|E) [+|-] digits]   (the exponent in radix 10 only)
    //         | digits and letters and points, as the script's own number
    Kind number() {
        skipWhile(isDigit, Kind::Number);
        if (peek() == '.') {
            ++at_;
            skipWhile(isDigit, Kind::Number);
        }
        if (radix_ == 10 && exponent()) return Kind::Exponent;
        return skipWhile([](char c) { return isNameChar(c) || c == '.'; }, Kind::Number);
    }

    // Takes "e3", "E-4" when it ends the number; otherwise leaves the position as it was.
    bool exponent() {
        if (peek() != 'e' && peek() != 'E') return false;
        std::size_t end = at_ + 1;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
        const std::size_t digits = end;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
        if (end == digits) return false;
        if (end < text_.size() && (isNameChar(text_[end]) || text_[end] == '.')) return false;
        at_ = end;
        return true;
    }

    Kind quoted(char quote) {
        ++at_;
        while (at_ < text_.size() && text_[at_] != quote)
            at_ += text_[at_] == '\\' ? 2 : 1;
        at_ = std::min(at_ + 1, text_.size());
        return Kind::Quoted;
    }

    Kind comment() {
        const bool toLineEnd = peek(1) == '/';
        const std::size_t end = text_.find(toLineEnd ? "\n" : "*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + (toLineEnd ? 0 : 2);
        return Kind::Other;
    }

    std::string_view text_;
    int radix_;
    std::size_t at_ = 0;
};

// ====== Numbers and names ======

// Reads the exponent's digits, held within kMaxExponent.
long exponentValue(std::string_view text) {
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) text.remove_prefix(1);
    long value = 0;
    for (char c : text)
        value = std::min(kMaxExponent, value * 10 + (c - '0'));
    return negative ? -value : value;
}

// 2.5E-4 -> 0.00025, 1e3 -> 1000: the point moved, so the script reads the exact number.
std::string withoutExponent(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits(mantissa.substr(0, point));
    if (point < mantissa.size()) digits += mantissa.substr(point + 1);
    long position = static_cast<long>(point) + exponentValue(number.substr(e + 1));
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, zeros);
    position -= static_cast<long>(zeros);
    if (digits.empty()) return "0";
    const auto size = static_cast<long>(digits.size());
    if (position <= 0) return "0." + std::string(static_cast<std::size_t>(-position), '0') + digits;
    if (position >= size)
        return digits + std::string(static_cast<std::size_t>(position - size), '0');
    return digits.insert(static_cast<std::size_t>(position), ".");
}

bool isHexName(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return isRadixDigit(c, 16); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// ====== Writing the script expression ======

class NotationWriter {
  public:
    NotationWriter(std::string_view text, int radix, std::vector<Token> tokens)
        : text_(text),
          radix_(radix),
          tokens_(std::move(tokens)),
          match_(tokens_.size(), kNone),
          outputAt_(tokens_.size(), 0) {
        matchBrackets();
    }

    std::optional<std::string> write() { return span(0, tokens_.size(), 0); }

  private:
    Kind kind(std::size_t i) const { return tokens_[i].kind; }
    std::string_view textOf(std::size_t i) const {
        return text_.substr(tokens_[i].start, tokens_[i].end - tokens_[i].start);
    }
    bool is(std::size_t i, char c) const {
        return i < tokens_.size() && textOf(i).size() == 1 && textOf(i)[0] == c;
    }

    void matchBrackets() {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (kind(i) == Kind::Open) open.push_back(i);
            if (kind(i) != Kind::Close || open.empty()) continue;
            // ( closes with ), [ with ]; a mismatch is the interpreter's to report.
            if (is(open.back(), '(') == is(i, ')')) {
                match_[i] = open.back();
                match_[open.back()] = i;
            }
            open.pop_back();
        }
    }

    // The first token at or after i, before to, that is not a space; to when there is none.
    std::size_t nextSolid(std::size_t i, std::size_t to) const {
        while (i < to && kind(i) == Kind::Space)
            ++i;
        return i;
    }
    // The last token before i, at or after floor, that is not a space; kNone when none is.
    std::size_t previousSolid(std::size_t i, std::size_t floor) const {
        while (i > floor) {
            if (kind(--i) != Kind::Space) return i;
        }
        return kNone;
    }
    bool isBracket(std::size_t i, char open, std::size_t to) const {
        return i < to && is(i, open) && match_[i] != kNone && match_[i] < to;
    }
    bool isOperandWord(std::size_t i) const {
        return kind(i) == Kind::Number || kind(i) == Kind::Exponent || kind(i) == Kind::Quoted ||
               kind(i) == Kind::Name;
    }
    bool isCalled(std::size_t name) const { return is(nextSolid(name + 1, tokens_.size()), '('); }

    // operand -> number | literal | name [ "(" ... ")" ] | "(" ... ")", then any "[" ... "]"
    // The end of the operand starting at i, or kNone when none starts there.
    std::size_t operandEnd(std::size_t i, std::size_t to) const {
        if (i >= to) return kNone;
        std::size_t end = i + 1;
        if (kind(i) == Kind::Name) {
            const std::size_t call = nextSolid(end, to);
            if (isBracket(call, '(', to)) end = match_[call] + 1;
        } else if (isBracket(i, '(', to)) {
            end = match_[i] + 1;
        } else if (!isOperandWord(i)) {
            return kNone;
        }
        for (std::size_t s = nextSolid(end, to); isBracket(s, '[', to); s = nextSolid(end, to))
            end = match_[s] + 1;
        return end;
    }

    // The start of the operand ending with token last, not before floor; kNone when last ends
    // none.
    std::size_t operandStart(std::size_t last, std::size_t floor) const {
        while (last != kNone && last >= floor) {
            const std::size_t open = match_[last];
            if (kind(last) != Kind::Close) return isOperandWord(last) ? last : kNone;
            if (open == kNone || open < floor) return kNone;
            const std::size_t before = previousSolid(open, floor);
            if (is(last, ']')) {
                last = before;  // a subscript: the operand is what it subscripts
                continue;
            }
            return before != kNone && kind(before) == Kind::Name ? before : open;
        }
        return kNone;
    }

    // The end of the exponent after the "^" at caret (a sign and an operand), or kNone.
    std::size_t exponentEnd(std::size_t caret, std::size_t to) const {
        std::size_t start = nextSolid(caret + 1, to);
        if (start < to && (is(start, '-') || is(start, '+'))) start = nextSolid(start + 1, to);
        return operandEnd(start, to);
    }

    // The end of the powers chained after the "^" at caret, which has an exponent: 2^3^2 is
    // 2^(3^2). kNone when the chain is longer than the translator would nest.
    std::size_t chainEnd(std::size_t caret, std::size_t to) const {
        std::size_t end = exponentEnd(caret, to);
        for (std::size_t links = 1; end != kNone; ++links) {
            const std::size_t next = nextSolid(end, to);
            if (next == to || kind(next) != Kind::Caret) return end;
            const std::size_t further = exponentEnd(next, to);
            if (further == kNone) return end;
            if (links == kMaxCodeNesting) return kNone;
            end = further;
        }
        return end;
    }

    // The script text of tokens [from, to). A "^" without operands on both sides stays as it
    // is, for the interpreter to read (and refuse) as it always has.
    std::optional<std::string> span(std::size_t from, std::size_t to, std::size_t depth) {
        if (depth > kMaxCodeNesting) return std::nullopt;
        std::string out;
        for (std::size_t i = from; i < to;) {
            outputAt_[i] = out.size();
            const std::size_t base =
                kind(i) == Kind::Caret ? operandStart(previousSolid(i, from), from) : kNone;
            if (base != kNone && outputAt_[base] != kNone && exponentEnd(i, to) != kNone) {
                const std::size_t end = chainEnd(i, to);
                if (end == kNone) return std::nullopt;
                const std::string baseText(trimmed(std::string_view(out).substr(outputAt_[base])));
                out.resize(outputAt_[base]);
                const std::optional<std::string> exponent = span(i + 1, end, depth + 1);
                if (!exponent) return exponent;
                out += powerText(baseText, trimmed(*exponent));
                // The power is one operand now, which starts where its base did: nothing
                // inside it can start another.
                std::fill(outputAt_.begin() + static_cast<std::ptrdiff_t>(base) + 1,
                          outputAt_.begin() + static_cast<std::ptrdiff_t>(end), kNone);
                i = end;
                continue;
            }
            out += tokenText(i);
            ++i;
        }
        return out;
    }

    std::string tokenText(std::size_t i) const {
        const std::string_view text = textOf(i);
        if (kind(i) == Kind::Exponent) return withoutExponent(text);
        if (kind(i) != Kind::Name || isCalled(i)) return std::string(text);
        if (text == "ans") return std::string(kAnswerBuiltin) + "()";
        if (radix_ == 16 && isHexName(text)) return scriptNumber(text, 16);
        return std::string(text);
    }

    std::string_view text_;
    int radix_;
    std::vector<Token> tokens_;
    std::vector<std::size_t> match_;  // the token of the other bracket of a pair
    // Where a token's text starts in the output of the span it was written in; kNone inside
    // a power already written.
    std::vector<std::size_t> outputAt_;
};

// Whether the token is one of the calculator's own forms; the text has none of them, most of
// the time, and is then handed on without more work.
bool isNotation(std::string_view text, const Token& token, int radix) {
    const std::string_view word = text.substr(token.start, token.end - token.start);
    switch (token.kind) {
        case Kind::Caret:
        case Kind::Exponent:
            return true;
        case Kind::Name:
            return word == "ans" || (radix == 16 && isHexName(word));
        default:
            return false;
    }
}

}  // namespace

std::optional<std::string> translateCalculatorNotation(std::string_view text, int radix) {
    bool notation = false;
    for (Scanner scanner(text, radix); !scanner.atEnd() && !notation;)
        notation = isNotation(text, scanner.next(), radix);
    if (!notation) return std::string(text);
    std::vector<Token> tokens;
    for (Scanner scanner(text, radix); !scanner.atEnd();)
        tokens.push_back(scanner.next());
    return NotationWriter(text, radix, std::move(tokens)).write();
}

}  // namespace numiko
