#include "interpreter/interpreter_thread.h"

#include <pthread.h>

#include <exception>

namespace numiko {
namespace {

struct Job {
    const std::function<void()>* work;
    std::exception_ptr failure;
};

extern "C" void* runJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    try {
        (*job->work)();
    } catch (...) {
        job->failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void runWithStack(const std::function<void()>& work, std::size_t stackBytes) {
    Job job{&work, nullptr};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = false;
    if (pthread_attr_init(&attr) == 0) {
        started = pthread_attr_setstacksize(&attr, stackBytes) == 0 &&
                  pthread_create(&thread, &attr, runJob, &job) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!started) {
        work();
        return;
    }
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace numiko
