// The two-way buffer between a running script (on its worker thread) and the console that
// shows it (on the interface thread). Typed bytes wait in the input buffer until the script
// reads them; what the script writes goes to the output callback, or waits in the output
// buffer until the console takes it. Each buffer has its own lock and no operation holds
// both, so typing never waits for output and the other way round. Nothing is ever dropped:
// both buffers grow as far as needed, unless the typist waits for the script to read.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace numiko {

class ConsolePipe {
  public:
    // Receives written text as it is written, in order, on the writing thread. It runs under
    // the output lock, so it must not write to this pipe; once setOutputCallback returns, a
    // replaced callback is never called again.
    using OutputCallback = std::function<void(std::u32string_view text)>;

    // Input side: the console types, the script reads.
    void pushInput(char byte);
    void pushInput(std::string_view bytes);
    // No more input will come (the input stream closed): reads past the last byte end.
    void endInput();
    // The first waiting byte (0 to 255), or -1 when none waits.
    int popInput();
    // The same, waiting up to the timeout for a byte to arrive.
    int waitInput(std::chrono::milliseconds timeout);
    // Moves waiting bytes to the end of destination, up to and including the first `stop`
    // byte and at most `most` of them, waiting up to the timeout for the first to arrive;
    // returns how many were moved.
    std::size_t waitInputUpTo(std::string& destination, char stop, std::size_t most,
                              std::chrono::milliseconds timeout);
    // Called on the reading thread when a read finds no input waiting and is about to wait
    // for some: numiko-run writes out the output it holds back then, so that a prompt is
    // seen before it is answered. Set before the script runs; it must not use this pipe.
    void setInputWaitCallback(std::function<void()> callback) { inputWait_ = std::move(callback); }
    // True once input has ended and every byte has been read.
    bool inputExhausted() const;
    // Waits until every typed byte has been read. A reader of an endless stream calls it
    // before each piece it pushes, so the buffer holds one piece at most and the stream is
    // read only as fast as the script asks for it.
    void waitUntilInputRead();
    // Waits until the script looks for input and finds none waiting. A reader of a stream
    // the script may never read calls it before each piece: a script that reads nothing
    // takes nothing from the stream, which stays for whoever reads it next.
    void waitUntilInputWanted();

    // Output side: the script writes, the console shows.
    int appendOutputChar(char32_t c);                // 0
    int appendOutputText(std::u32string_view text);  // the number of characters
    bool hasOutput() const;
    // Moves up to `most` waiting characters to the end of destination; -1 when none wait.
    int takeOutput(std::u32string& destination, std::size_t most);
    // Text waiting when the callback is set goes to it first, so the order is kept.
    void setOutputCallback(OutputCallback callback);

  private:
    int popLocked();
    void announceWait();

    mutable std::mutex inputLock_;
    std::condition_variable inputArrived_;
    std::condition_variable inputRead_;
    std::condition_variable inputWanted_;
    std::deque<unsigned char> input_;
    bool inputEnded_ = false;
    bool wanted_ = false;  // the script waits for input and none is there
    std::function<void()> inputWait_;

    mutable std::mutex outputLock_;
    std::u32string output_;
    OutputCallback callback_;
};

}  // namespace numiko
