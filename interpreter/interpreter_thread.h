// Threads for interpreter runs, with a stack of a known size whatever the stack limit of the
// process: the interpreter's depth guard follows the stack its thread has, so deep recursion
// then ends with "out of memory" at the same depth everywhere, and the calling thread's
// stack does not matter.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace numiko {

inline constexpr std::size_t kInterpreterStackBytes = std::size_t{64} << 20;

// A thread with a stack of a chosen size, for a run that goes on while its starter does other
// work (the run console). It is joined at the latest when it is destroyed.
class WorkerThread {
  public:
    // Starts body on a new thread; throws std::system_error when no thread can be made.
    // An exception escaping body ends the program, as with std::thread.
    WorkerThread(std::size_t stackBytes, std::function<void()> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Waits for the body to end; at once when it has been joined before.
    void join();

  private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// Calls work on a new thread with stackBytes of stack and waits for it. Exceptions thrown
// by work reach the caller. Where no thread can be made, work runs on the calling thread.
void runWithStack(const std::function<void()>& work,
                  std::size_t stackBytes = kInterpreterStackBytes);

}  // namespace numiko
