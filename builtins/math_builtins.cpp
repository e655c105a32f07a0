// Every mathematical built-in takes one, two or no numbers. Arguments of any numeric type are
// read as BigNumber; the result always comes back as a float written out in the run's radix
// and read in again, so that a run in radix 2, 8 or 16 sees the whole-number part only, as
// it does for every other float it prints.
#include "builtins/math_builtins.h"

#include <string>
#include <string_view>

#include "builtins/argument_protocol.h"
#include "builtins/numeric_errors.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"
#include "numeric/elementary_functions.h"

namespace numiko {
namespace {

using Constant = BigNumber (*)();
using Unary = BigNumber (*)(const BigNumber&);
using Binary = BigNumber (*)(const BigNumber&, const BigNumber&);

// In radix 2, 8 and 16 the text holds the integer part only, every digit of it: a result
// whose integer part reaches 2^1024 has no such text and is an error of the built-in.
template <typename Compute>
ScriptValue floatResult(const ScriptInterpreter& interpreter, std::string_view name,
                        Compute compute) {
    const int radix = interpreter.radix();
    return computeFor(name, [&] {
        return valueFromText(ValueType::Float, BigNumber::format(compute(), radix, -1), radix);
    });
}

ScriptValue constant(ScriptInterpreter& interpreter, ArgumentSource& source, std::string_view name,
                     Constant f) {
    BuiltinArguments arguments(interpreter, source, name);
    arguments.close();
    return floatResult(interpreter, name, f);
}

ScriptValue unary(ScriptInterpreter& interpreter, ArgumentSource& source, std::string_view name,
                  Unary f) {
    BuiltinArguments arguments(interpreter, source, name);
    BigNumber x = toFloat(arguments.number());
    arguments.close();
    return floatResult(interpreter, name, [&] { return f(x); });
}

ScriptValue binary(ScriptInterpreter& interpreter, ArgumentSource& source, std::string_view name,
                   Binary f) {
    BuiltinArguments arguments(interpreter, source, name);
    BigNumber first = toFloat(arguments.number());
    BigNumber second = toFloat(arguments.number());
    arguments.close();
    return floatResult(interpreter, name, [&] { return f(first, second); });
}

}  // namespace

#define NUMIKO_MATH_BUILTIN(kind, name)                                                 \
    ScriptValue name##Builtin(ScriptInterpreter& interpreter, ArgumentSource& source) { \
        return kind(interpreter, source, #name, elementary::name);                      \
    }

NUMIKO_MATH_BUILTIN(unary, log10)
NUMIKO_MATH_BUILTIN(unary, log)
NUMIKO_MATH_BUILTIN(binary, logbn)
NUMIKO_MATH_BUILTIN(unary, sin)
NUMIKO_MATH_BUILTIN(unary, cos)
NUMIKO_MATH_BUILTIN(unary, tan)
NUMIKO_MATH_BUILTIN(unary, sinh)
NUMIKO_MATH_BUILTIN(unary, cosh)
NUMIKO_MATH_BUILTIN(unary, tanh)
NUMIKO_MATH_BUILTIN(unary, sin_r)
NUMIKO_MATH_BUILTIN(unary, cos_r)
NUMIKO_MATH_BUILTIN(unary, tan_r)
NUMIKO_MATH_BUILTIN(unary, sinh_r)
NUMIKO_MATH_BUILTIN(unary, cosh_r)
NUMIKO_MATH_BUILTIN(unary, tanh_r)
NUMIKO_MATH_BUILTIN(unary, asin)
NUMIKO_MATH_BUILTIN(unary, acos)
NUMIKO_MATH_BUILTIN(unary, atan)
NUMIKO_MATH_BUILTIN(unary, sqrt)
NUMIKO_MATH_BUILTIN(unary, minussqr)
NUMIKO_MATH_BUILTIN(binary, pow)
NUMIKO_MATH_BUILTIN(unary, powe)
NUMIKO_MATH_BUILTIN(unary, pow10)
NUMIKO_MATH_BUILTIN(unary, pow3)
NUMIKO_MATH_BUILTIN(unary, pow2)
NUMIKO_MATH_BUILTIN(constant, gete)
NUMIKO_MATH_BUILTIN(constant, getpi)
NUMIKO_MATH_BUILTIN(unary, getppm)
NUMIKO_MATH_BUILTIN(unary, getpercent)
NUMIKO_MATH_BUILTIN(binary, ncr)
NUMIKO_MATH_BUILTIN(binary, npr)
NUMIKO_MATH_BUILTIN(unary, fact)

#undef NUMIKO_MATH_BUILTIN

}  // namespace numiko
