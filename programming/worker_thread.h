// A thread with a stack of a chosen size. Scripts recurse deeply and the interpreter's depth
// guard follows the stack its thread has, so a run gets far more than the default.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace numiko {

class WorkerThread {
  public:
    static constexpr std::size_t kRunStack = 64 * 1024 * 1024;

    // Starts body on a new thread; throws std::system_error when no thread can be made.
    WorkerThread(std::size_t stackBytes, std::function<void()> body);
    // Waits for the body to end.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void join();

  private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace numiko
