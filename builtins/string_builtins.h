// The byte-string and character built-ins, named after the C library functions they follow:
// comparison, copying into a variable, case mapping and character classes. Script strings
// are UTF-8 and are handled byte by byte, as those functions do.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ScriptInterpreter;

ScriptValue strcmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue strncmpBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue strcpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue strncpyBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue strncatBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);

ScriptValue tolowerBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue toupperBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue isalphaBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue isalnumBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue isasciiBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue iscntrlBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);
ScriptValue isdigitBuiltin(ScriptInterpreter& interpreter, std::size_t& cursor);

}  // namespace numiko
