// numiko-run's console: what a script writes goes to standard output as it is written (a
// CR LF pair, the script's line end, becomes LF), and standard input is typed into the
// run's console pipe, so that scanf reads its lines and getchar its bytes.
#pragma once

#include <memory>
#include <string_view>

namespace numiko {

class ConsolePipe;

class StdioConsole {
  public:
    explicit StdioConsole(std::shared_ptr<ConsolePipe> pipe);
    // Writes what is still held back and detaches from the pipe.
    ~StdioConsole();
    StdioConsole(const StdioConsole&) = delete;
    StdioConsole& operator=(const StdioConsole&) = delete;

  private:
    void write(std::u32string_view text);

    std::shared_ptr<ConsolePipe> pipe_;
    bool carriageReturnHeld_ = false;  // a CR whose LF may come with the next piece
};

}  // namespace numiko
