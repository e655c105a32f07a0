// The console page ("실행콘솔"): Run starts the editor's program at main on a worker thread,
// what the program writes is shown as it comes, typed keys go to the program's input, and
// Stop ends the run at once.
//
// Everything the view reads belongs to the interface thread. The worker only queues output
// and its end of run under a lock and wakes the interface thread, which takes them in
// pump(); so program output and the echo of typed input are appended on one thread, in
// order, and never race.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "interpreter/script_run_result.h"
#include "shell/keypad_page.h"

namespace numiko {

class ScriptEditorPage;

class RunConsolePage : public KeypadPage {
  public:
    // Called on the worker thread when output or the end of a run waits for pump(); the view
    // answers it by calling pump() on the interface thread. Called once until pump() runs.
    using Wake = std::function<void()>;

    explicit RunConsolePage(const ScriptEditorPage& editor);
    // Stops a run still going and waits for its end.
    ~RunConsolePage() override;

    // Typed text goes to the running program's input and is echoed; without a run, nothing.
    void InsertKeyText(std::string_view text) override;
    // Typed input cannot be taken back once sent.
    void DeleteLastChar() override {}
    void ClearField() override {}
    void Calculate() override {}

    void Run();
    // Asks the run to end; it ends at its next statement or while waiting for input.
    void Stop();
    // Stops a run and waits until it has ended (the screen is closing).
    void stopAndWait();
    // Takes the output written since the last call and performs the end of an ended run.
    // Returns true when anything changed.
    bool pump();

    void setWake(Wake wake);

    bool running() const { return run_ != nullptr; }
    // Characters written by the run and not yet taken by pump(); bounded whatever it prints.
    std::size_t waitingOutput();
    // UTF-8, with the program's CR LF line breaks.
    const std::string& consoleText() const { return console_; }
    // Changes whenever the console text is replaced rather than appended to.
    std::uint64_t consoleRevision() const { return revision_; }

  private:
    struct ActiveRun;

    void runOnWorker(ActiveRun& run);
    void queueOutput(std::u32string_view text);
    void endRun(const ScriptRunResult& result);
    void clearConsole();
    void append(std::u32string_view text);
    void appendLine(std::string_view line);

    const ScriptEditorPage& editor_;
    std::unique_ptr<ActiveRun> run_;
    std::string console_;
    std::uint64_t revision_ = 0;

    // Shared with the worker thread.
    std::mutex mutex_;
    std::u32string pendingOutput_;
    bool pendingDropped_ = false;  // older output was dropped while waiting
    std::optional<ScriptRunResult> finished_;
    bool wakePosted_ = false;
    Wake wake_;
};

}  // namespace numiko
