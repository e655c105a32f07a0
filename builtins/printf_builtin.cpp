// printf(format, values...): walks the format and writes each piece through the console
// channel as it goes. Conversions take their value from the argument list only when they
// are reached; escapes are read here because string literals keep their backslashes.
#include <array>
#include <charconv>
#include <string>

#include "builtins/argument_protocol.h"
#include "builtins/console_builtins.h"
#include "builtins/integer_argument.h"
#include "interpreter/script_interpreter.h"

namespace numiko {
namespace {

// "%lf": six fraction digits, with a point whatever the process locale.
std::string sixFractionDigits(double v) {
    std::array<char, 400> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 6);
    return std::string(buf.data(), end);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class FormatWalk {
  public:
    FormatWalk(BuiltinArguments& arguments, const std::string& format)
        : arguments_(arguments), console_(arguments.interpreter().console()), format_(format) {}

    void run() {
        while (at_ < format_.size()) {
            char c = format_[at_++];
            bool more = true;
            if (c == '%') {
                more = conversion();
            } else if (c == '\\') {
                more = escape();
            } else {
                console_.writeFormatted("%c", c);
            }
            if (!more) return;
        }
    }

  private:
    // The character after "%"; false when the format ends there.
    bool conversion() {
        if (at_ >= format_.size()) return false;
        switch (format_[at_++]) {
            case 'd':
                console_.writeFormatted("%d", integerArgument(arguments_.value()));
                break;
            case 'c':
                console_.writeFormatted("%c", integerArgument(arguments_.value()) & 0xFF);
                break;
            case 's':
                console_.writeText(arguments_.text());
                break;
            case 'x':
                hex(arguments_.value());
                break;
            case 'f':
                fixed(arguments_.value());
                break;
            case '%':
                console_.writeText("%");
                break;
            default:
                break;  // no such conversion: nothing is written
        }
        return true;
    }

    void hex(const ScriptValue& v) {
        if (v.is(ValueType::Int)) {
            console_.writeFormatted("%x", static_cast<unsigned>(v.asInt()));
        } else if (v.is(ValueType::Float)) {
            console_.writeText(BigNumber::format(v.asFloat(), 16, -1));
        }
    }

    // A float is written with every digit it has, never rounded to a few.
    void fixed(const ScriptValue& v) {
        if (v.is(ValueType::Int)) {
            console_.writeText(sixFractionDigits(v.asInt()));
        } else if (v.is(ValueType::Double)) {
            console_.writeText(sixFractionDigits(v.asDouble()));
        } else if (v.is(ValueType::Float)) {
            console_.writeText(BigNumber::toText(v.asFloat()));
        }
    }

    // The character after "\"; false when the format ends there.
    bool escape() {
        if (at_ >= format_.size()) return false;
        char c = format_[at_++];
        switch (c) {
            case 'n':
                console_.writeText("\r\n");
                break;
            case 't':
                console_.writeFormatted("%c", '\t');
                break;
            case 'b':
                console_.writeFormatted("%c", '\b');
                break;
            default:
                if (isDigit(c)) console_.writeFormatted("%c", characterCode(c));
                break;  // "\r" and unknown escapes write nothing
        }
        return true;
    }

    // "\101" is decimal 101, "\0101" octal 101; the whole run of digits belongs to it.
    int characterCode(char first) {
        unsigned base = first == '0' ? 8 : 10;
        unsigned code = static_cast<unsigned>(first - '0');
        bool counting = true;
        for (; at_ < format_.size() && isDigit(format_[at_]); ++at_) {
            unsigned digit = static_cast<unsigned>(format_[at_] - '0');
            if (digit >= base) counting = false;
            if (counting) code = (code * base + digit) & 0xFFFFu;
        }
        return static_cast<int>(code & 0xFFu);
    }

    BuiltinArguments& arguments_;
    ConsoleChannel& console_;
    const std::string& format_;
    std::size_t at_ = 0;
};

}  // namespace

ScriptValue printfBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    BuiltinArguments arguments(interpreter, source, "printf");
    std::string format = arguments.nonEmptyText();
    FormatWalk(arguments, format).run();
    arguments.close();
    return ScriptValue::ofInt(0);
}

}  // namespace numiko
