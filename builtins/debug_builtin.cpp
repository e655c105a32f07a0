// debug(text, number): a trace line "text : number" appended to interpreter.log in the
// current directory. A log that cannot be opened is no error of the script.
#include <cstdio>
#include <string>

#include "builtins/argument_protocol.h"
#include "builtins/builtin_table.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko {

ScriptValue debugBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    BuiltinArguments arguments(interpreter, source, "debug", ArgumentDetail::BareName);
    std::string text = arguments.text();
    int number = arguments.integer();
    arguments.close();
    if (std::FILE* log = std::fopen("interpreter.log", "a+")) {
        std::string line = text + " : " + intText(number) + "\n";
        std::fwrite(line.data(), 1, line.size(), log);
        std::fclose(log);
    }
    return ScriptValue::ofInt(0);
}

}  // namespace numiko
