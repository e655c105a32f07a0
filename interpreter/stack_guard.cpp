#include "interpreter/stack_guard.h"

#include <algorithm>

#include "interpreter/interpreter_exception.h"

#if defined(__linux__)
#include <pthread.h>
#endif

namespace numiko {
namespace {

// Room kept free below the limit for the deepest frames between two checks (more under the
// sanitizers, whose frames are larger) and for the handlers that unwind; calls stop a margin
// earlier. Both shrink to a share of a small stack, so that the limit never lies below it.
constexpr std::size_t kReserve = 512 * 1024;
constexpr std::size_t kCallMargin = 128 * 1024;
constexpr std::size_t kReserveShare = 4;  // at most a quarter of the stack for each
// Used where the thread's stack cannot be measured, and as the cap for an unlimited one.
constexpr std::size_t kFallbackBudget = 512 * 1024;
constexpr std::size_t kMaxBudget = 256 * 1024 * 1024;

}  // namespace

void StackGuard::arm() {
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    top_ = here;
    std::uintptr_t bottom = here > kFallbackBudget ? here - kFallbackBudget : 0;
#if defined(__linux__)
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* low = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr &&
            reinterpret_cast<std::uintptr_t>(low) < here) {
            bottom = reinterpret_cast<std::uintptr_t>(low);
            if (here > kMaxBudget && bottom < here - kMaxBudget) bottom = here - kMaxBudget;
        }
        pthread_attr_destroy(&attr);
    }
#endif
    // What is left of the stack below this frame: the reserves come out of that.
    const std::size_t left = here - bottom;
    limit_ = bottom + std::min(kReserve, left / kReserveShare);
    callLimit_ = limit_ + std::min(kCallMargin, left / kReserveShare);
}

// Out of line: the caller's frame is measured, never an address handed back.
[[gnu::noinline]] std::size_t StackGuard::bytesInUse() const {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return top_ > here ? top_ - here : 0;
}

void StackGuard::fail(std::string_view detail) {
    throw CInterpreterException(ErrorCode::OutOfMemory, detail);
}

}  // namespace numiko
