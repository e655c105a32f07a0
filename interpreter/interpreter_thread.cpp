/*
 * Starts a callable on a POSIX thread with a stack size set through thread attributes, and joins
 * it at the latest on destruction. runWithStack wraps work so that whatever it throws is caught on
 * that thread, then joins and rethrows it on the caller.
 */
#include "interpreter/interpreter_thread.h"

#include <pthread.h>

#include <exception>
#include <optional>
#include <system_error>
#include <utility>

namespace numiko {

struct WorkerThread::Handle {
    pthread_t thread{};
    std::function<void()> body;
    bool joinable = false;
};

namespace {

// Entry for pthread_create. Its argument points into the heap Handle, which stays alive until the
// destructor's join.
extern "C" void* runBody(void* body) {
    (*static_cast<std::function<void()>*>(body))();
    return nullptr;
}

}  // namespace

WorkerThread::WorkerThread(std::size_t stackBytes, std::function<void()> body)
    : handle_(std::make_unique<Handle>()) {
    handle_->body = std::move(body);
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), "worker thread");
    error = pthread_attr_setstacksize(&attributes, stackBytes);
    // The thread is created only if the stack size was accepted. The attributes are destroyed on
    // both paths.
    if (error == 0) error = pthread_create(&handle_->thread, &attributes, runBody, &handle_->body);
    pthread_attr_destroy(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), "worker thread");
    // Set only after creation succeeds, so a failed constructor leaves nothing to join.
    handle_->joinable = true;
}

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::join() {
    if (!handle_->joinable) return;
    pthread_join(handle_->thread, nullptr);
    handle_->joinable = false;
}

void runWithStack(const std::function<void()>& work, std::size_t stackBytes) {
    std::exception_ptr failure;
    std::optional<WorkerThread> thread;
    try {
        thread.emplace(stackBytes, [&] {
            try {
                work();
            } catch (...) {
                // Caught here because an exception leaving the body would end the program. It is
                // read only after the join.
                failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        work();  // no thread could be made: the caller's stack has to do
        return;
    }
    thread->join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace numiko
