// The byte-string and character built-ins, named after the C library functions they follow:
// comparison, copying into a variable, case mapping and character classes. Script strings
// are UTF-8 and are handled byte by byte, as those functions do.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ArgumentSource;
class ScriptInterpreter;

ScriptValue strcmpBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue strncmpBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue strcpyBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue strncpyBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue strncatBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);

ScriptValue tolowerBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue toupperBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue isalphaBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue isalnumBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue isasciiBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue iscntrlBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);
ScriptValue isdigitBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);

}  // namespace numiko
