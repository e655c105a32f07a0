// The table of functions a script can call by name. The lexer asks it whether a word is a
// built-in name; the evaluator and the block executor call a built-in through it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "interpreter/argument_source.h"
#include "interpreter/script_value.h"

namespace numiko {

class ScriptInterpreter;

// A handler reads its own argument list from the source (standing just behind the name) and
// leaves the source behind the closing parenthesis.
using BuiltinHandler = ScriptValue (*)(ScriptInterpreter& interpreter, ArgumentSource& source);

struct BuiltinRow {
    std::string_view name;
    BuiltinHandler handler;  // null while the function is not available yet
};

// The 53 rows in their fixed order; names compare exactly (case matters).
std::span<const BuiltinRow> builtinTable();

bool isBuiltin(std::string_view name);

// The handler of the named built-in; null when the name is no built-in or its handler is
// not available.
BuiltinHandler builtinHandler(std::string_view name);

// Calls the named built-in; nullopt when the name is no built-in. A built-in whose handler
// is not available raises "function not found" with its name.
std::optional<ScriptValue> callBuiltin(ScriptInterpreter& interpreter, std::string_view name,
                                       ArgumentSource& source);

// The "debug" built-in: debug(text, number) appends "text : number" to interpreter.log.
ScriptValue debugBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source);

}  // namespace numiko
