// Stands in for the interpreter in view tests: knows a few sums, reports an error otherwise.
#pragma once

#include <map>
#include <string>

#include "shell/evaluation.h"

namespace numiko {

// The expression a calculator put into its program.
inline std::string_view expressionIn(const EvaluationRequest& request) {
    std::string_view program = request.program;
    program.remove_prefix(std::min(program.size(), kInitialisedResult.head.size()));
    program.remove_suffix(std::min(program.size(), kInitialisedResult.tail.size()));
    return program;
}

inline Evaluator fakeEvaluator() {
    return [](const EvaluationRequest& request) {
        static const std::map<std::string, std::string, std::less<>> answers{
            {"1 + 2", "3."}, {"12 + 2", "14."}, {"1", "1."}, {"7", "7."}};
        const auto found = answers.find(expressionIn(request));
        if (found == answers.end()) return EvaluationOutcome::failure(3, "error");
        return EvaluationOutcome::of(BigNumber(found->second), request);
    };
}

}  // namespace numiko
