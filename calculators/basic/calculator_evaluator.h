// The one way the calculators evaluate an expression: through the script interpreter.
// Kept behind a function so that the screen logic can be exercised without it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numiko {

struct CalculatorOutcome {
    int code = 0;            // 0 on success, otherwise the interpreter's error code
    std::string message;     // on error: the run's message
    std::string resultText;  // on success: the value's plain decimal text ("12." for twelve)
};

// Evaluates one expression; never throws for a bad expression, it reports it in the outcome.
using CalculatorEvaluator = std::function<CalculatorOutcome(std::string_view expression)>;

}  // namespace numiko
