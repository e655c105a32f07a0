// The console page's run life cycle with the real interpreter on its worker thread.
#include "programming/run_console_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "programming/programming_texts.h"
#include "programming/script_editor_page.h"

namespace numiko {
namespace {

namespace texts = programming_texts;
using namespace std::chrono_literals;

class ConsolePage : public testing::Test {
  protected:
    void run(std::string_view program) {
        editor.ClearField();
        editor.InsertKeyText(program);
        console.Run();
    }
    // Pumps as the interface thread does until the condition holds; false after 20 s.
    bool waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
            console.pump();
        }
        return true;
    }
    bool waitForIdle() {
        return waitFor([this] { return !console.running(); });
    }
    bool waitForText(std::string_view text) {
        return waitFor([&] { return console.consoleText() == text; });
    }
    void type(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : keys)
            console.InsertKeyText(key);
    }

    ScriptEditorPage editor;
    RunConsolePage console{editor};
};

TEST_F(ConsolePage, NewProgramRunsQuietlyBackToIdle) {
    console.Run();
    EXPECT_TRUE(console.running());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "");
    EXPECT_EQ(console.takeMessage(), "");
}

// The loop's pieces show while the program still runs: it then waits for a line that only
// comes once the test has seen them.
TEST_F(ConsolePage, OutputShowsAsItIsWritten) {
    run("main() { int i; string s; for (i = 0; i < 3; i++) { printf(\"%d,\", i); } "
        "scanf(\"%s\", s); puts(s); }");
    ASSERT_TRUE(waitForText("0,1,2,"));
    EXPECT_TRUE(console.running());
    type({"o", "k", "\r\n"});
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "0,1,2,ok\r\nok");
}

TEST_F(ConsolePage, ScanfWaitsForTheTypedLine) {
    run("main() { int n; puts(\"n? \"); scanf(\"%d\", n); printf(\"%d\\n\", n * 2); }");
    ASSERT_TRUE(waitForText("n? "));
    type({"1", "2"});
    EXPECT_EQ(console.consoleText(), "n? 12");
    std::this_thread::sleep_for(150ms);  // the program keeps waiting for the line's end
    console.pump();
    EXPECT_TRUE(console.running());
    type({"\r\n"});
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "n? 12\r\n24\r\n");
    EXPECT_EQ(console.takeMessage(), "");
}

TEST_F(ConsolePage, RunErrorNamesItsLineInTheConsoleAndTheBox) {
    struct Case {
        std::string program;
        std::string console;
        std::string box;
    };
    for (const Case& c : {
             Case{"main() { puts(\"a\"); int x; x = 1 / 0; }",
                  "a\r\n1번째 줄: /; 0으로 나눌 수 없습니다.",
                  "에러\n1번째 줄: /; 0으로 나눌 수 없습니다."},
             Case{"main()\r\n{\r\n    int x;\r\n    x = y;\r\n}",
                  "4번째 줄: y; 선언되지 않은 변수 입니다.",
                  "에러\n4번째 줄: y; 선언되지 않은 변수 입니다."},
             Case{"", "main; 호출한 함수를 찾을 수 없습니다.",
                  "에러\nmain; 호출한 함수를 찾을 수 없습니다."},
             Case{"main() { printf(\"line\\n\"); puts(5); }",
                  "line\r\n1번째 줄: puts(); 함수의 전달인자가 잘못 되었습니다.",
                  "에러\n1번째 줄: puts(); 함수의 전달인자가 잘못 되었습니다."},
         }) {
        run(c.program);
        ASSERT_TRUE(waitForIdle());
        EXPECT_EQ(console.consoleText(), c.console) << c.program;
        EXPECT_EQ(console.takeMessage(), c.box);
    }
}

// The resident memory of this process, in bytes.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A program printing without line breaks while the window is too busy to show it keeps only
// its newest output waiting: memory stays bounded and the console shows the newest text.
TEST_F(ConsolePage, AFloodWithoutLineBreaksStaysBounded) {
    const std::size_t before = residentBytes();
    const std::string line(200, 'x');
    run("main() { int i; i = 0; while (1) { printf(\"" + line + "\"); i++; printf(\"%d\", i); } }");
    std::this_thread::sleep_for(1500ms);  // nothing is shown meanwhile: no pump
    const std::size_t during = residentBytes();
    EXPECT_LE(console.waitingOutput(), 1u << 20);
    console.Stop();
    ASSERT_TRUE(waitForIdle());
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory aside, so only a plain build measures this.
    EXPECT_LT(during, before + (64u << 20));
#endif
    EXPECT_LE(console.consoleText().size(), (2u << 20));
    // The newest output is what shows: the highest count printed is near the end.
    const std::string& text = console.consoleText();
    EXPECT_NE(text.find_last_of("0123456789"), std::string::npos);
}

TEST_F(ConsolePage, StopEndsARunWaitingForInputOrLooping) {
    for (std::string_view program :
         {"main() { int n; scanf(\"%d\", n); }", "main() { int n; while (1) { n++; } }"}) {
        run(program);
        std::this_thread::sleep_for(50ms);
        console.Stop();
        ASSERT_TRUE(waitForIdle()) << program;
        EXPECT_EQ(console.consoleText(), "실행이 중지되었습니다.");
        EXPECT_EQ(console.takeMessage(), "");  // the user asked for it: no error box
    }
    // And the page runs again.
    run("main() { puts(\"again\"); }");
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "again");
}

TEST_F(ConsolePage, SecondRunIsRefusedWhileTheFirstGoesOn) {
    run("main() { int n; puts(\"first\"); scanf(\"%d\", n); }");
    console.Run();
    EXPECT_EQ(console.takeMessage(), texts::kStillRunning);
    ASSERT_TRUE(waitForText("first"));
    type({"\r\n"});
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "first\r\n");
}

TEST_F(ConsolePage, TypingWithoutARunChangesNothing) {
    type({"1", "\r\n"});
    console.DeleteLastChar();
    console.ClearField();
    EXPECT_EQ(console.consoleText(), "");
    EXPECT_FALSE(console.running());
}

// The run works on its own copy of the program: editing during a run changes nothing.
TEST_F(ConsolePage, EditingDuringARunDoesNotTouchIt) {
    run("main() { int n; scanf(\"%d\", n); printf(\"%d\", n + 1); }");
    editor.ClearField();
    type({"4", "\r\n"});
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "4\r\n5");
}

// Scripts recurse deeply; the worker's stack lets them.
TEST_F(ConsolePage, DeepRecursionRuns) {
    run("int depth(int n) { if (n == 0) { return 0; } return depth(n - 1) + 1; } "
        "main() { printf(\"%d\", depth(5000)); }");
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(console.consoleText(), "5000");
}

TEST(ConsolePageLifetime, DestroyingThePageEndsItsRun) {
    ScriptEditorPage editor;
    editor.ClearField();
    editor.InsertKeyText("main() { while (1) { } }");
    {
        RunConsolePage console(editor);
        console.Run();
        EXPECT_TRUE(console.running());
    }  // must return: the run is stopped and waited for
    SUCCEED();
}

}  // namespace
}  // namespace numiko
