// strcmp, strncmp, strcpy, strncpy and strncat. A destination is the name of a variable,
// read as a word rather than evaluated, and receives the new text through the ordinary
// store, which converts it to the variable's type; strncat extends a string variable's text
// in place, so that a text built up by many calls costs what was appended, not its length
// at every call.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "builtins/argument_protocol.h"
#include "builtins/fixed_arguments.h"
#include "builtins/integer_argument.h"
#include "builtins/string_builtins.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/typed_operators.h"

namespace numiko {
namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// A byte count; a negative count stands for the whole text.
std::size_t countOf(int n) {
    return n < 0 ? kWhole : static_cast<std::size_t>(n);
}

// A count argument other than a string, as wholeNumber reads it.
std::size_t countOf(const ScriptValue& count) {
    return countOf(integerArgument(count));
}

std::size_t countOf(BuiltinArguments& arguments) {
    return countOf(arguments.wholeNumber());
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

ScriptValue* destinationVariable(ScriptInterpreter& interpreter, const Token& destination) {
    ScriptValue* variable = interpreter.variableForUpdate(destination);
    if (variable == nullptr) {
        throw CInterpreterException(ErrorCode::UndeclaredVariable, destination.text());
    }
    return variable;
}

// The call's value is the value stored; a call whose value is not wanted hands it over
// instead, and gives the empty value.
ScriptValue store(ScriptInterpreter& interpreter, const ArgumentSource& list,
                  const Token& destination, ScriptValue value) {
    ScriptValue& variable = *destinationVariable(interpreter, destination);
    if (!list.valueWanted()) {
        interpreter.storeInto(variable, std::move(value));
        return ScriptValue();
    }
    interpreter.storeInto(variable, value);
    return value;
}

// The source argument's check: a string, and not the empty one.
bool nonEmptyText(const ScriptValue& v) {
    return v.is(ValueType::String) && !v.asString().empty();
}

// The count of a fixed list of three (text, source, count) read in place after a source read
// in place that passes the source's check, the list then closed; null, nothing moved, where
// the general reading must read the list.
const ScriptValue* countAfter(FixedArguments& fixed, const ScriptValue* source) {
    if (source == nullptr || !nonEmptyText(*source)) return nullptr;
    const ScriptValue* n = fixed.read(2);
    if (n == nullptr || n->is(ValueType::String)) return nullptr;
    fixed.close();
    return n;
}

// strncpy's work once its arguments are read: the first n bytes of source are stored.
ScriptValue copyLeading(ScriptInterpreter& interpreter, const ArgumentSource& list,
                        const Token& destination, const ScriptValue& source, std::size_t n) {
    if (n < source.asString().size()) {
        const std::string_view kept = std::string_view(source.asString()).substr(0, n);
        // A text the variable alone holds takes the new one in place (see replaceText).
        ScriptValue* variable = destinationVariable(interpreter, destination);
        if (!variable->sharesText(source) && variable->replaceText(kept)) {
            return list.valueWanted() ? *variable : ScriptValue();
        }
        return store(interpreter, list, destination, ScriptValue::ofString(std::string(kept)));
    }
    return store(interpreter, list, destination, source);
}

// strncat's work once its arguments are read: the first n bytes of source are appended to
// the destination's text.
ScriptValue extendText(ScriptInterpreter& interpreter, const ArgumentSource& list,
                       TextDestination& destination, const ScriptValue& source, std::size_t n) {
    std::string_view added = std::string_view(source.asString()).substr(0, n);
    const std::string& text = destination.value().asString();
    // The same bound as + has: a text doubled in a loop would soon take all memory.
    if (text.size() + added.size() > kMaxTextLength) {
        throw CInterpreterException(ErrorCode::OutOfMemory, "strncat");
    }
    ScriptValue* variable = destinationVariable(interpreter, destination.word);
    if (!variable->sharesText(destination.value())) {
        return store(interpreter, list, destination.word,
                     ScriptValue::ofString(text + std::string(added)));
    }
    // The text read no longer counts as an owner, so that the variable may grow in place.
    destination.current = ScriptValue();
    if (&source == variable) {
        // The variable read in place as its own source: its text is appended from a copy.
        variable->appendText(std::string(added));
    } else {
        variable->appendText(added);
    }
    if (!list.valueWanted()) return ScriptValue();
    return *variable;
}

}  // namespace

ScriptValue strcmpBuiltin(ScriptInterpreter& interpreter, ArgumentSource& list) {
    BuiltinArguments arguments(interpreter, list, "strcmp");
    ScriptValue a = arguments.nonEmptyTextValue();
    ScriptValue b = arguments.nonEmptyTextValue();
    arguments.close();
    return ScriptValue::ofInt(compareBytes(a.asString(), b.asString(), kWhole));
}

ScriptValue strncmpBuiltin(ScriptInterpreter& interpreter, ArgumentSource& list) {
    BuiltinArguments arguments(interpreter, list, "strncmp");
    ScriptValue a = arguments.textValue();
    ScriptValue b = arguments.textValue();
    std::size_t n = countOf(arguments);
    arguments.close();
    return ScriptValue::ofInt(compareBytes(a.asString(), b.asString(), n));
}

// The destination takes the source value itself, sharing its text until either changes.
ScriptValue strcpyBuiltin(ScriptInterpreter& interpreter, ArgumentSource& list) {
    if (FixedArguments fixed(interpreter, list, 2); fixed) {
        const Token* destination = fixed.word(0);
        const ScriptValue* source = destination != nullptr ? fixed.read(1) : nullptr;
        if (source != nullptr && nonEmptyText(*source)) {
            fixed.close();
            return store(interpreter, list, *destination, *source);
        }
    }
    BuiltinArguments arguments(interpreter, list, "strcpy");
    Token destination = arguments.destinationWord();
    ScriptValue source = arguments.nonEmptyTextValue();
    arguments.close();
    return store(interpreter, list, destination, std::move(source));
}

ScriptValue strncpyBuiltin(ScriptInterpreter& interpreter, ArgumentSource& list) {
    if (FixedArguments fixed(interpreter, list, 3); fixed) {
        const Token* destination = fixed.word(0);
        const ScriptValue* source = destination != nullptr ? fixed.read(1) : nullptr;
        if (const ScriptValue* n = countAfter(fixed, source)) {
            return copyLeading(interpreter, list, *destination, *source, countOf(*n));
        }
    }
    BuiltinArguments arguments(interpreter, list, "strncpy");
    Token destination = arguments.destinationWord();
    ScriptValue kept;
    const ScriptValue& source = arguments.nonEmptyTextView(kept);
    std::size_t n = countOf(arguments);
    arguments.close();
    return copyLeading(interpreter, list, destination, source, n);
}

// The destination is read for its current text as well, which the call extends. While the
// variable still holds the text that was read, it grows in place (copied first only when
// another value shares it); an argument that gave the variable another text in between
// leaves the text read first to be extended, as the call has always done.
ScriptValue strncatBuiltin(ScriptInterpreter& interpreter, ArgumentSource& list) {
    if (FixedArguments fixed(interpreter, list, 3); fixed) {
        const Token* word = fixed.word(0);
        const ScriptValue* current = word != nullptr ? fixed.read(0) : nullptr;
        const ScriptValue* source =
            current != nullptr && current->is(ValueType::String) ? fixed.read(1) : nullptr;
        if (const ScriptValue* n = countAfter(fixed, source)) {
            TextDestination destination{*word, ScriptValue(), current};
            return extendText(interpreter, list, destination, *source, countOf(*n));
        }
    }
    BuiltinArguments arguments(interpreter, list, "strncat");
    TextDestination destination = arguments.textDestination();
    ScriptValue kept;
    const ScriptValue& source = arguments.nonEmptyTextView(kept);
    std::size_t n = countOf(arguments);
    arguments.close();
    return extendText(interpreter, list, destination, source, n);
}

}  // namespace numiko
