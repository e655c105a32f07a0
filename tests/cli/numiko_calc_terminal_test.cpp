// numiko-calc at a terminal: a prompt, line editing and a history kept across sessions,
// Korean typed whole, Ctrl+C giving up a line or an evaluation, while standard output still
// receives the answers alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "terminal_session.h"

namespace numiko {
namespace {

using testing::TerminalSession;

constexpr const char* kUp = "\x1b[A";
constexpr const char* kLeft = "\x1b[D";
constexpr const char* kBackspace = "\x7f";
constexpr const char* kCtrlC = "\x03";

TEST(NumikoCalcTerminalTest, EditsLinesAndRecallsHistory) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string keys;  // typed after the first prompt, then Ctrl+D
        const char* answers;
    };
    testing::writeFile(testing::scratchDir() / "12", "");
    const std::string up = kUp;
    const std::string left = kLeft;
    for (const Case& c : {
             Case{"plain lines; blank ones skipped", {}, "1 + 2\r\r  \r7 / 2\r", "3\n3.5\n"},
             Case{"backspace and cursor moves",
                  {},
                  "9 * 9" + std::string(kBackspace) + "2\r" + "12" + left + left + "-\r",
                  "18\n-12\n"},
             Case{"up recalls the previous line",
                  {},
                  "2 * 21\r" + up + "\r" + up + " + 1\r",
                  "42\n42\n43\n"},
             // A line is remembered once when repeated, and an error line is remembered too.
             Case{"history without repeats",
                  {},
                  "1 + 2\r" + up + "\r9 * 2\rq\r" + up + up + up + "\r",
                  "3\n3\n18\n3\n"},
             Case{"options hold for the session", {"--digits", "2"}, "2 / 3\r", "0.66\n"},
             // The scratch directory holds a file named "12", which completion would insert.
             Case{"tab is typed, not completed", {}, "1\t+ 1\r", "2\n"},
         }) {
        TerminalSession session(NUMIKO_CALC_PATH, c.args);
        ASSERT_TRUE(session.started());
        // Line by line, each once its prompt is shown, as a person types: the line editor
        // drops what is typed ahead while it sets the terminal up for the next line.
        int prompts = 0;
        for (std::size_t start = 0; start < c.keys.size();) {
            const std::size_t end = c.keys.find('\r', start) + 1;
            ASSERT_TRUE(session.waitForPrompt(++prompts)) << c.what << "\n" << session.shown();
            session.type(c.keys.substr(start, end - start));
            start = end;
        }
        ASSERT_TRUE(session.waitForPrompt(++prompts)) << c.what << "\n" << session.shown();
        EXPECT_EQ(session.endInputAndFinish(), 0) << c.what << "; the terminal showed\n"
                                                  << session.shown();
        EXPECT_EQ(session.answers(), c.answers) << c.what << "; the terminal showed\n"
                                                << session.shown();
    }
}

TEST(NumikoCalcTerminalTest, ErrorsAreShownOnTheTerminalAndTheSessionGoesOn) {
    TerminalSession session(NUMIKO_CALC_PATH, {});
    ASSERT_TRUE(session.waitForPrompt(1));
    session.type("1 / 0\r");
    EXPECT_TRUE(session.waitFor("0으로 나눌 수 없습니다."));
    ASSERT_TRUE(session.waitForPrompt(2));
    session.type("5 - 8\r");
    ASSERT_TRUE(session.waitForPrompt(3));
    EXPECT_EQ(session.endInputAndFinish(), 0);
    EXPECT_EQ(session.answers(), "-3\n");
}

