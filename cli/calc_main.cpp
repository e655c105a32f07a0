// numiko-calc: evaluates expressions exactly as the general calculator's "=" does. With an
// expression on the command line it answers that one; without, one per line of input.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/expression_lines.h"
#include "cli/output_status.h"
#include "cli/program_info.h"
#include "interpreter/interpreter_exception.h"
#include "shell/result_text.h"
#include "shell/script_evaluation.h"

namespace {

// Prints the answer or the error; returns the run's error code.
int answer(const std::string& expression, const numiko::CliOptions& options) {
    using namespace numiko;
    // A terminal calculator: getchar in an expression reads the terminal.
    const EvaluationOutcome outcome = evaluateWithInput(
        {kInitialisedResult.fill(expression), options.radix}, [] { return std::getchar(); });
    if (outcome.ok()) {
        std::cout << calculatorResultText(outcome.value, options.radix, options.digits) << '\n'
                  << std::flush;
        return 0;
    }
    std::cerr << kEvaluationError << '\n' << outcome.message << '\n' << std::flush;
    return outcome.code;
}

constexpr int kOutOfMemory = static_cast<int>(numiko::ErrorCode::OutOfMemory);

// Says that memory ran out (reading a line, or outside an evaluation) and gives its code.
int reportOutOfMemory(std::string_view what) {
    std::cerr << what << '\n' << numiko::errorMessage(kOutOfMemory) << '\n' << std::flush;
    return kOutOfMemory;
}

// A session answers every line; an error in one line is shown and the next is read. A line
// that cannot be read ends the session as a failure.
int answerLines(const numiko::CliOptions& options) {
    using namespace numiko;
    ExpressionLines lines;
    while (auto line = lines.next())
        answer(*line, options);
    switch (lines.failure()) {
        case ExpressionLines::Failure::None:
            return finishOutput(0);
        case ExpressionLines::Failure::OutOfMemory:
            return finishOutput(reportOutOfMemory(cli_texts::kInputFailed));
        case ExpressionLines::Failure::Unreadable:
            break;
    }
    std::cerr << cli_texts::kInputFailed << '\n' << std::flush;
    return finishOutput(kInputFailedStatus);
}

int calculate(const numiko::CliOptions& options) {
    if (options.operands.empty()) return answerLines(options);
    std::string expression;
    for (const std::string& part : options.operands) {
        if (!expression.empty()) expression += ' ';
        expression += part;
    }
    return numiko::finishOutput(answer(expression, options));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace numiko;
    const ProgramTexts texts{cli_texts::kCalcName, cli_texts::kCalcUsage, cli_texts::kCalcHelp};
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = parseCliOptions(args, {}, {"radix", "digits"});
    if (!options) return refuseCommandLine(texts);
    if (auto status = answerInfoRequest(*options, texts)) return *status;
    try {
        return calculate(*options);
    } catch (const std::bad_alloc&) {
        return reportOutOfMemory(kEvaluationError);
    }
}
