#include "programming/run_console_page.h"

#include <system_error>

#include "builtins/standard_builtins.h"
#include "interpreter/console_pipe.h"
#include "interpreter/interpreter_thread.h"
#include "interpreter/script_interpreter.h"
#include "programming/programming_texts.h"
#include "programming/run_error_line.h"
#include "programming/script_editor_page.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

// The console keeps the last megabyte or so of what a run wrote: a program printing in an
// endless loop must not fill the memory.
constexpr std::size_t kConsoleLimit = 1 << 20;

}  // namespace

// What one run owns until its worker ends: the interpreter, the pipe and the program text.
struct RunConsolePage::ActiveRun {
    std::string program;
    std::unique_ptr<ScriptInterpreter> interpreter;
    std::shared_ptr<ConsolePipe> pipe;
    std::unique_ptr<WorkerThread> worker;
};

RunConsolePage::RunConsolePage(const ScriptEditorPage& editor) : editor_(editor) {}

RunConsolePage::~RunConsolePage() {
    stopAndWait();
}

void RunConsolePage::setWake(Wake wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void RunConsolePage::Run() {
    if (run_) {
        showMessage(programming_texts::kStillRunning);
        return;
    }
    clearConsole();
    auto run = std::make_unique<ActiveRun>();
    run->program = editor_.programText();
    run->interpreter = std::make_unique<ScriptInterpreter>(standardBuiltins());
    run->pipe = run->interpreter->console().createPipe();
    run->pipe->setOutputCallback([this](std::u32string_view text) { queueOutput(text); });
    ActiveRun& started = *run;
    try {
        run->worker = std::make_unique<WorkerThread>(kInterpreterStackBytes,
                                                     [this, &started] { runOnWorker(started); });
    } catch (const std::system_error&) {
        // No thread could be made: nothing runs, and the user is told.
        showMessage(programming_texts::kRunError);
        return;
    }
    run_ = std::move(run);
}

void RunConsolePage::runOnWorker(ActiveRun& run) {
    ScriptRunResult result = run.interpreter->runProgram(run.program, "main");
    std::lock_guard lock(mutex_);
    finished_ = std::move(result);
    if (!wakePosted_ && wake_) {
        wakePosted_ = true;
        wake_();
    }
}

void RunConsolePage::queueOutput(std::u32string_view text) {
    std::lock_guard lock(mutex_);
    pendingOutput_ += text;
    // A program printing faster than the window shows keeps only its newest output waiting:
    // the console would drop the rest anyway, and memory stays bounded during any flood.
    if (pendingOutput_.size() > kConsoleLimit) {
        pendingOutput_.erase(0, pendingOutput_.size() - kConsoleLimit / 2);
        pendingDropped_ = true;
    }
    if (!wakePosted_ && wake_) {
        wakePosted_ = true;
        wake_();
    }
}

std::size_t RunConsolePage::waitingOutput() {
    std::lock_guard lock(mutex_);
    return pendingOutput_.size();
}

void RunConsolePage::Stop() {
    if (run_) run_->interpreter->requestStop();
}

void RunConsolePage::stopAndWait() {
    if (!run_) return;
    Stop();
    run_->worker->join();
    pump();
}

bool RunConsolePage::pump() {
    std::u32string output;
    std::optional<ScriptRunResult> finished;
    bool dropped = false;
    {
        std::lock_guard lock(mutex_);
        output.swap(pendingOutput_);
        finished.swap(finished_);
        std::swap(dropped, pendingDropped_);
        wakePosted_ = false;
    }
    // What was dropped came after what the console holds: the newest output starts afresh.
    if (dropped) clearConsole();
    append(output);
    if (finished) endRun(*finished);
    return !output.empty() || finished.has_value();
}

void RunConsolePage::endRun(const ScriptRunResult& result) {
    run_->worker->join();
    run_->pipe->setOutputCallback(nullptr);
    std::u32string rest;
    run_->pipe->takeOutput(rest, rest.max_size());
    append(rest);
    // The program as it ran: the editor may have changed since.
    const std::string program = std::move(run_->program);
    run_.reset();
    if (result.ok()) return;
    appendLine(runErrorLine(program, result));
    // The box says what went wrong and where, not only that something did.
    if (result.errorCode != static_cast<int>(ErrorCode::Stopped))
        showMessage(std::string(programming_texts::kRunError) + "\n" +
                    runErrorText(program, result));
}

void RunConsolePage::InsertKeyText(std::string_view text) {
    if (!run_) return;
    pump();  // output written before the keys were typed stays before their echo
    if (!run_) return;
    run_->pipe->pushInput(text);
    append(decodeUtf8(text));
}

void RunConsolePage::clearConsole() {
    console_.clear();
    ++revision_;
}

void RunConsolePage::append(std::u32string_view text) {
    if (text.empty()) return;
    console_ += encodeUtf8(text);
    if (console_.size() <= kConsoleLimit) return;
    // Keep the newer half, from the start of a line when there is one.
    std::size_t cut = console_.size() - kConsoleLimit / 2;
    const std::size_t lineStart = console_.find('\n', cut);
    cut = lineStart == std::string::npos ? cut : lineStart + 1;
    while (cut < console_.size() && (static_cast<unsigned char>(console_[cut]) & 0xC0) == 0x80)
        ++cut;
    console_.erase(0, cut);
    ++revision_;
}

void RunConsolePage::appendLine(std::string_view line) {
    std::u32string text;
    if (!console_.empty() && console_.back() != '\n') text = U"\r\n";
    text += decodeUtf8(line);
    append(text);
}

}  // namespace numiko
