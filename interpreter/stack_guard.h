// Guards a run against exhausting its thread's stack: deep recursion of calls or of nested
// expressions ends the run with "out of memory" instead of crashing the process. The limit
// follows the stack the thread actually has, so a worker with a large stack goes deeper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace numiko {

class StackGuard {
  public:
    // Measures the calling thread's stack; called at the start of each run.
    void arm();
    // Raises code 17 with the detail when the stack is nearly used up. Calls keep a wider
    // margin than expressions, so that runaway recursion names the function.
    // Expressions and blocks name the token they start at, read only when the check fails.
    template <class TokenLike>
    void check(const TokenLike& token) const {
        if (below(limit_)) fail(token.text());
    }
    void check(std::string_view detail) const { checkAbove(limit_, detail); }
    void checkCall(std::string_view detail) const { checkAbove(callLimit_, detail); }
    // The stack the run's calls and blocks take now, below the frame that armed the guard;
    // asked on the run's own thread.
    std::size_t bytesInUse() const;

  private:
    void checkAbove(std::uintptr_t limit, std::string_view detail) const {
        if (below(limit)) fail(detail);
    }
    static bool below(std::uintptr_t limit) {
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < limit;
    }
    [[noreturn]] static void fail(std::string_view detail);
    std::uintptr_t top_ = 0;
    std::uintptr_t limit_ = 0;
    std::uintptr_t callLimit_ = 0;
};

}  // namespace numiko
