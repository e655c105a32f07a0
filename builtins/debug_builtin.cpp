// debug(text, number): a trace line "text : number" appended to interpreter.log in the
// current directory. A log that cannot be opened is no error of the script.
#include <cstdio>
#include <string>

#include "builtins/builtin_table.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko {

ScriptValue debugBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor) {
    interpreter.expectOpenParen(cursor);
    ScriptValue text = interpreter.evaluate(cursor);
    if (!text.is(ValueType::String)) throw CInterpreterException(ErrorCode::BadArgument, "debug");
    interpreter.expectComma(cursor);
    ScriptValue number = interpreter.evaluate(cursor);
    if (!number.is(ValueType::Int)) throw CInterpreterException(ErrorCode::BadArgument, "debug");
    interpreter.expectCloseParen(cursor);
    if (std::FILE* log = std::fopen("interpreter.log", "a+")) {
        std::string line = text.asString() + " : " + intText(number.asInt()) + "\n";
        std::fwrite(line.data(), 1, line.size(), log);
        std::fclose(log);
    }
    return ScriptValue::ofInt(0);
}

}  // namespace numiko
