// numiko-run: runs one function of a script file, as the run console does.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "builtins/standard_builtins.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/output_status.h"
#include "cli/program_info.h"
#include "cli/stdio_console.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/interpreter_thread.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"
#include "text/text_file.h"

namespace {

using numiko::ErrorCode;

// Ctrl-C asks the run to stop; it then ends through the interpreter's own clean-up.
numiko::ScriptInterpreter* runningInterpreter = nullptr;

extern "C" void requestStopOnSignal(int) {
    if (runningInterpreter != nullptr) runningInterpreter->requestStop();
}

// Says on standard error what could not be done, as a run's error says it ("detail; message"),
// and gives the code as the exit status.
int reportError(const std::string& detail, ErrorCode code) {
    std::cerr << detail << "; " << numiko::errorMessage(static_cast<int>(code)) << '\n';
    return static_cast<int>(code);
}

// The line (from 1) of the text's first NUL byte; nullopt when it has none.
std::optional<std::size_t> lineOfFirstNul(std::string_view text) {
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos) return std::nullopt;
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The program text of the file, or nullopt with status set when it cannot be run. A file
// larger than a run could hold is refused before it is read.
std::optional<std::string> readProgram(const std::string& path, std::size_t memoryBudget,
                                       int& status) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && numiko::ScriptInterpreter::programBytes(size) > memoryBudget) {
        status = reportError(path, ErrorCode::OutOfMemory);
        return std::nullopt;
    }
    auto text = numiko::readTextFile(path);
    if (!text) {
        status = reportError(path, ErrorCode::FileNotFound);
        return std::nullopt;
    }
    // The program would end at a NUL byte, as a C string does; what follows would go unread.
    if (auto line = lineOfFirstNul(*text)) {
        std::cerr << path << ':' << *line << ": " << numiko::cli_texts::kNulInProgram << '\n';
        status = static_cast<int>(ErrorCode::Syntax);
        return std::nullopt;
    }
    return text;
}

int runFile(const numiko::CliOptions& options) {
    using namespace numiko;
    ScriptInterpreter interpreter(standardBuiltins());
    interpreter.setRadix(options.radix);
    interpreter.numbersAreDecimal = options.decimal;
    int status = 0;
    const std::string& path = options.operands[0];
    auto text = readProgram(path, interpreter.memoryBudget(), status);
    if (!text) return status;

    runningInterpreter = &interpreter;
    std::signal(SIGINT, requestStopOnSignal);
    ScriptRunResult result;
    // The first write that fails ends the run: nothing it writes after that can be seen.
    bool writeFailed = false;
    {
        StdioConsole console(interpreter.console().createPipe(), [&] {
            writeFailed = true;
            interpreter.requestStop();
        });
        runWithStack([&] { result = interpreter.runProgram(*text, options.function); });
    }
    std::signal(SIGINT, SIG_DFL);
    runningInterpreter = nullptr;

    if (writeFailed) return finishOutput(kOutputFailedStatus);
    if (!result.ok()) {
        std::cerr << result.message << '\n';
        return finishOutput(result.errorCode);
    }
    if (options.print && result.result) {
        std::cout << storeText(*result.result, options.radix) << '\n';
    }
    return finishOutput(0);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace numiko;
    const ProgramTexts texts{cli_texts::kRunName, cli_texts::kRunUsage, cli_texts::kRunHelp};
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = parseCliOptions(args, {"decimal", "print"}, {"function", "radix"});
    if (!options) return refuseCommandLine(texts);
    if (auto status = answerInfoRequest(*options, texts)) return *status;
    if (options->operands.size() != 1) return refuseCommandLine(texts);
    try {
        return runFile(*options);
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the run (reading the file, writing the output).
        return reportError(options->operands[0], ErrorCode::OutOfMemory);
    }
}
