// How the general calculator's "=" evaluates what the user keyed in: the expression becomes
// the initialiser of a one-function program whose literals all read as decimal numbers.
// It runs with the standard built-ins, which is why it sits above the interpreter.
#pragma once

#include <string_view>

#include "interpreter/console_channel.h"
#include "interpreter/script_run_result.h"

namespace numiko {

// Fills the calculator's program template with the expression, runs its function "result"
// on a fresh interpreter with the given radix and decimal literals, and returns the record.
// On success result holds a float value (BigNumber).
// getchar in the expression reads nothing (the desktop calculators have no console).
ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix);
// The same, getchar reading the given input (numiko-calc passes standard input).
ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix,
                                             ConsoleInput input);

}  // namespace numiko
