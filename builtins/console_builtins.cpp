// puts, scanf and getchar: the console built-ins besides printf.
#include <cstdio>
#include <string>
#include <variant>

#include "builtins/argument_protocol.h"
#include "builtins/console_builtins.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

struct ScanConversion {
    const char* lineFormat;  // how the typed line is converted
    ValueType variableType;  // the type the receiving variable must have
};

ScriptValue scannedValue(ScannedField& field, ValueType type, int radix) {
    if (const int* number = std::get_if<int>(&field)) return ScriptValue::ofInt(*number);
    std::string& text = std::get<std::string>(field);
    // A typed word becomes the string without a second copy of a long line.
    if (type == ValueType::String) return ScriptValue::ofString(std::move(text));
    return valueFromText(type, text, radix);
}

// One conversion of scanf: the typed line is read first, then the variable's name. A line
// that gives nothing to store leaves the variable as it was.
void scanInto(BuiltinArguments& arguments, ScanConversion conversion) {
    ScriptInterpreter& interpreter = arguments.interpreter();
    arguments.readSeparator();
    std::vector<ScannedField> fields = interpreter.console().readFormatted(conversion.lineFormat);
    std::string name = arguments.destination();
    const ScriptValue* variable = interpreter.findVariable(name);
    if (variable == nullptr || !variable->is(conversion.variableType)) arguments.refuse();
    if (fields.empty()) return;
    interpreter.storeVariable(
        name, scannedValue(fields.front(), conversion.variableType, interpreter.radix()));
}

}  // namespace

ScriptValue putsBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    BuiltinArguments arguments(interpreter, source, "puts");
    std::string text = arguments.text();
    arguments.close();
    return ScriptValue::ofInt(interpreter.console().writeText(text));
}

ScriptValue scanfBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    BuiltinArguments arguments(interpreter, source, "scanf");
    const std::string format = arguments.nonEmptyText();
    // Only the conversions count: other characters of the format neither read nor match.
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        switch (format[++i]) {
            case 'd':
                scanInto(arguments, {"%d", ValueType::Int});
                break;
            case 'c':
                scanInto(arguments, {"%c", ValueType::Char});
                break;
            case 's':
                scanInto(arguments, {"%s", ValueType::String});
                break;
            case 'f':
                scanInto(arguments, {"%s", ValueType::Float});
                break;
            default:
                break;
        }
    }
    arguments.close();
    return ScriptValue::ofInt(0);
}

// A run with a console reads the console's input, so that a program started from the
// programming screen can use getchar too; any other run reads what its creator gave.
ScriptValue getcharBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    BuiltinArguments arguments(interpreter, source, "getchar");
    arguments.close();
    ConsoleChannel& console = interpreter.console();
    int c = console.readCharFromAnyInput();
    return ScriptValue::ofInt(c);
}

}  // namespace numiko
