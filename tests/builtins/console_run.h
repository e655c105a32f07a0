// A script run attached to a console pipe, on a worker thread of its own, as the run console
// drives it: the test thread types input and reads what the script wrote. Waits are failure
// guards only; a run that does not end in time is stopped and reported.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "builtins/standard_builtins.h"
#include "interpreter/console_pipe.h"
#include "interpreter/script_interpreter.h"
#include "text/utf8_text.h"

namespace numiko::testing {

class ConsoleRun {
  public:
    static constexpr std::chrono::seconds kGuard{60};

    explicit ConsoleRun(std::string program) : program_(std::move(program)) {
        pipe_ = interpreter_.console().createPipe();
        pipe_->setOutputCallback([this](std::u32string_view text) {
            std::lock_guard lock(mutex_);
            output_ += text;
            changed_.notify_all();
        });
        worker_ = std::thread([this] {
            ScriptRunResult r = interpreter_.runProgram(program_, "main");
            std::lock_guard lock(mutex_);
            result_ = std::move(r);
            done_ = true;
            changed_.notify_all();
        });
    }
    ~ConsoleRun() {
        interpreter_.requestStop();
        worker_.join();
    }

    ConsolePipe& pipe() { return *pipe_; }
    ScriptInterpreter& interpreter() { return interpreter_; }
    void type(std::string_view text) { pipe_->pushInput(text); }

    // Waits until the script has written the text (somewhere in its output so far).
    void waitForOutput(std::u32string_view text) {
        std::unique_lock lock(mutex_);
        bool seen = changed_.wait_for(
            lock, kGuard, [&] { return output_.find(text) != std::u32string::npos || done_; });
        EXPECT_TRUE(seen && output_.find(text) != std::u32string::npos)
            << "the script never wrote " << encodeUtf8(text);
    }

    // Ends the input and waits for the run's result.
    ScriptRunResult finish() {
        pipe_->endInput();
        return result();
    }

    // Waits for the run's result, the input left open.
    ScriptRunResult result() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, kGuard, [&] { return done_; })) {
            ADD_FAILURE() << "the run did not end: " << program_;
            interpreter_.requestStop();
            changed_.wait(lock, [&] { return done_; });
        }
        return result_;
    }

    std::u32string wideOutput() {
        std::lock_guard lock(mutex_);
        return output_;
    }
    std::string output() { return encodeUtf8(wideOutput()); }

  private:
    std::string program_;
    ScriptInterpreter interpreter_{standardBuiltins()};
    std::shared_ptr<ConsolePipe> pipe_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::u32string output_;
    ScriptRunResult result_;
    bool done_ = false;
    std::thread worker_;
};

}  // namespace numiko::testing
