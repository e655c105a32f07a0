#include "interpreter/console_channel.h"

#include <algorithm>
#include <chrono>

#include "interpreter/console_pipe.h"
#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

// How long one wait for typed input lasts before the stop flag is looked at again.
constexpr std::chrono::milliseconds kInputPoll{100};
// The room a line starts with; it doubles from there.
constexpr std::size_t kFirstLineRoom = 128;
// Output is decoded and handed on in pieces of this many bytes at most, so that the wide
// form of a long text never takes four times the text at once.
constexpr std::size_t kOutputPiece = std::size_t{1} << 16;

}  // namespace

ConsoleChannel::ConsoleChannel(const std::atomic<bool>& stopRequested, ConsoleInput input,
                               MemoryReserve reserve)
    : stopRequested_(stopRequested), input_(std::move(input)), reserve_(std::move(reserve)) {}

ConsoleChannel::~ConsoleChannel() = default;

std::shared_ptr<ConsolePipe> ConsoleChannel::createPipe() {
    attachPipe(std::make_shared<ConsolePipe>());
    return pipe_;
}

void ConsoleChannel::attachPipe(std::shared_ptr<ConsolePipe> pipe) {
    pipe_ = std::move(pipe);
    pending_ = Utf8Decoder();
}

void ConsoleChannel::checkStop() const {
    if (stopRequested_.load(std::memory_order_relaxed)) {
        throw CInterpreterException(ErrorCode::Stopped, "");
    }
}

int ConsoleChannel::readChar() {
    if (!pipe_) return -1;
    for (;;) {
        checkStop();
        int byte = pipe_->waitInput(kInputPoll);
        if (byte >= 0) return byte;
        if (pipe_->inputExhausted()) return -1;
    }
}

int ConsoleChannel::readCharFromAnyInput() {
    if (pipe_ || !input_) return readChar();
    return input_();
}

// The line takes its bytes in runs, as many as wait and fit in its room.
std::string ConsoleChannel::readInputLine() {
    std::string line;
    if (!pipe_) return line;
    for (;;) {
        checkStop();
        makeRoom(line);
        const std::size_t moved =
            pipe_->waitInputUpTo(line, '\n', line.capacity() - line.size(), kInputPoll);
        if (moved > 0 && line.back() == '\n') {
            line.pop_back();
            break;
        }
        if (moved == 0 && pipe_->inputExhausted()) break;
    }
    std::erase(line, '\r');
    return line;
}

// A full line doubles its room; while its bytes move, the old room and the new are held
// together, and the run must have memory for both.
void ConsoleChannel::makeRoom(std::string& line) const {
    if (line.size() < line.capacity()) return;
    const std::size_t room = std::max(2 * line.capacity(), kFirstLineRoom);
    if (reserve_) reserve_(line.capacity() + room);
    line.reserve(room);
}

std::vector<ScannedField> ConsoleChannel::readFormatted(std::string_view format) {
    const std::string line = readInputLine();
    // A field the conversion stores is a copy of part of the line, made while the line is
    // still held.
    if (reserve_) reserve_(line.capacity() + line.size());
    return convertLine(format, line);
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
        // One piece of output reaches the console as one text, not character by character;
        // a long one as a few texts of kOutputPiece bytes.
        std::u32string decoded;
        for (std::size_t at = 0; at < text.size(); at += kOutputPiece) {
            decoded.clear();
            for (char byte : text.substr(at, kOutputPiece))
                pending_.put(byte, decoded);
            if (!decoded.empty()) pipe_->appendOutputText(decoded);
        }
    }
    return static_cast<int>(text.size());
}

}  // namespace numiko
