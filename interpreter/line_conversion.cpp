/*
 * Reads one line against a format in one pass, with f_ as the cursor into the format and p_ as the
 * cursor into the line. run calls step until the format ends or a step fails. Each step skips
 * blanks, matches one literal byte, or reads one conversion and appends its field. Each
 * convertLine call builds its own LineConverter, and run moves the fields out.
 */
#include "interpreter/line_conversion.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "interpreter/value_text.h"

namespace numiko {
namespace {

// Width for a conversion written without one: the loops below count it down but never reach zero,
// so the field runs to its natural end.
constexpr std::size_t kNoWidth = std::numeric_limits<std::size_t>::max();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class LineConverter {
  public:
    LineConverter(std::string_view format, std::string_view line) : format_(format), line_(line) {}

    std::vector<ScannedField> run() {
        while (f_ < format_.size() && step()) {
        }
        return std::move(fields_);
    }

  private:
    // One element of the format; false when the conversion stops.
    bool step() {
        char c = format_[f_];
        // Only a space or tab starts a blank run. The whole run of format blanks is then passed
        // over, and any number of line blanks, none included, is skipped, so this step never
        // fails.
        if (c == ' ' || c == '\t') {
            while (f_ < format_.size() && isBlank(format_[f_]))
                ++f_;
            skipBlanks();
            return true;
        }
        ++f_;
        if (c != '%') return matchLiteral(c);
        std::size_t width = readWidth();
        // A format ending in "%" or "%12" stops the walk.
        if (f_ >= format_.size()) return false;
        switch (format_[f_++]) {
            case 'd':
                return number(width);
            case 's':
                return word(width);
            case 'c':
                return characters(width == kNoWidth ? 1 : width);
            case '[':
                return set(width);
            // Any other letter is matched as itself, so "%%" matches one "%".
            default:
                return matchLiteral(format_[f_ - 1]);
        }
    }

    // A decimal width after "%"; a leading "0" is no width.
    std::size_t readWidth() {
        if (f_ >= format_.size() || !isDigit(format_[f_]) || format_[f_] == '0') return kNoWidth;
        std::size_t width = 0;
        for (; f_ < format_.size() && isDigit(format_[f_]); ++f_) {
            // Once width reaches 1000000000, further digits are passed over without adding to it.
            if (width < 1'000'000'000)
                width = width * 10 + static_cast<std::size_t>(format_[f_] - '0');
        }
        return width;
    }

    bool matchLiteral(char c) {
        if (p_ >= line_.size() || line_[p_] != c) return false;
        ++p_;
        return true;
    }

    void skipBlanks() {
        while (p_ < line_.size() && isBlank(line_[p_]))
            ++p_;
    }

    bool number(std::size_t width) {
        skipBlanks();
        std::string digits;
        // A minus sign counts against the width: "%2d" on "-123" stores -1, and "%1d" on "-5"
        // fails.
        if (width > 0 && p_ < line_.size() && line_[p_] == '-') {
            digits += line_[p_++];
            --width;
        }
        if (width == 0 || p_ >= line_.size() || !isDigit(line_[p_])) return false;
        for (; width > 0 && p_ < line_.size() && isDigit(line_[p_]); --width)
            digits += line_[p_++];
        fields_.emplace_back(parseIntText(digits));
        return true;
    }

    bool word(std::size_t width) {
        skipBlanks();
        const std::size_t start = p_;
        for (; width > 0 && p_ < line_.size() && !isBlank(line_[p_]); --width)
            ++p_;
        return takeField(start);
    }

    // The bytes from start to the cursor as a field, copied once at their size (a field may
    // be nearly the whole of a long line); false when there are none.
    bool takeField(std::size_t start) {
        if (p_ == start) return false;
        fields_.emplace_back(std::string(line_.substr(start, p_ - start)));
        return true;
    }

    bool characters(std::size_t width) {
        const std::size_t start = p_;
        // No blanks are skipped first, so "%c" can store a space. min stops the cursor at the
        // line's end, where nothing is taken and the step fails.
        p_ += std::min(width, line_.size() - p_);
        return takeField(start);
    }

    // "%[abc]" takes bytes while they are in the set, "%[^abc]" while they are not.
    bool set(std::size_t width) {
        bool inverted = f_ < format_.size() && format_[f_] == '^';
        if (inverted) ++f_;
        // The first "]" closes the set, so "]" can never be a member. There are no ranges: each
        // byte between the brackets stands for itself.
        std::size_t close = format_.find(']', f_);
        if (close == std::string_view::npos) return false;
        std::string_view members = format_.substr(f_, close - f_);
        f_ = close + 1;
        const std::size_t start = p_;
        for (; width > 0 && p_ < line_.size(); --width) {
            bool member = members.find(line_[p_]) != std::string_view::npos;
            // A plain set stops at the first non-member and an inverted one at the first member:
            // "%[^,]" on "ab,c" stores "ab".
            if (member == inverted) break;
            ++p_;
        }
        return takeField(start);
    }

    std::string_view format_;
    std::string_view line_;
    std::size_t f_ = 0;
    std::size_t p_ = 0;
    std::vector<ScannedField> fields_;
};

}  // namespace

std::vector<ScannedField> convertLine(std::string_view format, std::string_view line) {
    return LineConverter(format, line).run();
}

}  // namespace numiko
