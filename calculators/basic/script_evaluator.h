// The general calculator's evaluation through the script interpreter.
#pragma once

#include <string_view>

#include "calculators/basic/calculator_evaluator.h"

namespace numiko {

// Runs the expression in the calculator's one-function program, radix 10, decimal literals.
CalculatorOutcome evaluateWithInterpreter(std::string_view expression);

}  // namespace numiko
