// numiko-run's console: what a script writes goes to standard output as it is written (a
// CR LF pair, the script's line end, becomes LF), and standard input is typed into the
// run's console pipe, so that scanf reads its lines and getchar its bytes.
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
    // Writes what is still held back and detaches from the pipe.
    ~StdioConsole();
    StdioConsole(const StdioConsole&) = delete;
    StdioConsole& operator=(const StdioConsole&) = delete;

  private:
    void write(std::u32string_view text);
    void put(const std::string& bytes);

    std::shared_ptr<ConsolePipe> pipe_;
    std::function<void()> writeFailed_;
    bool carriageReturnHeld_ = false;  // a CR whose LF may come with the next piece
    bool failed_ = false;
};

}  // namespace numiko
