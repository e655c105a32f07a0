#include "shell/script_evaluation.h"

#include <utility>

#include "builtins/standard_builtins.h"
#include "interpreter/interpreter_thread.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

EvaluationOutcome evaluateWithInterpreter(const EvaluationRequest& request) {
    return evaluateWithInput(request, {});
}

EvaluationOutcome evaluateWithInput(const EvaluationRequest& request, ConsoleInput input) {
    ScriptInterpreter interpreter(standardBuiltins(), std::move(input));
    interpreter.setRadix(request.radix);
    interpreter.numbersAreDecimal = true;
    ScriptRunResult run;
    // On a stack of its own size: a deeply nested expression ends with its error code
    // however small the caller's stack is.
    runWithStack([&] { run = interpreter.runProgram(request.program, "result"); });
    if (!run.ok()) return EvaluationOutcome::failure(run.errorCode, run.message);
    // The program declares its result as float, so anything else means the run went wrong.
    if (!run.result || !run.result->is(ValueType::Float))
        return EvaluationOutcome::failure(-1, "no float result");
    return EvaluationOutcome::of(run.result->asFloat());
}

}  // namespace numiko
