/*
 * Runs a function on a POSIX thread with a chosen stack size. The destructor joins the thread, so
 * destroying the object waits for the body to finish.
 */
#include "programming/worker_thread.h"

#include <pthread.h>

#include <system_error>

namespace numiko {

struct WorkerThread::Handle {
    pthread_t thread{};
    std::function<void()> body;
    bool joinable = false;
};

namespace {

void* runBody(void* handle) {
    static_cast<std::function<void()>*>(handle)->operator()();
    return nullptr;
}

}  // namespace

WorkerThread::WorkerThread(std::size_t stackBytes, std::function<void()> body)
    : handle_(std::make_unique<Handle>()) {
    handle_->body = std::move(body);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int error = pthread_attr_setstacksize(&attributes, stackBytes);
    // The thread gets the address of the body inside the heap-held Handle, which stays at one
    // place for as long as the Handle lives.
    if (error == 0) error = pthread_create(&handle_->thread, &attributes, runBody, &handle_->body);
    pthread_attr_destroy(&attributes);
    // On failure no thread runs, and the system's error number travels in the exception.
    if (error != 0) throw std::system_error(error, std::generic_category(), "worker thread");
    handle_->joinable = true;
}

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::join() {
    // A second join, or the destructor's join after an explicit one, returns at once.
    if (!handle_->joinable) return;
    pthread_join(handle_->thread, nullptr);
    handle_->joinable = false;
}

}  // namespace numiko
