#include "cli/stdio_console.h"

#include <array>
#include <cstdio>
#include <string>
#include <thread>

#include "interpreter/console_pipe.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

// Standard input is read on a thread of its own, so the script's wait for input stays a
// wait on the pipe (and a stop request still ends it). The thread owns a share of the pipe
// and may stay blocked in a read when the run is over; the process ends it on exit. It reads
// the next line only once the script has read the last, so an endless stream the script
// never reads takes no more memory than a line.
void typeStandardInput(std::shared_ptr<ConsolePipe> pipe) {
    std::array<char, 4096> buffer{};
    for (;;) {
        pipe->waitUntilInputRead();
        if (std::fgets(buffer.data(), static_cast<int>(buffer.size()), stdin) == nullptr) break;
        pipe->pushInput(std::string_view(buffer.data()));
    }
    pipe->endInput();
}

}  // namespace

StdioConsole::StdioConsole(std::shared_ptr<ConsolePipe> pipe) : pipe_(std::move(pipe)) {
    pipe_->setOutputCallback([this](std::u32string_view text) { write(text); });
    std::thread(typeStandardInput, pipe_).detach();
}

StdioConsole::~StdioConsole() {
    pipe_->setOutputCallback(nullptr);
    if (carriageReturnHeld_) std::fputc('\r', stdout);
    std::fflush(stdout);
}

void StdioConsole::write(std::u32string_view text) {
    std::u32string folded;
    for (char32_t c : text) {
        if (carriageReturnHeld_ && c != U'\n') folded += U'\r';
        carriageReturnHeld_ = c == U'\r';
        if (!carriageReturnHeld_) folded += c;
    }
    std::string bytes = encodeUtf8(folded);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace numiko
