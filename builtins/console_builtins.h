// The console built-ins: printf and puts write through the run's console channel, scanf
// reads typed lines from it, getchar reads one byte of console input.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ArgumentSource;
class ScriptInterpreter;

ScriptValue printfBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue putsBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue scanfBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue getcharBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);

}  // namespace numiko
