#include "cli/expression_lines.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/cli_texts.h"

namespace numiko {
namespace {

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

ExpressionLines::ExpressionLines() : terminal_(isatty(STDIN_FILENO) == 1) {
    if (!terminal_) return;
    // The prompt and the line being edited go to standard error, so that standard output
    // holds only the answers even when it is redirected to a file.
    rl_instream = stdin;
    rl_outstream = stderr;
    // Lets users bind keys for this program in ~/.editrc.
    rl_readline_name = "numiko-calc";
    // Tab inserts itself: there are no file names to complete in an expression.
    rl_inhibit_completion = 1;
}

ExpressionLines::~ExpressionLines() {
    // Ends the prompt line left open by Ctrl+D, so the shell's prompt starts a line of its own.
    if (terminal_) std::fputc('\n', stderr);
}

std::optional<std::string> ExpressionLines::next() {
    while (auto line = terminal_ ? readEdited() : readPlain()) {
        if (isBlank(*line)) continue;
        if (terminal_) remember(*line);
        return line;
    }
    return std::nullopt;
}

std::optional<std::string> ExpressionLines::readEdited() const {
    const std::string prompt(cli_texts::kCalcPrompt);
    std::unique_ptr<char, decltype(&std::free)> raw(readline(prompt.c_str()), &std::free);
    if (!raw) return std::nullopt;
    return withoutCarriageReturn(raw.get());
}

void ExpressionLines::remember(const std::string& line) {
    if (line == lastRemembered_) return;
    add_history(line.c_str());
    lastRemembered_ = line;
}

std::optional<std::string> ExpressionLines::readPlain() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return withoutCarriageReturn(std::move(line));
}

}  // namespace numiko
