// Conversions between the value types, by value: an int given to a double variable is that
// number, a char local given an int gets that code, a string gets the value's text.
#pragma once

#include "interpreter/script_value.h"

namespace numiko {

// The same value as fromInt, built without going through text (hot in every comparison).
BigNumber floatFromInt(int v);
// The integer part of a float read as atoi reads its decimal text.
int intFromFloat(const BigNumber& x);
// A BigInteger with the two's-complement bits of a signed int.
BigInteger bigIntFromInt(int v);
// Truncation toward zero, wrapped to 32 bits; NaN gives 0.
int intFromDouble(double d);

int toInt(const ScriptValue& v);
BigNumber toFloat(const ScriptValue& v);
double toDouble(const ScriptValue& v);
BigInteger toBigInt(const ScriptValue& v);

// The value converted to a type; strings become numbers only as zero, and a string is
// given the value's text (float in the radix with every fraction digit).
ScriptValue convertValue(const ScriptValue& v, ValueType type, int radix);

// Truth as the conditional and logical operators see it: not zero, or a non-empty text.
bool truthByType(const ScriptValue& v);
// Truth of an if, for or while condition: the integer part of the value as a number.
bool conditionTruth(const ScriptValue& v);

}  // namespace numiko
