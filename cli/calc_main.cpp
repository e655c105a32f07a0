// numiko-calc: evaluates expressions as the general calculator's "=" does, in the notation of
// terminal calculators (see calculator_notation.h) or, with --script, in the script language
// alone. With an expression on the command line it answers that one; without, one per line
// of input.
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/standard_builtins.h"
#include "cli/calc_builtins.h"
#include "cli/calculator_notation.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/expression_lines.h"
#include "cli/interrupt_watch.h"
#include "cli/output_status.h"
#include "cli/program_info.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/interpreter_thread.h"
#include "shell/result_text.h"
#include "shell/script_evaluation.h"

namespace {

using namespace numiko;

constexpr int kOutOfMemory = static_cast<int>(ErrorCode::OutOfMemory);
constexpr int kStopped = static_cast<int>(ErrorCode::Stopped);

std::string runMessage(std::string_view detail, int code) {
    return std::string(detail) + "; " + std::string(errorMessage(code));
}

// Says that memory ran out (reading a line, or outside an evaluation) and gives its code.
int reportOutOfMemory(std::string_view what) {
    std::cerr << what << '\n' << errorMessage(kOutOfMemory) << '\n' << std::flush;
    return kOutOfMemory;
}

// One session: its options, its interpreter, and the answer that "ans" stands for.
class Calculator {
  public:
    // interrupts: the terminal session's Ctrl+C watch, which may stop an evaluation.
    Calculator(const CliOptions& options, const InterruptWatch* interrupts)
        : options_(options),
          interrupts_(interrupts),
          // A terminal calculator: getchar in an expression reads the terminal. The script
          // language alone has no getans().
          evaluator_([] { return std::getchar(); },
                     options.script ? standardBuiltins() : builtins_) {}

    // Prints the answer, or the error, after the number of its line when it has one
    // ("3번째 줄: "); returns the run's error code, 0 for an answer.
    int answer(std::string_view text, std::optional<std::size_t> line = std::nullopt) {
        EvaluationOutcome outcome;
        try {
            outcome = evaluate(text);
        } catch (const std::bad_alloc&) {
            // The notation of a line too large to translate; the next line is answered.
            outcome = EvaluationOutcome::failure(kOutOfMemory, runMessage("", kOutOfMemory));
        }
        if (!outcome.ok()) {
            // The terminal showed "^C" where the cursor was: the error starts a line of its own.
            if (interrupts_ != nullptr && outcome.code == kStopped) std::cerr << '\n';
            std::cerr << kEvaluationError << '\n';
            if (line) std::cerr << *line << cli_texts::kLineAfterNumber;
            std::cerr << outcome.message << '\n' << std::flush;
            return outcome.code;
        }
        std::cout << calculatorResultText(outcome.value, options_.radix, options_.digits) << '\n'
                  << std::flush;
        builtins_.setAnswer(outcome.value);  // the whole answer, whatever --digits shows
        return 0;
    }

  private:
    EvaluationOutcome evaluate(std::string_view text) {
        std::string expression(text);
        if (!options_.script) {
            auto translated = translateCalculatorNotation(text, options_.radix);
            if (!translated)
                return EvaluationOutcome::failure(kOutOfMemory, runMessage("^", kOutOfMemory));
            expression = std::move(*translated);
        }
        std::optional<InterruptWatch::Evaluating> stoppable;
        if (interrupts_ != nullptr) stoppable.emplace(evaluator_);
        return evaluator_.evaluate({kInitialisedResult.fill(expression), options_.radix});
    }

    const CliOptions& options_;
    const InterruptWatch* interrupts_;
    CalcBuiltins builtins_;
    // One interpreter answers every line; each line still starts from nothing.
    ScriptEvaluator evaluator_;
};

// "quit" and "exit" end a session, as the end of input does.
bool isLeaveCommand(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    return line == "quit" || line == "exit";
}

// A session answers every line; an error in one line is shown and the next is read. From a
// pipe or a file an error names its line, and the session fails with the code of the first
// line that failed. A line that cannot be read ends the session as a failure.
int answerLines(const CliOptions& options, const InterruptWatch* interrupts) {
    Calculator calculator(options, interrupts);
    ExpressionLines lines(interrupts);
    const bool counted = interrupts == nullptr;
    int status = 0;
    while (auto line = lines.next()) {
        if (isLeaveCommand(*line)) break;
        if (!counted) {
            calculator.answer(*line);
            continue;
        }
        const int code = calculator.answer(*line, lines.lineNumber());
        if (status == 0) status = code;
    }
    switch (lines.failure()) {
        case ExpressionLines::Failure::None:
            return finishOutput(status);
        case ExpressionLines::Failure::OutOfMemory:
            return finishOutput(reportOutOfMemory(cli_texts::kInputFailed));
        case ExpressionLines::Failure::Unreadable:
            break;
    }
    std::cerr << cli_texts::kInputFailed << '\n' << std::flush;
    return finishOutput(kInputFailedStatus);
}

int calculate(const CliOptions& options) {
    if (options.operands.empty()) {
        if (isatty(STDIN_FILENO) != 1) return answerLines(options, nullptr);
        const InterruptWatch interrupts;
        return answerLines(options, &interrupts);
    }
    std::string expression;
    for (const std::string& part : options.operands) {
        if (!expression.empty()) expression += ' ';
        expression += part;
    }
    Calculator calculator(options, nullptr);
    return finishOutput(calculator.answer(expression));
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
    std::string problem;
    auto options = parseCliOptions(args, {"script"}, {"radix", "digits"}, &problem);
    if (!options) return refuseCommandLine(texts, problem);
    if (auto status = answerInfoRequest(*options, texts)) return *status;
    try {
        return calculateOnSessionThread(*options);
    } catch (const std::bad_alloc&) {
        return reportOutOfMemory(kEvaluationError);
    }
}
