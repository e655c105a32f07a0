// numiko-run: runs one function of a script file, as the run console does.
#include <csignal>
#include <cstdio>
#include <iostream>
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

// Ctrl-C asks the run to stop; it then ends through the interpreter's own clean-up.
numiko::ScriptInterpreter* runningInterpreter = nullptr;

extern "C" void requestStopOnSignal(int) {
    if (runningInterpreter != nullptr) runningInterpreter->requestStop();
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

    const std::string& path = options->operands[0];
    auto text = readTextFile(path);
    if (!text) {
        auto code = static_cast<int>(ErrorCode::FileNotFound);
        std::cerr << path << "; " << errorMessage(code) << '\n';
        return code;
    }

    ScriptInterpreter interpreter(standardBuiltins());
    interpreter.setRadix(options->radix);
    interpreter.numbersAreDecimal = options->decimal;
    runningInterpreter = &interpreter;
    std::signal(SIGINT, requestStopOnSignal);
    ScriptRunResult result;
    {
        StdioConsole console(interpreter.console().createPipe());
        runWithStack([&] { result = interpreter.runProgram(*text, options->function); });
    }
    std::signal(SIGINT, SIG_DFL);
    runningInterpreter = nullptr;

    if (!result.ok()) {
        std::cerr << result.message << '\n';
        return finishOutput(result.errorCode);
    }
    if (options->print && result.result) {
        std::cout << storeText(*result.result, options->radix) << '\n';
    }
    return finishOutput(0);
}
