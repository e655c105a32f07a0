// The matrix built-ins: two matrices held in script arrays combined element by element
// (add, sub) or row by column (mul, div), the result returned as a one-dimensional array.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ArgumentSource;
class ScriptInterpreter;

ScriptValue matrix_addBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue matrix_subBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue matrix_mulBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue matrix_divBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);

}  // namespace numiko
