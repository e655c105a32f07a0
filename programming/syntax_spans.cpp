#include "programming/syntax_spans.h"

#include <array>
#include <string>

#include "builtins/standard_builtins.h"

namespace numiko {
namespace {

constexpr std::array<std::string_view, 7> kTypes = {"int",    "char",   "string", "float",
                                                    "double", "bigint", "void"};
constexpr std::array<std::string_view, 7> kKeywords = {"if",     "else",  "for",     "while",
                                                       "return", "break", "continue"};

// Only ASCII letters and the underscore start a word, so other characters, such as Hangul, are
// skipped one code unit at a time.
bool isWordStart(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char16_t c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char16_t c) {
    return isWordStart(c) || isDigit(c);
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::string_view name : names)
        if (name == word) return true;
    return false;
}

class LineScanner {
  public:
    LineScanner(std::u16string_view line, bool& inComment) : line_(line), inComment_(inComment) {}

    std::vector<SyntaxSpan> scan() {
        if (inComment_) blockComment(0);
        while (pos_ < line_.size())
            step();
        return spans_;
    }

  private:
    char16_t at(std::size_t i) const { return i < line_.size() ? line_[i] : u'\0'; }

    void step() {
        const char16_t c = line_[pos_];
        if (c == '/' && at(pos_ + 1) == '*') {
            blockComment(pos_ + 2);
        } else if ((c == '/' && at(pos_ + 1) == '/') || c == '#') {
            // A line comment runs to the end of the line, and add moves pos_ there, which ends the
            // scan.
            add(pos_, line_.size(), SyntaxKind::Comment);
        } else if (c == '"' || c == '\'') {
            quoted(c);
        } else if (isDigit(c)) {
            // Letters and dots stay in the number, so "1.5e3" or "0x1F" is one span.
            run(SyntaxKind::Number, [](char16_t d) { return isWordChar(d) || d == '.'; });
        } else if (isWordStart(c)) {
            word();
        } else {
            ++pos_;
        }
    }

    void blockComment(std::size_t from) {
        const std::size_t start = inComment_ ? 0 : pos_;
        const std::size_t close = line_.find(u"*/", from);
        inComment_ = close == std::u16string_view::npos;
        add(start, inComment_ ? line_.size() : close + 2, SyntaxKind::Comment);
    }

    void quoted(char16_t quote) {
        std::size_t end = pos_ + 1;
        while (end < line_.size() && line_[end] != quote)
            end += line_[end] == '\\' ? 2 : 1;
        // An unterminated literal runs to the end of the line. The min also clamps an escape that
        // stepped past the end, as in a line ending in a backslash.
        add(pos_, std::min(end + 1, line_.size()), SyntaxKind::String);
    }

    template <typename Predicate>
    void run(SyntaxKind kind, Predicate inside) {
        std::size_t end = pos_;
        while (end < line_.size() && inside(line_[end]))
            ++end;
        add(pos_, end, kind);
    }

    void word() {
        std::size_t end = pos_;
        std::string text;
        while (end < line_.size() && isWordChar(line_[end]))
            text.push_back(static_cast<char>(line_[end++]));
        // Word characters are all ASCII, so narrowing them to char keeps them exact.
        if (contains(kTypes, text)) {
            add(pos_, end, SyntaxKind::Type);
        } else if (contains(kKeywords, text)) {
            add(pos_, end, SyntaxKind::Keyword);
        } else if (standardBuiltins().isBuiltin(text)) {
            add(pos_, end, SyntaxKind::Builtin);
        } else {
            // An uncoloured word is skipped whole, so the digit in "x1" is not taken for a number.
            pos_ = end;
        }
    }

    // Each span also moves the scanner to its end, which is how every branch of step makes
    // progress.
    void add(std::size_t start, std::size_t end, SyntaxKind kind) {
        spans_.push_back({start, end - start, kind});
        pos_ = end;
    }

    std::u16string_view line_;
    bool& inComment_;
    std::size_t pos_ = 0;
    std::vector<SyntaxSpan> spans_;
};

}  // namespace

std::vector<SyntaxSpan> syntaxSpans(std::u16string_view line, bool& inComment) {
    return LineScanner(line, inComment).scan();
}

}  // namespace numiko
