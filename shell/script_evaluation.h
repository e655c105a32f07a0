// The calculators' evaluator: the script interpreter.
#pragma once

#include "interpreter/console_channel.h"
#include "shell/evaluation.h"

namespace numiko {

// Runs the program's function "result" on a fresh interpreter with the standard built-ins,
// set to the request's radix, every number literal read as a decimal number. A run error,
// or a result that is not a float, is a failure carrying the run's code and message.
// getchar in the expression reads nothing: the desktop's calculators have no console.
EvaluationOutcome evaluateWithInterpreter(const EvaluationRequest& request);
// The same, getchar reading the given input (the terminal calculator's standard input).
EvaluationOutcome evaluateWithInput(const EvaluationRequest& request, ConsoleInput input);

}  // namespace numiko
