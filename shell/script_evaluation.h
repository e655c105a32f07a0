// The calculators' evaluator: the script interpreter.
#pragma once

#include <memory>

#include "interpreter/console_channel.h"
#include "shell/evaluation.h"

namespace numiko {

class BuiltinLibrary;
class ScriptInterpreter;

// Runs the program's function "result" on a fresh interpreter with the standard built-ins,
// set to the request's radix, every number literal read as a decimal number. A run error,
// or a result that is not a float, is a failure carrying the run's code and message.
// getchar in the expression reads nothing: the desktop's calculators have no console.
EvaluationOutcome evaluateWithInterpreter(const EvaluationRequest& request);
// The same, getchar reading the given input (the terminal calculator's standard input).
EvaluationOutcome evaluateWithInput(const EvaluationRequest& request, ConsoleInput input);

// One interpreter for many evaluations in a row (the terminal calculator answers a line at
// a time): making it, and a thread with its stack, once instead of for every expression.
// Each evaluation starts as on a fresh interpreter, since a run leaves the interpreter
// empty: no variable, function or setting of one expression reaches the next.
// evaluate runs on the calling thread, which should have the interpreter's stack
// (kInterpreterStackBytes, see runWithStack) so that deep nesting ends at the same depth.
class ScriptEvaluator {
  public:
    explicit ScriptEvaluator(ConsoleInput input = {});
    // With other built-ins than the standard ones (numiko-calc adds its own); they must
    // outlive the evaluator.
    ScriptEvaluator(ConsoleInput input, const BuiltinLibrary& builtins);
    ~ScriptEvaluator();
    ScriptEvaluator(const ScriptEvaluator&) = delete;
    ScriptEvaluator& operator=(const ScriptEvaluator&) = delete;

    // As evaluateWithInput, on this thread.
    EvaluationOutcome evaluate(const EvaluationRequest& request);
    // Asks the running evaluation to stop; it fails with the stop error (21). Only sets a
    // flag, so a signal handler may call it (Ctrl+C in numiko-calc).
    void requestStop();

  private:
    std::unique_ptr<ScriptInterpreter> interpreter_;
};

}  // namespace numiko
