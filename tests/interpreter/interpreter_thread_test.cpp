// The threads interpreter runs get: the stack they were promised, exceptions handed back,
// and a join that waits once.
#include "interpreter/interpreter_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace numiko {
namespace {

std::size_t currentStackSize() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

TEST(RunWithStack, RunsOnAnotherThreadWithTheStackAsked) {
    for (std::size_t asked : {kInterpreterStackBytes, std::size_t{256} << 10}) {
        std::size_t size = 0;
        std::thread::id runner;
        runWithStack(
            [&] {
                size = currentStackSize();
                runner = std::this_thread::get_id();
            },
            asked);
        EXPECT_GE(size, asked);
        EXPECT_LT(size, asked + (std::size_t{1} << 20)) << asked;
        EXPECT_NE(runner, std::this_thread::get_id());
    }
}

TEST(RunWithStack, ExceptionsReachTheCaller) {
    EXPECT_THROW(runWithStack([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(WorkerThread, RunsWhileTheStarterWaitsAndJoinsOnce) {
    std::atomic<bool> release = false;
    std::atomic<bool> done = false;
    std::size_t size = 0;
    WorkerThread worker(kInterpreterStackBytes, [&] {
        size = currentStackSize();
        while (!release)
            std::this_thread::yield();
        done = true;
    });
    EXPECT_FALSE(done);  // it waits for us: the constructor did not run it to its end
    release = true;
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_GE(size, kInterpreterStackBytes);
    worker.join();  // a second join returns at once
}

TEST(WorkerThread, DestroyingJoins) {
    std::atomic<bool> done = false;
    {
        WorkerThread worker(std::size_t{256} << 10, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace numiko
