// The whole number a value stands for where a built-in expects a count, a character code or
// a "%d": an int's value, a char's (signed) code and, for the other numbers, the language's
// own conversion to int. Every sum or product of a script is a float, so reading a float as
// 0 here would make printf("%d", a + b) print 0 and strncpy(d, s, n - 1) copy nothing.
// A string stands for no number: 0.
#pragma once

#include "interpreter/script_value.h"
#include "interpreter/value_conversion.h"

namespace numiko {

inline int integerArgument(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return v.asInt();
        case ValueType::Char:
            return static_cast<signed char>(v.asChar());
        case ValueType::String:
            return 0;
        default:
            return toInt(v);
    }
}

}  // namespace numiko
