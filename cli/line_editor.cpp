#include "cli/line_editor.h"

#include <histedit.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "cli/cli_texts.h"
#include "cli/interrupt_watch.h"

namespace numiko {
namespace {

// Lines kept across sessions; the oldest go first.
constexpr int kHistorySize = 1000;

// Set when the terminal's window changes size; the editor then takes the new width.
std::atomic<bool> resized{false};

extern "C" void onResize(int) {
    resized = true;
}

// No SA_RESTART, so that a wait for a key returns and the width is taken at once.
void watchResizing() {
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
}

const char* prompt(EditLine*) {
    static const std::string text(cli_texts::kCalcPrompt);
    return text.c_str();
}

// libedit takes the keys as characters of the locale's encoding. The program's texts are
// UTF-8, so that is what the terminal is taken to send when the locale names no encoding
// (LANG unset, "C"); otherwise a Korean syllable would arrive as three unknown bytes.
void useUtf8Characters() {
    if (std::setlocale(LC_CTYPE, "") != nullptr &&
        std::string_view(nl_langinfo(CODESET)) == "UTF-8") {
        return;
    }
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::optional<std::filesystem::path> preparedHistoryFile(
    std::optional<std::filesystem::path> file) {
    if (!file) return file;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    if (error) return std::nullopt;
    return file;
}

}  // namespace

std::optional<std::filesystem::path> calcHistoryPath() {
    std::filesystem::path state;
    const char* xdgState = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_STATE_HOME is to be ignored, as the XDG base directory rules say.
    if (xdgState != nullptr && xdgState[0] == '/') {
        state = xdgState;
    } else if (home != nullptr && home[0] != '\0') {
        state = std::filesystem::path(home) / ".local" / "state";
    } else {
        return std::nullopt;
    }
    return state / "numiko" / "calc_history";
}

LineEditor::LineEditor(const InterruptWatch& interrupts,
                       std::optional<std::filesystem::path> historyFile)
    : interrupts_(interrupts), historyFile_(preparedHistoryFile(std::move(historyFile))) {
    useUtf8Characters();
    HistEvent event;
    history_ = history_init();
    ::history(history_, &event, H_SETSIZE, kHistorySize);
    ::history(history_, &event, H_SETUNIQUE, 1);
    if (historyFile_) ::history(history_, &event, H_LOAD, historyFile_->c_str());
    // The program name picks the lines of ~/.editrc meant for it ("numiko-calc:bind ...").
    editor_ = el_init("numiko-calc", stdin, stderr, stderr);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_PROMPT, prompt);
    el_set(editor_, EL_HIST, ::history, history_);
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(editor_, EL_GETCFN, static_cast<el_rfunc_t>(&LineEditor::readCharacter));
    el_source(editor_, nullptr);
    watchResizing();
}

LineEditor::~LineEditor() {
    std::signal(SIGWINCH, SIG_DFL);
    el_end(editor_);
    history_end(history_);
}

LineEditor::Outcome LineEditor::read(std::string& line) {
    interrupts_.take();  // a Ctrl+C that stopped the last evaluation is not meant for this line
    cancelled_ = false;
    int count = 0;
    const char* text = el_gets(editor_, &count);
    if (cancelled_) {
        // The given-up line stays on the screen; the next prompt starts below it.
        std::fputc('\n', stderr);
        return Outcome::Cancelled;
    }
    if (text == nullptr || count <= 0) return Outcome::End;
    line.assign(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return Outcome::Line;
}

void LineEditor::remember(const std::string& line) {
    HistEvent event;
    ::history(history_, &event, H_ENTER, line.c_str());
    // Written at once: a session closed with its terminal keeps its lines too.
    if (historyFile_) ::history(history_, &event, H_SAVE, historyFile_->c_str());
}

int LineEditor::readCharacter(EditLine* editor, wchar_t* character) {
    void* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return static_cast<LineEditor*>(self)->readCharacter(character);
}

// The next character typed: 1, 0 at the end of input, -1 when Ctrl+C gave the line up or the
// terminal failed. Waits for a byte of the terminal or for Ctrl+C, whichever comes first.
int LineEditor::readCharacter(wchar_t* character) {
    for (;;) {
        pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {interrupts_.descriptor(), POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 && errno != EINTR) return -1;
        if (resized.exchange(false)) el_resize(editor_);
        if (interrupts_.take()) {
            cancelled_ = true;
            errno = EINTR;
            return -1;
        }
        if (watched[0].revents == 0) continue;
        char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return static_cast<int>(n);
        const std::size_t used = std::mbrtowc(character, &byte, 1, &decoding_);
        if (used == static_cast<std::size_t>(-2)) continue;  // the character goes on
        if (used == static_cast<std::size_t>(-1)) {
            decoding_ = {};  // no character of the encoding: dropped
            continue;
        }
        return 1;
    }
}

}  // namespace numiko
