// numiko-calc: evaluates expressions exactly as the general calculator's "=" does. With an
// expression on the command line it answers that one; without, one per line of input.
#include <pthread.h>

#include <csignal>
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
#include "interpreter/interpreter_thread.h"
#include "shell/result_text.h"
#include "shell/script_evaluation.h"

namespace {

// Prints the answer or the error; returns the run's error code.
int answer(numiko::ScriptEvaluator& evaluator, const std::string& expression,
           const numiko::CliOptions& options) {
    using namespace numiko;
    const EvaluationOutcome outcome =
        evaluator.evaluate({kInitialisedResult.fill(expression), options.radix});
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
int answerLines(numiko::ScriptEvaluator& evaluator, const numiko::CliOptions& options) {
    using namespace numiko;
    ExpressionLines lines;
    while (auto line = lines.next())
        answer(evaluator, *line, options);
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
    // A terminal calculator: getchar in an expression reads the terminal. One interpreter
    // answers every line; each line still starts from nothing.
    numiko::ScriptEvaluator evaluator([] { return std::getchar(); });
    if (options.operands.empty()) return answerLines(evaluator, options);
    std::string expression;
    for (const std::string& part : options.operands) {
        if (!expression.empty()) expression += ' ';
        expression += part;
    }
    return numiko::finishOutput(answer(evaluator, expression, options));
}

// Blocks every signal on the calling thread while it lives and sets the mask back after.
class BlockedSignals {
  public:
    BlockedSignals() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~BlockedSignals() { restore(); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;
    void restore() const { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_;
};

// The whole session runs on one thread with the interpreter's stack, made once rather than
// for every line. The starting thread only waits, every signal blocked, so that a signal
// of the terminal (Ctrl+C, a resized window) reaches the session's thread, where the line
// editor expects it, as in a program of one thread.
int calculateOnSessionThread(const numiko::CliOptions& options) {
    const BlockedSignals blocked;
    int status = 0;
    numiko::runWithStack([&] {
        blocked.restore();  // the session's thread takes signals as the program did
        status = calculate(options);
    });
    return status;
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
        return calculateOnSessionThread(*options);
    } catch (const std::bad_alloc&) {
        return reportOutOfMemory(kEvaluationError);
    }
}
