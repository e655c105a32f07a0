// Stands in for the interpreter in view tests: knows a few sums, reports an error otherwise.
#pragma once

#include <map>
#include <string>

#include "calculators/basic/calculator_evaluator.h"

namespace numiko {

inline CalculatorEvaluator fakeEvaluator() {
    return [](std::string_view expression) {
        static const std::map<std::string, std::string, std::less<>> answers{
            {"1 + 2", "3."}, {"12 + 2", "14."}, {"1", "1."}, {"7", "7."}};
        const auto found = answers.find(expression);
        if (found == answers.end()) return CalculatorOutcome{3, "error", ""};
        return CalculatorOutcome{0, "", found->second};
    };
}

}  // namespace numiko
