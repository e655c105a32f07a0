// numiko-calc: evaluates expressions exactly as the general calculator's "=" does. With an
// expression on the command line it answers that one; without, one per line of input.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/expression_lines.h"
#include "cli/output_status.h"
#include "cli/program_info.h"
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

}  // namespace

int main(int argc, char** argv) {
    using namespace numiko;
    const ProgramTexts texts{cli_texts::kCalcName, cli_texts::kCalcUsage, cli_texts::kCalcHelp};
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = parseCliOptions(args, {}, {"radix", "digits"});
    if (!options) return refuseCommandLine(texts);
    if (auto status = answerInfoRequest(*options, texts)) return *status;
    if (!options->operands.empty()) {
        std::string expression;
        for (const std::string& part : options->operands) {
            if (!expression.empty()) expression += ' ';
            expression += part;
        }
        return finishOutput(answer(expression, *options));
    }
    // A session answers every line; an error in one line is shown and the next is read.
    ExpressionLines lines;
    while (auto line = lines.next())
        answer(*line, *options);
    return finishOutput(0);
}
