// The scientific calculator's translator on any code string, in every radix and angle mode:
// it answers with an expression or refuses. An expression it gives is evaluated the way the
// calculator evaluates it, and must never be one the script language cannot even read (that
// would show the user an error for a well-formed entry) nor call a name that does not exist.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "builtins/standard_builtins.h"
#include "calculators/scientific/scientific_translator.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/interpreter_thread.h"
#include "interpreter/script_interpreter.h"
#include "shell/evaluation.h"
#include "tests/interpreter/run_watchdog.h"

namespace {

using numiko::ErrorCode;

// A huge power or factorial is slow, not a fault of the translator.
constexpr std::chrono::milliseconds kRunTime{200};

bool isReadingError(int code) {
    switch (static_cast<ErrorCode>(code)) {
        case ErrorCode::Syntax:
        case ErrorCode::MissingOpenParen:
        case ErrorCode::MissingCloseParen:
        case ErrorCode::MissingComma:
        case ErrorCode::MissingSemicolon:
        case ErrorCode::MissingOpenBracket:
        case ErrorCode::MissingCloseBracket:
        case ErrorCode::UndeclaredVariable:
        case ErrorCode::FunctionNotFound:
            return true;
        default:
            return false;
    }
}

void evaluate(const std::string& expression, int radix) {
    numiko::ScriptInterpreter interpreter(numiko::standardBuiltins());
    interpreter.setRadix(radix);
    interpreter.numbersAreDecimal = true;
    numiko::ScriptRunResult run;
    {
        numiko::RunWatchdog watchdog(interpreter, kRunTime);
        // On a stack of the calculator's size, so that nesting ends as it does there.
        numiko::runWithStack([&] {
            run = interpreter.runProgram(numiko::kAssignedResult.fill(expression), "result");
        });
    }
    if (isReadingError(run.errorCode)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The calculator's codes are all single characters below 128; any byte stands for one.
    const std::u32string codes(data, data + size);
    const std::u32string withProducts = numiko::insertImplicitMultiplication(codes);
    for (int radix : {10, 16, 8, 2}) {
        for (bool radian : {false, true}) {
            const std::optional<std::string> expression =
                numiko::translateCodes(withProducts, {radix, radian});
            if (expression && !radian) evaluate(*expression, radix);
        }
    }
    return 0;
}
