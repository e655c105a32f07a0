// The whole interpreter on any program text. A watchdog asks the run to stop after a short
// time, so a program that loops for ever is not a finding; a crash, a hang past the stop, a
// leak or undefined behaviour is.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <thread>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"

namespace {

constexpr std::chrono::milliseconds kRunTime{200};

class Watchdog {
  public:
    explicit Watchdog(numiko::ScriptInterpreter& interpreter)
        : thread_([this, &interpreter] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, kRunTime, [this] { return finished_; }))
                  interpreter.requestStop();
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numiko;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool decimal : {false, true}) {
        ScriptInterpreter interpreter(standardBuiltins());
        interpreter.numbersAreDecimal = decimal;
        Watchdog watchdog(interpreter);
        (void)interpreter.runProgram(text, "main");
    }
    return 0;
}
