// numiko-run's console: a script's printf and puts reach standard output with LF line ends,
// its scanf and getchar read standard input.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "process_runner.h"

namespace numiko {
namespace {

using testing::runProcess;
using testing::scratchDir;
using testing::writeFile;

std::string script(const std::string& text) {
    auto path = scratchDir() / "console.cm";
    writeFile(path, text);
    return path.string();
}

TEST(NumikoRunConsoleTest, ScriptTalksThroughStandardStreams) {
    struct Case {
        const char* program;
        std::string input;
        std::string out;
    };
    for (const Case& c : {
             Case{"int main() { printf(\"합계=%d\\n\", 3); puts(\"끝\"); return 0; }", "",
                  "합계=3\n끝"},
             Case{"int main() { printf(\"%c%c|\\n\\n\", 13, 'a'); return 0; }", "", "\ra|\n\n"},
             Case{"int main() { int a; int b; scanf(\"%d%d\", a, b);"
                  " printf(\"%d\\n\", a + b); return 0; }",
                  "12\r\n30\n", "42\n"},
             Case{"int main() { int a = 5; scanf(\"%d\", a); printf(\"%d\", a); return 0; }", "",
                  "5"},
             Case{"int main() { string s; scanf(\"%s\", s); printf(\"[%s]\", s); return 0; }",
                  std::string(3000, 'z') + "\n", std::string("[").append(3000, 'z').append("]")},
             // A NUL byte is a byte of its line, never its end.
             Case{"int main() { int a; int b; scanf(\"%d%d\", a, b);"
                  " printf(\"%d %d\", a, b); return 0; }",
                  std::string("12\0x\n30\n", 8), "12 30"},
             Case{"int main() { string s; string t; scanf(\"%s%s\", s, t);"
                  " printf(\"[%s]\", t); return 0; }",
                  std::string("aa\0bb\ncc", 8), "[cc]"},
             Case{"int main() { int c = getchar(); while (c != -1) { printf(\"%d \", c);"
                  " c = getchar(); } return 0; }",
                  "a가\n", "97 234 176 128 10 "},
         }) {
        auto r = runProcess(NUMIKO_RUN_PATH, {script(c.program)}, c.input);
        EXPECT_EQ(r.status, 0) << c.program << r.err;
        EXPECT_EQ(r.out, c.out) << c.program;
    }
}

// What the script wrote before an error stays written; the returned value comes after it.
TEST(NumikoRunConsoleTest, OutputBeforeErrorAndPrintedResult) {
    auto failed =
        runProcess(NUMIKO_RUN_PATH, {script("int main() { printf(\"before\\n\"); return x; }")});
    EXPECT_EQ(failed.status, 12);
    EXPECT_EQ(failed.out, "before\n");
    EXPECT_EQ(failed.err, "x; 선언되지 않은 변수 입니다.\n");

    auto printed =
        runProcess(NUMIKO_RUN_PATH, {"--print", script("int main() { puts(\"x\"); return 3; }")});
    EXPECT_EQ(printed.out, "x3\n");
}

// A run without a console (the calculators' evaluation) reads getchar from standard input.
TEST(NumikoRunConsoleTest, CalculatorGetcharReadsStandardInput) {
    auto r = runProcess(NUMIKO_CALC_PATH, {"getchar() + 1"}, "A");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "66\n");
}

// Reads the child's output until it holds the text; false when the child ends first or the
// failure guard of a minute passes.
bool readUntil(std::FILE* out, std::string& seen, const std::string& text) {
    int fd = fileno(out);
    while (seen.find(text) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 60'000) <= 0) return false;
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The prompt is on standard output while the script still waits for its answer.
TEST(NumikoRunConsoleTest, OutputIsWrittenAsTheScriptRuns) {
    auto fifo = scratchDir() / "typed";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string command = testing::quoted(NUMIKO_RUN_PATH) + " " +
                          testing::quoted(script("int main() { int a; printf(\"a?\\n\");"
                                                 " scanf(\"%d\", a); printf(\"got %d\\n\", a);"
                                                 " return 0; }")) +
                          " <" + testing::quoted(fifo.string());
    std::FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    int typed = open(fifo.c_str(), O_WRONLY);  // waits until the child opens its end
    ASSERT_GE(typed, 0);
    std::string seen;
    EXPECT_TRUE(readUntil(out, seen, "a?\n")) << seen;
    EXPECT_EQ(write(typed, "7\n", 2), 2);
    close(typed);
    EXPECT_TRUE(readUntil(out, seen, "got 7\n")) << seen;
    EXPECT_EQ(pclose(out), 0);
    EXPECT_EQ(seen, "a?\ngot 7\n");
}

}  // namespace
}  // namespace numiko
