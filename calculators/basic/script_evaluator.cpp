#include "calculators/basic/script_evaluator.h"

#include "builtins/calculator_evaluation.h"
#include "numeric/big_number.h"

namespace numiko {

CalculatorOutcome evaluateWithInterpreter(std::string_view expression) {
    constexpr int kRadix = 10;
    const ScriptRunResult run = evaluateCalculatorExpression(expression, kRadix);
    if (!run.ok()) return {run.errorCode, run.message, {}};
    // The program declares its result as float, so anything else means the run went wrong.
    if (!run.result || !run.result->is(ValueType::Float)) return {-1, "no float result", {}};
    return {0, {}, BigNumber::toText(run.result->asFloat())};
}

}  // namespace numiko
