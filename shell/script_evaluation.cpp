#include "shell/script_evaluation.h"

#include <utility>

#include "builtins/standard_builtins.h"
#include "interpreter/interpreter_thread.h"
#include "interpreter/script_interpreter.h"
#include "numeric/lost_digits.h"

namespace numiko {

EvaluationOutcome evaluateWithInterpreter(const EvaluationRequest& request) {
    return evaluateWithInput(request, {});
}

EvaluationOutcome evaluateWithInput(const EvaluationRequest& request, ConsoleInput input) {
    ScriptEvaluator evaluator(std::move(input));
    EvaluationOutcome outcome;
    // On a stack of its own size: a deeply nested expression ends with its error code
    // however small the caller's stack is.
    runWithStack([&] { outcome = evaluator.evaluate(request); });
    return outcome;
}

ScriptEvaluator::ScriptEvaluator(ConsoleInput input)
    : ScriptEvaluator(std::move(input), standardBuiltins()) {}

ScriptEvaluator::ScriptEvaluator(ConsoleInput input, const BuiltinLibrary& builtins)
    : interpreter_(std::make_unique<ScriptInterpreter>(builtins, std::move(input))) {
    interpreter_->numbersAreDecimal = true;
}

ScriptEvaluator::~ScriptEvaluator() = default;

EvaluationOutcome ScriptEvaluator::evaluate(const EvaluationRequest& request) {
    interpreter_->setRadix(request.radix);
    const LostDigitsWatch watch;
    const ScriptRunResult run = interpreter_->runProgram(request.program, "result");
    if (!run.ok()) return EvaluationOutcome::failure(run.errorCode, run.message);
    // The program declares its result as float, so anything else means the run went wrong.
    if (!run.result || !run.result->is(ValueType::Float))
        return EvaluationOutcome::failure(-1, "no float result");
    EvaluationOutcome outcome = EvaluationOutcome::of(run.result->asFloat());
    outcome.digitsLost = watch.lost();
    return outcome;
}

void ScriptEvaluator::requestStop() {
    interpreter_->requestStop();
}

}  // namespace numiko
