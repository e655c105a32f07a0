// Small helpers shared by the interpreter tests: run a program and describe its outcome as
// one line of text ("int 3", "float 3.5", "string ab1", "error 12 x").
#pragma once

#include <string>
#include <string_view>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko::testing {

// Each value is shown as its type name followed by its text, using the interpreter's own
// formatting helpers; any other type is shown as "?".
inline std::string describeValue(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return "int " + intText(v.asInt());
        case ValueType::String:
            return "string " + v.asString();
        case ValueType::Char:
            return "char " + charText(v.asChar());
        case ValueType::Double:
            return "double " + doubleText(v.asDouble());
        case ValueType::BigInt:
            return "bigint " + BigInteger::toDecimalText(v.asBigInt());
        case ValueType::Float:
            return "float " + BigNumber::toText(v.asFloat());
        default:
            return "?";
    }
}

// A nonzero error code wins over any result and gives "error <code> <detail>". A success with no
// value gives "no result".
inline std::string describe(const ScriptRunResult& r) {
    if (r.errorCode != 0) return "error " + std::to_string(r.errorCode) + " " + r.detail;
    return r.result ? describeValue(*r.result) : "no result";
}

// The defaults are radix 10, numbers not decimal, "main" as the entry, the interpreter's default
// memory budget and compiled forms on.
struct RunOptions {
    int radix = 10;
    bool decimal = false;
    std::string_view function = "main";
    std::size_t memoryBudget = ScriptInterpreter::kDefaultMemoryBudget;
    bool compiledForms = true;
};

// All four settings are applied before the run starts.
inline void configure(ScriptInterpreter& interpreter, const RunOptions& options) {
    interpreter.setRadix(options.radix);
    interpreter.numbersAreDecimal = options.decimal;
    interpreter.setMemoryBudget(options.memoryBudget);
    interpreter.setCompiledForms(options.compiledForms);
}

// Each call builds a fresh interpreter with the standard builtins, so no state carries over from
// one test to the next.
inline ScriptRunResult run(std::string_view program, RunOptions options = {}) {
    ScriptInterpreter interpreter(standardBuiltins());
    configure(interpreter, options);
    return interpreter.runProgram(program, options.function);
}

// Gives the one-line description that the table-driven tests compare against.
inline std::string outcome(std::string_view program, RunOptions options = {}) {
    return describe(run(program, options));
}

}  // namespace numiko::testing
