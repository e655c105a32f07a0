// Stands in for the interpreter in the screens' tests: answers the expressions a test names,
// and reports an error for any other one, as the interpreter does for text it cannot read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/evaluation.h"

namespace numiko {

class FakeEvaluator {
  public:
    std::map<std::string, std::string, std::less<>> answers;  // expression -> number text
    std::vector<EvaluationRequest> requests;                  // every one, oldest first

    // The expression a calculator put into its program, whichever template it used.
    static std::string expressionIn(const EvaluationRequest& request) {
        const std::string_view program = request.program;
        for (const ProgramTemplate& shape : {kInitialisedResult, kAssignedResult}) {
            if (program.starts_with(shape.head) &&
                program.size() >= shape.head.size() + shape.tail.size() &&
                program.ends_with(shape.tail))
                return std::string(program.substr(
                    shape.head.size(), program.size() - shape.head.size() - shape.tail.size()));
        }
        return std::string(program);
    }
    std::string lastExpression() const {
        return requests.empty() ? std::string() : expressionIn(requests.back());
    }

    EvaluationOutcome operator()(const EvaluationRequest& request) {
        requests.push_back(request);
        const auto found = answers.find(expressionIn(request));
        if (found == answers.end()) return EvaluationOutcome::failure(3, "error");
        return EvaluationOutcome::of(BigNumber(found->second));
    }
    // The evaluator to hand a screen; this object must outlive it.
    Evaluator function() {
        return [this](const EvaluationRequest& request) { return (*this)(request); };
    }
};

// An evaluator that knows a few sums, for tests that need no more than some answer.
inline Evaluator fakeEvaluator() {
    auto fake = std::make_shared<FakeEvaluator>();
    fake->answers = {{"1 + 2", "3."}, {"12 + 2", "14."}, {"1", "1."}, {"7", "7."}};
    return [fake](const EvaluationRequest& request) { return (*fake)(request); };
}

}  // namespace numiko
