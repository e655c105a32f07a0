// puts, scanf and getchar: the console built-ins besides printf.
#include <cstdio>
#include <string>
#include <variant>

#include "builtins/console_builtins.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

[[noreturn]] void badArgument(const char* detail) {
    throw CInterpreterException(ErrorCode::BadArgument, detail);
}

struct ScanConversion {
    const char* lineFormat;  // how the typed line is converted
    ValueType variableType;  // the type the receiving variable must have
};

ScriptValue scannedValue(const ScannedField& field, ValueType type, int radix) {
    if (const int* number = std::get_if<int>(&field)) return ScriptValue::ofInt(*number);
    return valueFromText(type, std::get<std::string>(field), radix);
}

// One conversion of scanf: the typed line is read first, then the variable's name. A line
// that gives nothing to store leaves the variable as it was.
void scanInto(ScriptInterpreter& interpreter, std::size_t& cursor, ScanConversion conversion) {
    interpreter.expectComma(cursor);
    std::vector<ScannedField> fields = interpreter.console().readFormatted(conversion.lineFormat);
    Token name = interpreter.nextToken(cursor);
    if (!name.is(TokenKind::Word)) badArgument("scanf()");
    const ScriptValue* variable = interpreter.findVariable(name.text());
    if (variable == nullptr || !variable->is(conversion.variableType)) badArgument("scanf()");
    if (fields.empty()) return;
    interpreter.storeVariable(
        name.text(), scannedValue(fields.front(), conversion.variableType, interpreter.radix()));
}

}  // namespace

ScriptValue putsBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    interpreter.expectOpenParen(cursor);
    ScriptValue text = interpreter.evaluate(cursor);
    if (!text.is(ValueType::String)) badArgument("puts()");
    interpreter.expectCloseParen(cursor);
    return ScriptValue::ofInt(interpreter.console().writeText(text.asString()));
}

ScriptValue scanfBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    interpreter.expectOpenParen(cursor);
    ScriptValue formatValue = interpreter.evaluate(cursor);
    if (!formatValue.is(ValueType::String) || formatValue.asString().empty()) {
        badArgument("scanf()");
    }
    const std::string format = formatValue.asString();
    // Only the conversions count: other characters of the format neither read nor match.
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        switch (format[++i]) {
            case 'd':
                scanInto(interpreter, cursor, {"%d", ValueType::Int});
                break;
            case 'c':
                scanInto(interpreter, cursor, {"%c", ValueType::Char});
                break;
            case 's':
                scanInto(interpreter, cursor, {"%s", ValueType::String});
                break;
            case 'f':
                scanInto(interpreter, cursor, {"%s", ValueType::Float});
                break;
            default:
                break;
        }
    }
    interpreter.expectCloseParen(cursor);
    return ScriptValue::ofInt(0);
}

// A run with a console reads the console's input, so that a program started from the
// programming screen can use getchar too; any other run reads what its creator gave.
ScriptValue getcharBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    interpreter.expectOpenParen(cursor);
    interpreter.expectCloseParen(cursor);
    ConsoleChannel& console = interpreter.console();
    int c = console.readCharFromAnyInput();
    return ScriptValue::ofInt(c);
}

}  // namespace numiko
