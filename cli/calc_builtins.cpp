/*
 * Answers getans() with the answer this object holds, as a float value, and hands every other name
 * to the standard built-ins.
 */
#include "cli/calc_builtins.h"

#include "builtins/argument_protocol.h"
#include "builtins/standard_builtins.h"
#include "cli/calculator_notation.h"

namespace numiko {

bool CalcBuiltins::isBuiltin(std::string_view name) const {
    return name == kAnswerBuiltin || standardBuiltins().isBuiltin(name);
}

ScriptValue CalcBuiltins::call(ScriptInterpreter& interpreter, std::string_view name,
                               ArgumentSource& source) const {
    // Every name but getans is answered by the standard built-ins.
    if (name != kAnswerBuiltin) return standardBuiltins().call(interpreter, name, source);
    // No argument is read before the list is closed.
    BuiltinArguments arguments(interpreter, source, name);
    arguments.close();
    return ScriptValue::ofFloat(answer_);
}

// getans reads the answer this object holds: only call runs it.
BuiltinLibrary::Handler CalcBuiltins::handlerOf(std::string_view name) const {
    return name == kAnswerBuiltin ? nullptr : standardBuiltins().handlerOf(name);
}

}  // namespace numiko
