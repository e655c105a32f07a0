// numiko-calc at a terminal: a prompt, line editing and the session's history, while standard
// output still receives the answers alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "terminal_session.h"

namespace numiko {
namespace {

using testing::TerminalSession;

constexpr const char* kUp = "\x1b[A";
constexpr const char* kLeft = "\x1b[D";
constexpr const char* kBackspace = "\x7f";
constexpr const char* kEndOfInput = "\x04";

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
        ASSERT_TRUE(session.waitFor("> ")) << c.what << ": no prompt in\n" << session.shown();
        // Ctrl+D waits for the prompt after the last line: typed ahead, the terminal could
        // take it as the end of a line that is not there yet.
        session.type(c.keys);
        const auto lines = static_cast<int>(std::count(c.keys.begin(), c.keys.end(), '\r'));
        ASSERT_TRUE(session.waitFor("\n> ", lines)) << c.what << "\n" << session.shown();
        session.type(kEndOfInput);
        EXPECT_EQ(session.finish(), 0) << c.what;
        EXPECT_EQ(session.answers(), c.answers) << c.what << "; the terminal showed\n"
                                                << session.shown();
    }
}

TEST(NumikoCalcTerminalTest, ErrorsAreShownOnTheTerminalAndTheSessionGoesOn) {
    TerminalSession session(NUMIKO_CALC_PATH, {});
    ASSERT_TRUE(session.waitFor("> "));
    session.type("1 / 0\r");
    EXPECT_TRUE(session.waitFor("0으로 나눌 수 없습니다."));
    session.type("5 - 8\r");
    ASSERT_TRUE(session.waitFor("\n> ", 2));
    session.type(kEndOfInput);
    EXPECT_EQ(session.finish(), 0);
    EXPECT_EQ(session.answers(), "-3\n");
}

}  // namespace
}  // namespace numiko
