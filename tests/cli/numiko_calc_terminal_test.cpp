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

}  // namespace
}  // namespace numiko
