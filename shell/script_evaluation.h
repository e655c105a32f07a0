// The calculators' evaluator: the script interpreter.
#pragma once

#include "shell/evaluation.h"

namespace numiko {

// Runs the program's function "result" on a fresh interpreter set to the request's radix,
// every number literal read as a decimal number. A run error, or a result that is not a
// float, is a failure carrying the run's code and message.
EvaluationOutcome evaluateWithInterpreter(const EvaluationRequest& request);

}  // namespace numiko
