// strcmp, strncmp, strcpy, strncpy and strncat. A destination is the name of a variable,
// read as a word rather than evaluated, and receives the new text through the ordinary
// store, which converts it to the variable's type.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "builtins/argument_protocol.h"
#include "builtins/string_builtins.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/typed_operators.h"

namespace numiko {
namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// A byte count; a negative count stands for the whole text.
std::size_t countOf(BuiltinArguments& arguments) {
    int n = arguments.wholeNumber();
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

ScriptValue store(ScriptInterpreter& interpreter, const std::string& destination,
                  const std::string& text) {
    if (interpreter.findVariable(destination) == nullptr) {
        throw CInterpreterException(ErrorCode::UndeclaredVariable, destination);
    }
    ScriptValue value = ScriptValue::ofString(text);
    interpreter.storeVariable(destination, value);
    return value;
}

}  // namespace

ScriptValue strcmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    BuiltinArguments arguments(interpreter, cursor, "strcmp");
    std::string a = arguments.nonEmptyText();
    std::string b = arguments.nonEmptyText();
    arguments.close();
    return ScriptValue::ofInt(compareBytes(a, b, kWhole));
}

ScriptValue strncmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    BuiltinArguments arguments(interpreter, cursor, "strncmp");
    std::string a = arguments.text();
    std::string b = arguments.text();
    std::size_t n = countOf(arguments);
    arguments.close();
    return ScriptValue::ofInt(compareBytes(a, b, n));
}

ScriptValue strcpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    BuiltinArguments arguments(interpreter, cursor, "strcpy");
    std::string destination = arguments.destination();
    std::string source = arguments.nonEmptyText();
    arguments.close();
    return store(interpreter, destination, source);
}

ScriptValue strncpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    BuiltinArguments arguments(interpreter, cursor, "strncpy");
    std::string destination = arguments.destination();
    std::string source = arguments.nonEmptyText();
    std::size_t n = countOf(arguments);
    arguments.close();
    return store(interpreter, destination, source.substr(0, n));
}

// The destination is read for its current text as well, which the copy extends.
ScriptValue strncatBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    BuiltinArguments arguments(interpreter, cursor, "strncat");
    TextDestination destination = arguments.textDestination();
    std::string source = arguments.nonEmptyText();
    std::size_t n = countOf(arguments);
    arguments.close();
    std::string_view added = std::string_view(source).substr(0, n);
    // The same bound as + has: a text doubled in a loop would soon take all memory.
    if (destination.text.size() + added.size() > kMaxTextLength) {
        throw CInterpreterException(ErrorCode::OutOfMemory, "strncat");
    }
    return store(interpreter, destination.name, destination.text + std::string(added));
}

}  // namespace numiko
