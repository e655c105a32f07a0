// Stands in for the interpreter: answers the expressions a test names, and reports an error
// for any other one, as the interpreter does for text it cannot read.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/evaluation.h"

namespace numiko {

class ScientificFakeEvaluator {
  public:
    std::map<std::string, std::string, std::less<>> answers;  // expression -> number text
    std::vector<EvaluationRequest> requests;

    // The expression the calculator put into its program.
    static std::string expressionIn(const EvaluationRequest& request) {
        std::string_view program = request.program;
        program.remove_prefix(std::min(program.size(), kAssignedResult.head.size()));
        program.remove_suffix(std::min(program.size(), kAssignedResult.tail.size()));
        return std::string(program);
    }
    std::string lastExpression() const {
        return requests.empty() ? std::string() : expressionIn(requests.back());
    }

    Evaluator function() {
        return [this](const EvaluationRequest& request) {
            requests.push_back(request);
            const auto found = answers.find(expressionIn(request));
            if (found == answers.end()) return EvaluationOutcome::failure(3, "error");
            return EvaluationOutcome::of(BigNumber(found->second), request);
        };
    }
};

}  // namespace numiko
