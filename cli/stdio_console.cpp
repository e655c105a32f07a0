#include "cli/stdio_console.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>

#include "interpreter/console_pipe.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

// Standard input is read on a thread of its own, so the script's wait for input stays a
// wait on the pipe (and a stop request still ends it). The thread owns a share of the pipe
// and may stay blocked when the run is over; the process ends it on exit. It reads a piece
// only once the script looks for input and finds none, so a script that never reads leaves
// standard input to the commands after it (a shell loop reading names from it), and an
// endless stream takes no more memory than a piece. Every byte is passed on as it is, a
// NUL too: a piece is what read gives, never a C string.
void typeStandardInput(std::shared_ptr<ConsolePipe> pipe) {
    std::array<char, 65536> buffer{};
    for (;;) {
        pipe->waitUntilInputWanted();
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pipe->pushInput(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    pipe->endInput();
}

}  // namespace

StdioConsole::StdioConsole(std::shared_ptr<ConsolePipe> pipe, std::function<void()> writeFailed)
    : pipe_(std::move(pipe)), writeFailed_(std::move(writeFailed)) {
    pipe_->setOutputCallback([this](std::u32string_view text) { write(text); });
    pipe_->setInputWaitCallback([this] { flush(); });
    std::thread(typeStandardInput, pipe_).detach();
}

StdioConsole::~StdioConsole() {
    pipe_->setOutputCallback(nullptr);
    pipe_->setInputWaitCallback(nullptr);
    if (carriageReturnHeld_) put("\r");
}

void StdioConsole::write(std::u32string_view text) {
    std::u32string folded;
    for (char32_t c : text) {
        if (carriageReturnHeld_ && c != U'\n') folded += U'\r';
        carriageReturnHeld_ = c == U'\r';
        if (!carriageReturnHeld_) folded += c;
    }
    put(encodeUtf8(folded));
}

// Each piece goes to the C library's buffer: a script printing line after line costs a
// write to the system per block, not per line.
void StdioConsole::put(const std::string& bytes) {
    if (failed_) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) fail();
}

void StdioConsole::flush() {
    if (!failed_ && std::fflush(stdout) != 0) fail();
}

void StdioConsole::fail() {
    failed_ = true;
    if (writeFailed_) writeFailed_();
}

}  // namespace numiko
