// Asks an interpreter run to stop once it takes longer than a set time, so that a program
// that loops for ever, or an expression that is merely slow, is not a finding; a crash, a
// hang past the stop, a leak or undefined behaviour still is.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "interpreter/script_interpreter.h"

namespace numiko {

class FuzzWatchdog {
  public:
    static constexpr std::chrono::milliseconds kRunTime{200};

    explicit FuzzWatchdog(ScriptInterpreter& interpreter)
        : thread_([this, &interpreter] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, kRunTime, [this] { return finished_; }))
                  interpreter.requestStop();
          }) {}
    ~FuzzWatchdog() {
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
