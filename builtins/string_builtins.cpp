// strcmp, strncmp, strcpy, strncpy and strncat. A destination is the name of a variable,
// read as a word rather than evaluated, and receives the new text through the ordinary
// store, which converts it to the variable's type.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "builtins/integer_argument.h"
#include "builtins/string_builtins.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"

namespace numiko {
namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

[[noreturn]] void badArgument(std::string_view name) {
    throw CInterpreterException(ErrorCode::BadArgument, std::string(name) + "()");
}

// A byte count from a value; a negative count stands for the whole text.
std::size_t countOf(const ScriptValue& v) {
    int n = integerArgument(v);
    return n < 0 ? kWhole : static_cast<std::size_t>(n);
}

// Byte-wise comparison of at most `most` leading bytes, unsigned as the C library compares.
int compareBytes(std::string_view a, std::string_view b, std::size_t most) {
    std::size_t n = std::min({a.size(), b.size(), most});
    for (std::size_t i = 0; i < n; ++i) {
        int x = static_cast<unsigned char>(a[i]);
        int y = static_cast<unsigned char>(b[i]);
        if (x != y) return x - y;
    }
    if (n == most) return 0;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -static_cast<unsigned char>(b[n])
                               : static_cast<unsigned char>(a[n]);
}

class StringCall {
  public:
    StringCall(ScriptInterpreter& interpreter, std::size_t& cursor, std::string_view name)
        : interpreter_(interpreter), cursor_(cursor), name_(name) {
        interpreter_.expectOpenParen(cursor_);
    }

    // A string argument; withText refuses the empty string.
    std::string text(bool withText) {
        separate();
        ScriptValue v = interpreter_.evaluate(cursor_);
        if (!v.is(ValueType::String) || (withText && v.asString().empty())) badArgument(name_);
        return v.asString();
    }
    std::size_t count() {
        separate();
        ScriptValue v = interpreter_.evaluate(cursor_);
        if (v.is(ValueType::String)) badArgument(name_);
        return countOf(v);
    }
    // The destination: a plain word naming a variable.
    std::string destination() {
        separate();
        Token word = interpreter_.nextToken(cursor_);
        if (!word.is(TokenKind::Word)) badArgument(name_);
        return std::string(word.text());
    }
    void close() { interpreter_.expectCloseParen(cursor_); }

    ScriptValue store(const std::string& destination, const std::string& text) {
        if (interpreter_.findVariable(destination) == nullptr) {
            throw CInterpreterException(ErrorCode::UndeclaredVariable, destination);
        }
        ScriptValue value = ScriptValue::ofString(text);
        interpreter_.storeVariable(destination, value);
        return value;
    }

  private:
    void separate() {
        if (!first_) interpreter_.expectComma(cursor_);
        first_ = false;
    }

    ScriptInterpreter& interpreter_;
    std::size_t& cursor_;
    std::string_view name_;
    bool first_ = true;
};

}  // namespace

ScriptValue strcmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    StringCall call(interpreter, cursor, "strcmp");
    std::string a = call.text(true);
    std::string b = call.text(true);
    call.close();
    return ScriptValue::ofInt(compareBytes(a, b, kWhole));
}

ScriptValue strncmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    StringCall call(interpreter, cursor, "strncmp");
    std::string a = call.text(false);
    std::string b = call.text(false);
    std::size_t n = call.count();
    call.close();
    return ScriptValue::ofInt(compareBytes(a, b, n));
}

ScriptValue strcpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    StringCall call(interpreter, cursor, "strcpy");
    std::string destination = call.destination();
    std::string source = call.text(true);
    call.close();
    return call.store(destination, source);
}

ScriptValue strncpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    StringCall call(interpreter, cursor, "strncpy");
    std::string destination = call.destination();
    std::string source = call.text(true);
    std::size_t n = call.count();
    call.close();
    return call.store(destination, source.substr(0, n));
}

// The destination is read as a word and then evaluated for its current text.
ScriptValue strncatBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    StringCall call(interpreter, cursor, "strncat");
    std::size_t start = cursor;
    std::string destination = call.destination();
    cursor = start;
    ScriptValue current = interpreter.evaluate(cursor);
    if (!current.is(ValueType::String)) badArgument("strncat");
    std::string source = call.text(true);
    std::size_t n = call.count();
    call.close();
    return call.store(destination, current.asString() + source.substr(0, n));
}

}  // namespace numiko
