// numiko-calc's prompt at a terminal: each line is edited with libedit (its emacs keys, and
// the user's own bindings from ~/.editrc under the program's name), Up and Down recall the
// lines of this and earlier sessions, and Ctrl+C gives the line up.
#pragma once

#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>

struct editline;
struct history;

namespace numiko {

class InterruptWatch;

// Where the lines of past sessions are kept: $XDG_STATE_HOME/numiko/calc_history, or
// ~/.local/state/numiko/calc_history; nullopt when neither variable says where.
std::optional<std::filesystem::path> calcHistoryPath();

class LineEditor {
  public:
    // The prompt and the line being edited go to standard error, so that standard output
    // holds only the answers. The history file is read now and written after every line;
    // none is kept when it is nullopt or cannot be made.
    LineEditor(const InterruptWatch& interrupts, std::optional<std::filesystem::path> historyFile);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    enum class Outcome { Line, Cancelled, End };
    // Reads one line (without its line end) into line; Cancelled when Ctrl+C gave it up, End
    // at Ctrl+D on an empty line or when the terminal is gone.
    Outcome read(std::string& line);
    // Adds the line to the history, unless it repeats the newest entry.
    void remember(const std::string& line);

  private:
    static int readCharacter(struct editline* editor, wchar_t* character);
    int readCharacter(wchar_t* character);

    const InterruptWatch& interrupts_;
    std::optional<std::filesystem::path> historyFile_;
    struct editline* editor_ = nullptr;
    struct history* history_ = nullptr;  // "struct": libedit has a function of that name
    std::mbstate_t decoding_{};
    bool cancelled_ = false;
};

}  // namespace numiko
