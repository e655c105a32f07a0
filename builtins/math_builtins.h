// The mathematical built-ins: each reads its numeric arguments, hands them to the elementary
// function of the same name and returns the result as a float.
#pragma once

#include <cstddef>

#include "interpreter/script_value.h"

namespace numiko {

class ArgumentSource;
class ScriptInterpreter;

#define NUMIKO_MATH_BUILTIN(name) \
    ScriptValue name##Builtin(ScriptInterpreter& interpreter, ArgumentSource& source);

NUMIKO_MATH_BUILTIN(log10)
NUMIKO_MATH_BUILTIN(log)
NUMIKO_MATH_BUILTIN(logbn)
NUMIKO_MATH_BUILTIN(sin)
NUMIKO_MATH_BUILTIN(cos)
NUMIKO_MATH_BUILTIN(tan)
NUMIKO_MATH_BUILTIN(sinh)
NUMIKO_MATH_BUILTIN(cosh)
NUMIKO_MATH_BUILTIN(tanh)
NUMIKO_MATH_BUILTIN(sin_r)
NUMIKO_MATH_BUILTIN(cos_r)
NUMIKO_MATH_BUILTIN(tan_r)
NUMIKO_MATH_BUILTIN(sinh_r)
NUMIKO_MATH_BUILTIN(cosh_r)
NUMIKO_MATH_BUILTIN(tanh_r)
NUMIKO_MATH_BUILTIN(asin)
NUMIKO_MATH_BUILTIN(acos)
NUMIKO_MATH_BUILTIN(atan)
NUMIKO_MATH_BUILTIN(sqrt)
NUMIKO_MATH_BUILTIN(minussqr)
NUMIKO_MATH_BUILTIN(pow)
NUMIKO_MATH_BUILTIN(powe)
NUMIKO_MATH_BUILTIN(pow10)
NUMIKO_MATH_BUILTIN(pow3)
NUMIKO_MATH_BUILTIN(pow2)
NUMIKO_MATH_BUILTIN(gete)
NUMIKO_MATH_BUILTIN(getpi)
NUMIKO_MATH_BUILTIN(getppm)
NUMIKO_MATH_BUILTIN(getpercent)
NUMIKO_MATH_BUILTIN(ncr)
NUMIKO_MATH_BUILTIN(npr)
NUMIKO_MATH_BUILTIN(fact)

#undef NUMIKO_MATH_BUILTIN

}  // namespace numiko
