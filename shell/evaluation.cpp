/*
 * Builds evaluation outcomes and fills program templates.
 */
#include "shell/evaluation.h"

#include <utility>

namespace numiko {

// code stays 0, so the outcome is ok().
EvaluationOutcome EvaluationOutcome::of(BigNumber value) {
    EvaluationOutcome outcome;
    outcome.value = std::move(value);
    return outcome;
}

EvaluationOutcome EvaluationOutcome::failure(int code, std::string message) {
    EvaluationOutcome outcome;
    outcome.code = code;
    outcome.message = std::move(message);
    return outcome;
}

// kInitialisedResult.fill("1+2") gives "float result()\n{\nfloat a = 1+2;\nreturn a;\n}\n". The
// reserve lets the three appends share one allocation.
std::string ProgramTemplate::fill(std::string_view expression) const {
    std::string program;
    program.reserve(head.size() + expression.size() + tail.size());
    program.append(head).append(expression).append(tail);
    return program;
}

}  // namespace numiko
