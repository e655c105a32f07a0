// A run's side of the console: the pipe it writes to and reads from, if any. The console
// page creates or attaches the pipe before the run; the calculators' evaluations never do,
// so without a pipe output goes nowhere and reads end at once. Only getchar may then read
// elsewhere: from the input its creator gives (numiko-calc gives standard input, the desktop
// gives none, so nothing there ever waits on a terminal).
#pragma once

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/line_conversion.h"
#include "text/utf8_text.h"

namespace numiko {

class ConsolePipe;

// Gives the next input byte (0 to 255), or -1 once the input has ended.
using ConsoleInput = std::function<int()>;
// Raises the run's out-of-memory error when the run cannot hold this many bytes more.
using MemoryReserve = std::function<void(std::size_t bytes)>;

class ConsoleChannel {
  public:
    // stopRequested is the run's stop flag: a read waiting for input gives up when it is set.
    // input (may be empty) is what getchar reads while no pipe is attached. reserve (may be
    // empty) is asked before a typed line takes more memory.
    explicit ConsoleChannel(const std::atomic<bool>& stopRequested, ConsoleInput input = {},
                            MemoryReserve reserve = {});
    ~ConsoleChannel();
    ConsoleChannel(const ConsoleChannel&) = delete;
    ConsoleChannel& operator=(const ConsoleChannel&) = delete;

    // A new empty pipe for this run. The pipe is shared, so the console may keep it (and
    // take the last output from it) after the interpreter is gone.
    std::shared_ptr<ConsolePipe> createPipe();
    // Uses the given pipe (null: none).
    void attachPipe(std::shared_ptr<ConsolePipe> pipe);
    const std::shared_ptr<ConsolePipe>& pipe() const { return pipe_; }

    // One input byte (0 to 255); -1 without a pipe or once the pipe's input has ended.
    // Waits for input as long as it takes, and raises the stop error when the run is asked
    // to stop meanwhile.
    int readChar();
    // A whole typed line, as long as the run's memory allows, without its line feed; carriage
    // returns are dropped. A NUL byte is a byte of the line like any other.
    std::string readInputLine();
    // getchar's byte: the pipe's input while one is attached, else the creator's input; -1
    // when there is neither.
    int readCharFromAnyInput();
    // Reads one line and converts it by the format (see convertLine).
    std::vector<ScannedField> readFormatted(std::string_view format);

    // One byte of UTF-8 output: 1, or -1 without a pipe. The bytes of a character are held
    // until it is complete and then written as one wide character.
    int writeChar(char byte);
    // Every byte of the text, as writeChar does; returns the number of bytes.
    int writeText(std::string_view text);
    // Formats one value by a C format ("%d", "%x", "%c", "%s") and writes the result up to
    // its first NUL, as the C text it stands for. The format is always the program's own,
    // never a script's.
    template <class... Args>
    int writeFormatted(const char* format, Args... args) {
        int size = std::snprintf(nullptr, 0, format, args...);
        if (size <= 0) return 0;
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(text.data(), text.size(), format, args...);
        writeText(std::string_view(text.c_str()));
        return 0;
    }

  private:
    void checkStop() const;
    void makeRoom(std::string& line) const;

    const std::atomic<bool>& stopRequested_;
    ConsoleInput input_;
    MemoryReserve reserve_;
    std::shared_ptr<ConsolePipe> pipe_;
    Utf8Decoder pending_;
};

}  // namespace numiko
