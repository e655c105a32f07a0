// The whole interpreter on any program text. A watchdog asks the run to stop after a short
// time, so a program that loops for ever is not a finding; a crash, a hang past the stop, a
// leak or undefined behaviour is.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"
#include "tests/interpreter/run_watchdog.h"

namespace {

// Long enough for any sensible program or expression under the sanitizers.
constexpr std::chrono::milliseconds kRunTime{200};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numiko;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool decimal : {false, true}) {
        ScriptInterpreter interpreter(standardBuiltins());
        interpreter.numbersAreDecimal = decimal;
        RunWatchdog watchdog(interpreter, kRunTime);
        (void)interpreter.runProgram(text, "main");
    }
    return 0;
}
