/*
 * Implements both buffers of the pipe under their own locks. A reader first announces its wait,
 * which sets the wanted flag, wakes waitUntilInputWanted and runs the wait callback outside the
 * lock. It then waits with a timeout on inputArrived_ and takes whatever is there. Any pop or move
 * that empties the input signals inputRead_. Output goes straight to the callback, or piles up in
 * output_ until taken or until a callback is set.
 */
#include "interpreter/console_pipe.h"

#include <algorithm>

namespace numiko {

void ConsolePipe::pushInput(char byte) {
    pushInput(std::string_view(&byte, 1));
}

void ConsolePipe::pushInput(std::string_view bytes) {
    {
        std::lock_guard lock(inputLock_);
        input_.insert(input_.end(), bytes.begin(), bytes.end());
    }
    inputArrived_.notify_all();
}

void ConsolePipe::endInput() {
    {
        std::lock_guard lock(inputLock_);
        inputEnded_ = true;
    }
    inputArrived_.notify_all();
}

int ConsolePipe::popLocked() {
    if (input_.empty()) return -1;
    int byte = input_.front();
    input_.pop_front();
    // Only the pop that empties the buffer wakes waitUntilInputRead, whose predicate needs an
    // empty buffer.
    if (input_.empty()) inputRead_.notify_all();
    return byte;
}

void ConsolePipe::waitUntilInputRead() {
    std::unique_lock lock(inputLock_);
    inputRead_.wait(lock, [this] { return input_.empty(); });
}

int ConsolePipe::popInput() {
    std::lock_guard lock(inputLock_);
    return popLocked();
}

void ConsolePipe::waitUntilInputWanted() {
    std::unique_lock lock(inputLock_);
    inputWanted_.wait(lock, [this] { return wanted_; });
    // The waiter clears the flag, so its next call waits for a fresh announcement.
    wanted_ = false;
}

void ConsolePipe::announceWait() {
    {
        std::lock_guard lock(inputLock_);
        // With bytes waiting or input ended the read will not wait, so nothing is announced and
        // the wait callback does not run.
        if (!input_.empty() || inputEnded_) return;
        wanted_ = true;
    }
    inputWanted_.notify_all();
    if (inputWait_) inputWait_();
}

int ConsolePipe::waitInput(std::chrono::milliseconds timeout) {
    announceWait();
    std::unique_lock lock(inputLock_);
    // This also returns on timeout; popLocked then gives -1, and the channel checks its stop flag
    // and inputExhausted.
    inputArrived_.wait_for(lock, timeout, [this] { return !input_.empty() || inputEnded_; });
    return popLocked();
}

std::size_t ConsolePipe::waitInputUpTo(std::string& destination, char stop, std::size_t most,
                                       std::chrono::milliseconds timeout) {
    announceWait();
    std::unique_lock lock(inputLock_);
    inputArrived_.wait_for(lock, timeout, [this] { return !input_.empty() || inputEnded_; });
    const auto first = input_.begin();
    const auto limit = first + static_cast<std::ptrdiff_t>(std::min(most, input_.size()));
    // With "ab\ncd" waiting and most 10, the newline is found at 2, end moves to 3 and "ab\n"
    // moves; with most 2 just "ab" moves.
    auto end = std::find(first, limit, static_cast<unsigned char>(stop));
    if (end != limit) ++end;
    destination.append(first, end);
    const auto moved = static_cast<std::size_t>(end - first);
    input_.erase(first, end);
    if (moved > 0 && input_.empty()) inputRead_.notify_all();
    return moved;
}

bool ConsolePipe::inputExhausted() const {
    std::lock_guard lock(inputLock_);
    return inputEnded_ && input_.empty();
}

int ConsolePipe::appendOutputChar(char32_t c) {
    appendOutputText(std::u32string_view(&c, 1));
    return 0;
}

int ConsolePipe::appendOutputText(std::u32string_view text) {
    std::lock_guard lock(outputLock_);
    if (callback_) {
        callback_(text);
    } else {
        output_ += text;
    }
    return static_cast<int>(text.size());
}

bool ConsolePipe::hasOutput() const {
    std::lock_guard lock(outputLock_);
    return !output_.empty();
}

int ConsolePipe::takeOutput(std::u32string& destination, std::size_t most) {
    std::lock_guard lock(outputLock_);
    // -1 tells an empty buffer apart from a most of zero, which returns 0.
    if (output_.empty()) return -1;
    std::size_t n = std::min(most, output_.size());
    destination.append(output_, 0, n);
    output_.erase(0, n);
    return static_cast<int>(n);
}

void ConsolePipe::setOutputCallback(OutputCallback callback) {
    std::lock_guard lock(outputLock_);
    callback_ = std::move(callback);
    // Held text reaches the new callback under the same lock, so it comes before any later write.
    if (callback_ && !output_.empty()) {
        callback_(output_);
        output_.clear();
    }
}

}  // namespace numiko
