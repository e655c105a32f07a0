/*
 * Adapts the built-in table to the BuiltinLibrary interface by forwarding lookup, calls and
 * handler requests to the table's functions, and hands out one shared instance.
 */
#include "builtins/standard_builtins.h"

#include "builtins/builtin_table.h"
#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

class TableBuiltins final : public BuiltinLibrary {
  public:
    bool isBuiltin(std::string_view name) const override { return numiko::isBuiltin(name); }

    ScriptValue call(ScriptInterpreter& interpreter, std::string_view name,
                     ArgumentSource& source) const override {
        auto value = callBuiltin(interpreter, name, source);
        // An empty result means the table has no such name, reported as FunctionNotFound with that
        // name.
        if (!value) throw CInterpreterException(ErrorCode::FunctionNotFound, name);
        return std::move(*value);
    }

    Handler handlerOf(std::string_view name) const override { return builtinHandler(name); }
};

}  // namespace

const BuiltinLibrary& standardBuiltins() {
    // Built on the first call and kept afterwards, so every caller gets the same object.
    static const TableBuiltins library;
    return library;
}

}  // namespace numiko
