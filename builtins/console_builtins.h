// The console built-ins: printf and puts write through the run's console channel, scanf
// reads typed lines from it, getchar reads one byte of console input.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ScriptInterpreter;

ScriptValue printfBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue putsBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue scanfBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue getcharBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);

}  // namespace numiko
