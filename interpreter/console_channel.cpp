#include "interpreter/console_channel.h"

#include <chrono>

#include "interpreter/console_pipe.h"
#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

// How long one wait for typed input lasts before the stop flag is looked at again.
constexpr std::chrono::milliseconds kInputPoll{100};

}  // namespace

ConsoleChannel::ConsoleChannel(const std::atomic<bool>& stopRequested, ConsoleInput input)
    : stopRequested_(stopRequested), input_(std::move(input)) {}

ConsoleChannel::~ConsoleChannel() = default;

std::shared_ptr<ConsolePipe> ConsoleChannel::createPipe() {
    attachPipe(std::make_shared<ConsolePipe>());
    return pipe_;
}

void ConsoleChannel::attachPipe(std::shared_ptr<ConsolePipe> pipe) {
    pipe_ = std::move(pipe);
    pending_ = Utf8Decoder();
}

int ConsoleChannel::readChar() {
    if (!pipe_) return -1;
    for (;;) {
        if (stopRequested_.load(std::memory_order_relaxed)) {
            throw CInterpreterException(ErrorCode::Stopped, "");
        }
        int byte = pipe_->waitInput(kInputPoll);
        if (byte >= 0) return byte;
        if (pipe_->inputExhausted()) return -1;
    }
}

int ConsoleChannel::readCharFromAnyInput() {
    if (pipe_ || !input_) return readChar();
    return input_();
}

std::string ConsoleChannel::readInputLine() {
    std::string line;
    for (int c = readChar(); c != -1 && c != '\n'; c = readChar()) {
        if (c != '\r') line += static_cast<char>(c);
    }
    return line;
}

std::vector<ScannedField> ConsoleChannel::readFormatted(std::string_view format) {
    return convertLine(format, readInputLine());
}

int ConsoleChannel::writeChar(char byte) {
    if (!pipe_) return -1;
    std::u32string decoded;
    pending_.put(byte, decoded);
    if (!decoded.empty()) pipe_->appendOutputText(decoded);
    return 1;
}

int ConsoleChannel::writeText(std::string_view text) {
    if (pipe_) {
        // One piece of output reaches the console as one text, not character by character.
        std::u32string decoded;
        for (char byte : text)
            pending_.put(byte, decoded);
        if (!decoded.empty()) pipe_->appendOutputText(decoded);
    }
    return static_cast<int>(text.size());
}

}  // namespace numiko