// Korean arrives whole whatever the locale says, and the line editor takes a syllable as one
// character: one Backspace removes it. Were the bytes dropped, the strings would both be empty
// and equal (1); were a single byte removed, the line would be no expression.
TEST(NumikoCalcTerminalTest, TakesKoreanAsCharacters) {
    for (const testing::Environment& locale : {
             testing::Environment{{"LC_ALL", ""}, {"LANG", "C.UTF-8"}},
             testing::Environment{{"LC_ALL", ""}, {"LANG", ""}},
             testing::Environment{{"LC_ALL", "C"}},
         }) {
        TerminalSession session(NUMIKO_CALC_PATH, {}, locale);
        const std::string what = locale.back().first + "=" + locale.back().second;
        ASSERT_TRUE(session.waitForPrompt(1)) << what;
        session.type("\"가나\" == \"가\"\r");
        ASSERT_TRUE(session.waitForPrompt(2)) << what << "\n" << session.shown();
        session.type("\"가나\" == \"가나다" + std::string(kBackspace) + "\"\r");
        ASSERT_TRUE(session.waitForPrompt(3)) << what << "\n" << session.shown();
        EXPECT_EQ(session.endInputAndFinish(), 0) << what;
        EXPECT_EQ(session.answers(), "0\n1\n") << what << "; the terminal showed\n"
                                               << session.shown();
    }
}

// Ctrl+C gives up the line being typed, or stops the evaluation that runs (here a loop that
// never ends by itself), and the session goes on at a new prompt.
TEST(NumikoCalcTerminalTest, CtrlCCancelsTheLineOrTheEvaluation) {
    TerminalSession session(NUMIKO_CALC_PATH, {});
    ASSERT_TRUE(session.waitForPrompt(1));
    session.type("123");
    ASSERT_TRUE(session.waitFor("123"));
    session.type(kCtrlC);
    ASSERT_TRUE(session.waitForPrompt(2)) << session.shown();
    session.type("4 + 5\r");
    ASSERT_TRUE(session.waitForPrompt(3)) << session.shown();
    session.type("0; while (1) { } a = 1\r");
    ASSERT_TRUE(session.waitFor("a = 1\r\n")) << session.shown();  // the line was taken
    // On a busy machine the loop may not have started yet when a Ctrl+C comes: pressed
    // until the loop stops.
    bool stopped = false;
    for (int i = 0; i < 100 && !stopped; ++i) {
        session.type(kCtrlC);
        stopped = session.waitFor("실행이 중지되었습니다.", 1, 300);
    }
    EXPECT_TRUE(stopped) << session.shown();
    ASSERT_TRUE(session.waitForPrompt(4)) << session.shown();
    session.type("2^10\r");
    ASSERT_TRUE(session.waitForPrompt(5)) << session.shown();
    EXPECT_EQ(session.endInputAndFinish(), 0);
    EXPECT_EQ(session.answers(), "9\n1024\n") << session.shown();
}

// The lines of one session come back with Up in the next, from the XDG state folder (or
// ~/.local/state when XDG_STATE_HOME is not set).
TEST(NumikoCalcTerminalTest, HistoryIsKeptAcrossSessions) {
    const auto home = testing::scratchDir();
    const auto state = home / "kept_state";
    struct Case {
        const char* what;
        testing::Environment environment;
        std::filesystem::path file;
    };
    for (const Case& c : {
             Case{"XDG_STATE_HOME",
                  {{"XDG_STATE_HOME", state.string()}},
                  state / "numiko" / "calc_history"},
             Case{"HOME",
                  {{"XDG_STATE_HOME", ""}},
                  home / ".local" / "state" / "numiko" / "calc_history"},
         }) {
        std::filesystem::remove_all(c.file.parent_path());
        {
            TerminalSession first(NUMIKO_CALC_PATH, {}, c.environment);
            ASSERT_TRUE(first.waitForPrompt(1)) << c.what;
            first.type("6 * 7\r");
            ASSERT_TRUE(first.waitForPrompt(2)) << c.what;
            first.type("quit\r");
            EXPECT_EQ(first.finish(), 0) << c.what;
            EXPECT_EQ(first.answers(), "42\n") << c.what;
        }
        EXPECT_TRUE(std::filesystem::exists(c.file)) << c.what;
        TerminalSession second(NUMIKO_CALC_PATH, {}, c.environment);
        ASSERT_TRUE(second.waitForPrompt(1)) << c.what;
        second.type(std::string(kUp) + kUp + "\r");  // "quit", then "6 * 7"
        ASSERT_TRUE(second.waitForPrompt(2)) << c.what << "\n" << second.shown();
        EXPECT_EQ(second.endInputAndFinish(), 0) << c.what;
        EXPECT_EQ(second.answers(), "42\n") << c.what << "; the terminal showed\n"
                                            << second.shown();
    }
}

}  // namespace
}  // namespace numiko
