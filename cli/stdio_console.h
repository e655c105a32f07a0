// numiko-run's console: what a script writes goes to standard output (a CR LF pair, the
// script's line end, becomes LF), and standard input is typed into the run's console pipe, so
// that scanf reads its lines and getchar its bytes. Output is buffered as the C library
// buffers standard output (a line at a time on a terminal, in blocks otherwise) and written
// out whenever the script waits for input, so that a prompt is seen before it is answered.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace numiko {

class ConsolePipe;

class StdioConsole {
  public:
    // writeFailed is called once, on the writing thread, when standard output first refuses
    // what the script wrote (a full disk, a closed pipe); nothing is written after that.
    StdioConsole(std::shared_ptr<ConsolePipe> pipe, std::function<void()> writeFailed);
    // Writes the CR still held back and detaches from the pipe; the caller flushes standard
    // output (finishOutput) and learns there whether the last of it could be written.
    ~StdioConsole();
    StdioConsole(const StdioConsole&) = delete;
    StdioConsole& operator=(const StdioConsole&) = delete;

  private:
    void write(std::u32string_view text);
    void put(const std::string& bytes);
    void flush();
    void fail();

    std::shared_ptr<ConsolePipe> pipe_;
    std::function<void()> writeFailed_;
    bool carriageReturnHeld_ = false;  // a CR whose LF may come with the next piece
    bool failed_ = false;
};

}  // namespace numiko
