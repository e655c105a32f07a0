// The way every built-in reads its argument list at the cursor: "(" first, one argument
// after another with "," between them, ")" last. Each argument is checked the moment it is
// read, so a wrong first argument is reported before the list goes on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "interpreter/array_ref.h"
#include "interpreter/script_value.h"

namespace numiko {

class ScriptInterpreter;

// The detail text of a built-in's errors: its name followed by "()".
std::string builtinDetail(std::string_view name);
// Raises "bad argument" (code 15) for the named built-in.
[[noreturn]] void raiseBadArgument(std::string_view name);

class BuiltinArguments {
  public:
    // Reads the "(" (code 6 when it is missing).
    BuiltinArguments(ScriptInterpreter& interpreter, std::size_t& cursor, std::string_view name);

    // One evaluated argument of type int, double, bigint or float; char and string raise
    // code 15, and so does an argument left out.
    ScriptValue number();
    // One evaluated argument that must be an int (code 15 otherwise).
    int integer();
    // An array named by a word directly followed by "[", read as a reference, not evaluated;
    // anything else raises code 15.
    ArrayRef arrayReference();
    // Reads the ")" (code 7 when it is missing).
    void close();

    std::string_view name() const { return name_; }
    ScriptInterpreter& interpreter() { return interpreter_; }

  private:
    // The "," before every argument but the first (code 8 when it is missing).
    void separate();
    ScriptValue evaluateArgument();

    ScriptInterpreter& interpreter_;
    std::size_t& cursor_;
    std::string_view name_;
    bool first_ = true;
};

}  // namespace numiko
