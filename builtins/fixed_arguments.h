// A built-in's whole argument list read at once, where its site holds a fixed list (see
// BuiltinSite::fixed) of the expected length: each argument is a word or is read where it
// stands, as BuiltinArguments reads it there, so that a call run again takes its arguments
// without reading the list piece by piece. An argument not of the shape the handler expects
// makes the handler give way before the source has moved: it then reads the list through
// BuiltinArguments from its start, which raises every error in its own order. A reading in
// place changes nothing, so what was read before giving way is simply read again.
#pragma once

#include <cstddef>

#include "interpreter/argument_source.h"
#include "interpreter/script_value.h"
#include "interpreter/token.h"

namespace numiko {

class ScriptInterpreter;

class FixedArguments {
  public:
    // Empty (false) unless the source reads from a fixed site of `count` arguments at its
    // start.
    FixedArguments(ScriptInterpreter& interpreter, ArgumentSource& source, std::size_t count);
    FixedArguments(const FixedArguments&) = delete;
    FixedArguments& operator=(const FixedArguments&) = delete;

    explicit operator bool() const { return site_ != nullptr; }
    // Argument k's token when it is a word, else null.
    const Token* word(std::size_t k) const;
    // Argument k read where it stands (a variable or a constant), or null when it is read
    // otherwise. Valid until the call ends.
    const ScriptValue* read(std::size_t k);
    // Moves the source past the list's ")".
    void close();

  private:
    const ArgumentPlace& argument(std::size_t k) const { return site_->places[2 * k + 1]; }

    ScriptInterpreter& interpreter_;
    ArgumentSource& source_;
    BuiltinSite* site_ = nullptr;
    ScriptValue scratch_;  // where an argument read from elsewhere is put, which read refuses
};

}  // namespace numiko
