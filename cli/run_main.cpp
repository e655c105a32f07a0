// numiko-run: runs one function of a script file (or of standard input, "-"), as the run
// console does.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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
#include "text/cp949.h"
#include "text/text_file.h"
#include "text/utf8_text.h"

namespace {

using numiko::ErrorCode;

// The FILE operand that names standard input.
const std::string kStandardInput = "-";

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

// The program given as "-": all of standard input, taken as a file's text is (UTF-8, else
// CP949). nullopt with status set when it cannot be read, or once it is larger than a run
// could hold.
std::optional<std::string> readProgramFromInput(std::size_t memoryBudget, int& status) {
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::cerr << numiko::cli_texts::kInputFailed << '\n';
            status = numiko::kInputFailedStatus;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (numiko::ScriptInterpreter::programBytes(bytes.size()) > memoryBudget) {
            status = reportError(kStandardInput, ErrorCode::OutOfMemory);
            return std::nullopt;
        }
    }
    if (numiko::isValidUtf8(bytes)) return bytes;
    return numiko::utf8FromCp949(bytes);
}

// The program text of the file, or nullopt with status set when it cannot be read. A file
// larger than a run could hold is refused before it is read.
std::optional<std::string> readProgramFile(const std::string& path, std::size_t memoryBudget,
                                           int& status) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && numiko::ScriptInterpreter::programBytes(size) > memoryBudget) {
        status = reportError(path, ErrorCode::OutOfMemory);
        return std::nullopt;
    }
    auto text = numiko::readTextFile(path);
    if (!text) status = reportError(path, ErrorCode::FileNotFound);
    return text;
}

// The program text, or nullopt with status set when it cannot be run.
std::optional<std::string> readProgram(const std::string& path, std::size_t memoryBudget,
                                       int& status) {
    auto text = path == kStandardInput ? readProgramFromInput(memoryBudget, status)
                                       : readProgramFile(path, memoryBudget, status);
    if (!text) return text;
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
        // What the script wrote comes before the error, wherever both streams go.
        std::fflush(stdout);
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
    std::string problem;
    auto options = parseCliOptions(args, {"decimal", "print"}, {"function", "radix"}, &problem);
    if (!options) return refuseCommandLine(texts, problem);
    if (auto status = answerInfoRequest(*options, texts)) return *status;
    if (options->operands.size() != 1) return refuseCommandLine(texts, cli_texts::kOneFile);
    try {
        return runFile(*options);
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the run (reading the file, writing the output).
        return reportError(options->operands[0], ErrorCode::OutOfMemory);
    }
}
