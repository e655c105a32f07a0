// numiko-calc: evaluates expressions exactly as the general calculator's "=" does. With an
// expression on the command line it answers that one; without, one per line of input.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/output_status.h"
#include "shell/script_evaluation.h"

namespace {

constexpr int kUsageStatus = 64;

// Prints the answer or the error; returns the run's error code.
int answer(const std::string& expression, const numiko::CliOptions& options) {
    using namespace numiko;
    // A terminal calculator: getchar in an expression reads the terminal.
    const EvaluationOutcome outcome =
        evaluateWithInput({kInitialisedResult.fill(expression), options.radix, options.digits},
                          [] { return std::getchar(); });
    if (outcome.ok()) {
        std::cout << outcome.text << '\n' << std::flush;
        return 0;
    }
    std::cerr << kEvaluationError << '\n' << outcome.message << '\n' << std::flush;
    return outcome.code;
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace numiko;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = parseCliOptions(args, {}, {"radix", "digits"});
    if (!options) {
        std::cerr << cli_texts::kCalcUsage << '\n';
        return kUsageStatus;
    }
    if (!options->operands.empty()) {
        std::string expression;
        for (const std::string& part : options->operands) {
            if (!expression.empty()) expression += ' ';
            expression += part;
        }
        return finishOutput(answer(expression, *options));
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isBlank(line)) answer(line, *options);
    }
    return finishOutput(0);
}
