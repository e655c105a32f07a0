// How a calculator has an expression evaluated: it builds a one-function program around the
// expression and asks an evaluator to run it. The real evaluator is the script interpreter
// (shell/script_evaluation.h); the screens' logic holds only this function, so it can be
// exercised without it. The evaluator hands back the value; each screen writes it its own way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "numeric/big_number.h"

namespace numiko {

// What a calculator shows in place of its expression when the evaluation fails.
inline constexpr std::string_view kEvaluationError = "수식입력이 잘못되었거나 에러 입니다.";

struct EvaluationRequest {
    std::string program;  // its function "result" returns the value as a float
    int radix = 10;       // of the number literals
};

struct EvaluationOutcome {
    int code = 0;         // 0 on success, otherwise the interpreter's error code
    std::string message;  // on error: the run's message
    BigNumber value;      // on success: the result
    bool digitsLost = false;  // on success: digits were cut to fit the number type

    bool ok() const { return code == 0; }
    static EvaluationOutcome of(BigNumber value);
    static EvaluationOutcome failure(int code, std::string message);
};

// Evaluates one request; never throws for a bad expression, it reports it in the outcome.
using Evaluator = std::function<EvaluationOutcome(const EvaluationRequest& request)>;

// A program with the expression put in its one gap.
struct ProgramTemplate {
    std::string_view head;
    std::string_view tail;

    std::string fill(std::string_view expression) const;
};

// The expression as the initialiser of the result (general calculator, numiko-calc).
inline constexpr ProgramTemplate kInitialisedResult{"float result()\n{\nfloat a = ",
                                                    ";\nreturn a;\n}\n"};
// The expression assigned to the declared result (scientific calculator).
inline constexpr ProgramTemplate kAssignedResult{"float result()\n{\nfloat a;\na = ",
                                                 ";\nreturn a;\n}\n"};

}  // namespace numiko
