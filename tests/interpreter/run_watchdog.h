// Asks an interpreter run to stop once it takes longer than a set time, for tests that run
// arbitrary text: a program that loops for ever, or one that is merely slow, then ends with
// its stop; a crash or a hang past the stop is still a fault.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "interpreter/script_interpreter.h"

namespace numiko {

class RunWatchdog {
  public:
    RunWatchdog(ScriptInterpreter& interpreter, std::chrono::milliseconds runTime)
        : thread_([this, &interpreter, runTime] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, runTime, [this] { return finished_; }))
                  interpreter.requestStop();
          }) {}
    ~RunWatchdog() {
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

}  // namespace numiko
