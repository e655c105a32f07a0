#include "cli/interrupt_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "shell/script_evaluation.h"

namespace numiko {
namespace {

// What the handler may touch: a pipe it writes a byte to, and the evaluator to stop.
int wakeUp[2] = {-1, -1};
std::atomic<ScriptEvaluator*> evaluating{nullptr};

extern "C" void onInterrupt(int) {
    const int saved = errno;
    if (ScriptEvaluator* evaluator = evaluating.load()) evaluator->requestStop();
    [[maybe_unused]] const auto written = ::write(wakeUp[1], "c", 1);
    errno = saved;
}

}  // namespace

InterruptWatch::InterruptWatch() {
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting for a key returns, so the line can be given up at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

InterruptWatch::~InterruptWatch() {
    std::signal(SIGINT, SIG_DFL);
    for (int& end : wakeUp) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

int InterruptWatch::descriptor() const {
    return wakeUp[0];
}

bool InterruptWatch::take() const {
    char bytes[64];
    bool pressed = false;
    while (wakeUp[0] >= 0 && ::read(wakeUp[0], bytes, sizeof bytes) > 0)
        pressed = true;
    return pressed;
}

InterruptWatch::Evaluating::Evaluating(ScriptEvaluator& evaluator) {
    evaluating = &evaluator;
}

InterruptWatch::Evaluating::~Evaluating() {
    evaluating = nullptr;
}

}  // namespace numiko
