// Runs a piece of work (an interpreter run) on a thread of its own with a stack of a known
// size, whatever the stack limit of the process: deep recursion then ends with "out of
// memory" at the same depth everywhere, and the calling thread's stack does not matter.
#pragma once

#include <cstddef>
#include <functional>

namespace numiko {

inline constexpr std::size_t kInterpreterStackBytes = std::size_t{64} << 20;

// Calls work on a new thread with stackBytes of stack and waits for it. Exceptions thrown
// by work reach the caller. Where no thread can be made, work runs on the calling thread.
void runWithStack(const std::function<void()>& work,
                  std::size_t stackBytes = kInterpreterStackBytes);

}  // namespace numiko
