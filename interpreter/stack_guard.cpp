#include "interpreter/stack_guard.h"

#include "interpreter/interpreter_exception.h"

#if defined(__linux__)
#include <pthread.h>
#endif

namespace numiko {
namespace {

// Room kept free below the limit for the deepest frames between two checks (more under the
// sanitizers, whose frames are larger) and for the handlers that unwind.
constexpr std::size_t kReserve = 512 * 1024;
// Used where the thread's stack cannot be measured, and as the cap for an unlimited one.
constexpr std::size_t kFallbackBudget = 512 * 1024;
constexpr std::size_t kMaxBudget = 256 * 1024 * 1024;

}  // namespace

void StackGuard::arm() {
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    std::uintptr_t floor = here > kFallbackBudget ? here - kFallbackBudget : 0;
#if defined(__linux__)
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* low = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr) {
            auto bottom = reinterpret_cast<std::uintptr_t>(low);
            if (here > bottom + kReserve) floor = bottom + kReserve;
            if (here > kMaxBudget && floor < here - kMaxBudget) floor = here - kMaxBudget;
        }
        pthread_attr_destroy(&attr);
    }
#endif
    limit_ = floor;
}

void StackGuard::fail(std::string_view detail) {
    throw CInterpreterException(ErrorCode::OutOfMemory, detail);
}

}  // namespace numiko
