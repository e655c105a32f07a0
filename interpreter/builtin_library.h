// The functions a script calls by name besides its own. The interpreter does not know which
// they are: whoever creates it hands it a library (builtins/ has the standard one), so that
// the interpreter layer stays free of the handlers that are built on top of it.
#pragma once

#include <cstddef>
#include <string_view>

#include "interpreter/argument_source.h"
#include "interpreter/script_value.h"

namespace numiko {

class ScriptInterpreter;

class BuiltinLibrary {
  public:
    // Asked once per word the lexer reads (tokens are cached): a built-in name wins over
    // every keyword and every name the program declares.
    virtual bool isBuiltin(std::string_view name) const = 0;
    // Calls the built-in with the source's reading position just behind its name; the call
    // reads its own argument list from the source and leaves the position behind it. A name
    // that is no built-in of the library raises "function not found".
    virtual ScriptValue call(ScriptInterpreter& interpreter, std::string_view name,
                             ArgumentSource& source) const = 0;
    // The function that call runs for the name, for a caller that keeps it rather than
    // looking the name up at every call; null where only call knows what to do.
    using Handler = ScriptValue (*)(ScriptInterpreter& interpreter, ArgumentSource& source);
    virtual Handler handlerOf(std::string_view name) const = 0;

  protected:
    ~BuiltinLibrary() = default;
};

}  // namespace numiko
