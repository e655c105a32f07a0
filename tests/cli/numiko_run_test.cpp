#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

#include "process_runner.h"
#include "tests/interpreter/peak_memory.h"

namespace numiko {
namespace {

using testing::runProcess;
using testing::scratchDir;
using testing::writeFile;

std::string script(const std::string& name, const std::string& text) {
    auto path = scratchDir() / name;
    writeFile(path, text);
    return path.string();
}

TEST(NumikoRunTest, PrintsReturnedValue) {
    struct Case {
        std::vector<std::string> options;
        const char* program;
        const char* out;
    };
    for (const Case& c : {
             Case{{"--print"},
                  "int main() { int i; int s; for (i = 1; i <= 4; i++) { s += i; } "
                  "return s; }",
                  "10\n"},
             Case{{}, "int main() { return 3; }", ""},
             Case{{"--print", "--function", "half"}, "float half() { return 1.0 / 2; }", "0.5\n"},
             Case{{"--print", "--decimal"}, "int main() { return 7 / 2; }", "3.5\n"},
             Case{{"--print", "--radix", "16"},
                  "float main() { float x = 0xff; return x; }",
                  "ff.\n"},
             Case{{"--print"}, "string main() { return \"\xb0\xa1\"; }", "\xea\xb0\x80\n"},
         }) {
        auto args = c.options;
        args.push_back(script("s.cm", c.program));
        auto r = runProcess(NUMIKO_RUN_PATH, args);
        EXPECT_EQ(r.status, 0) << c.program << r.err;
        EXPECT_EQ(r.out, c.out) << c.program;
        EXPECT_EQ(r.err, "");
    }
}

TEST(NumikoRunTest, RunErrorsExitWithTheirCode) {
    struct Case {
        const char* program;
        int status;
        const char* err;
    };
    for (const Case& c :
         {Case{"int main() { return x; }", 12, "x; 선언되지 않은 변수 입니다.\n"},
          Case{"int f() { return 1; }", 14, "main; 호출한 함수를 찾을 수 없습니다.\n"},
          Case{"int main() { return 1 % 0; }", 20, "%; 0으로 나눌 수 없습니다.\n"},
          Case{"int f(int n) { return f(n); } int main() { return f(1); }", 17,
               "f; 메모리가 부족합니다.\n"}}) {
        auto r = runProcess(NUMIKO_RUN_PATH, {script("e.cm", c.program)});
        EXPECT_EQ(r.status, c.status) << c.program;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(NumikoRunTest, SmallStackEndsDeepRunsWithTheirCode) {
    const std::string nested = std::string(3000, '(') + "1" + std::string(3000, ')');
    struct Case {
        std::string program;
        int status;
    };
    for (const Case& c : {
             Case{"int f(int n) { return f(n + 1); } int main() { return f(1); }", 17},
             Case{"int main() { return " + nested + "; }", 0},
         }) {
        auto r =
            runProcess(NUMIKO_RUN_PATH, {script("deep.cm", c.program)}, "", {"ulimit -s 256; "});
        EXPECT_EQ(r.status, c.status) << c.program.substr(0, 40) << r.err;
    }
}

// The first write that fails ends the run, also one that would never end by itself (the
// guard's 124 says it did not end).
TEST(NumikoRunTest, UnwritableOutputIsAFailure) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{script("w.cm", "int main() { printf(\"hi\\n\"); return 0; }")},
          {"--print", script("p.cm", "int main() { return 3; }")},
          {script("endless.cm", "int main() { while (1) { printf(\"line\\n\"); } }")}}) {
        auto r = runProcess(NUMIKO_RUN_PATH, args, "", {"timeout 60 ", "/dev/full"});
        EXPECT_EQ(r.status, 74) << args.back();
        EXPECT_EQ(r.err, "출력을 쓸 수 없습니다.\n");
    }
}

// Runs numiko-run with standard output a pipe whose reader has gone and SIGPIPE ignored, so
// that every write fails (EPIPE); the exit status, or -1 when it did not end in a minute.
int runIntoClosedPipe(const std::string& scriptPath) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_IGN);  // kept across exec
        dup2(ends[1], STDOUT_FILENO);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDERR_FILENO);
        execl(NUMIKO_RUN_PATH, NUMIKO_RUN_PATH, scriptPath.c_str(), nullptr);
        _exit(127);
    }
    close(ends[1]);
    for (int waited = 0; waited < 6000; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(10'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

TEST(NumikoRunTest, ClosedPipeEndsAnEndlessRun) {
    EXPECT_EQ(runIntoClosedPipe(
                  script("endless.cm", "int main() { while (1) { printf(\"line\\n\"); } }")),
              74);
}

// A script file no run could take is refused before anything runs: one larger than a run's
// memory (never read: under a memory limit reading it alone would fail), and one with a NUL
// byte, where its text would end and what follows would go unread.
TEST(NumikoRunTest, FilesThatCannotRunAreRefused) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;         // the file's bytes, if no size is given
        std::uintmax_t size = 0;  // a file of this size (and no bytes written)
        std::string before;       // the shell's command before the program
        int status;
        std::string errAfterPath;
    };
    const Case cases[] = {
        {"LargerThanAnyRun", "", std::uintmax_t{300} << 20, "ulimit -v 500000; ", 17,
         "; 메모리가 부족합니다.\n"},
        {"NulInABody", "int main() {\n  printf(\"a\");\n\0  printf(\"b\");\n}\n"s, 0, "", 5,
         ":3: NUL 문자(0 바이트)가 있어 프로그램으로 읽을 수 없습니다.\n"},
        {"NulAfterMain", "int main() { printf(\"a\"); return 0; }\n\0 int g"s, 0, "", 5,
         ":2: NUL 문자(0 바이트)가 있어 프로그램으로 읽을 수 없습니다.\n"},
    };
    for (const Case& c : cases) {
        if (!c.before.empty() && testing::kUnderAddressSanitizer) continue;
        const auto path = scratchDir() / "refused.cm";
        writeFile(path, c.text);
        if (c.size > 0) std::filesystem::resize_file(path, c.size);
        auto r = runProcess(NUMIKO_RUN_PATH, {path.string()}, "", {c.before});
        std::filesystem::remove(path);
        EXPECT_EQ(r.status, c.status) << c.name << r.err;
        EXPECT_EQ(r.err, path.string() + c.errAfterPath) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

// "-" runs the program standard input holds, read to its end, as a file's text is read
// (UTF-8, else CP949): the script's own reads then find the input over.
TEST(NumikoRunTest, DashReadsTheProgramFromStandardInput) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string program;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {"Printed",
         {"--print", "-"},
         "int main() { printf(\"hi\\n\"); return 6 * 7; }",
         0,
         "hi\n42.\n",
         ""},
        {"InputIsOver",
         {"--print", "-"},
         "int main() { int a = 5; scanf(\"%d\", a); return a * 100 + getchar(); }",
         0,
         "499.\n",
         ""},
        {"Cp949",
         {"--print", "-"},
         "string main() { return \"\xb0\xa1\"; }",
         0,
         "\xea\xb0\x80\n",
         ""},
        {"RunError",
         {"-"},
         "int main() { printf(\"x\"); return y; }",
         12,
         "x",
         "y; 선언되지 않은 변수 입니다.\n"},
        {"Nul",
         {"-"},
         "int main() {\n\0}"s,
         5,
         "",
         "-:2: NUL 문자(0 바이트)가 있어 프로그램으로 읽을 수 없습니다.\n"},
        {"Empty", {"-"}, "", 14, "", "main; 호출한 함수를 찾을 수 없습니다.\n"},
    };
    for (const Case& c : cases) {
        auto r = runProcess(NUMIKO_RUN_PATH, c.args, c.program);
        EXPECT_EQ(r.status, c.status) << c.name << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

// Standard input is read only when the script reads: a script that reads nothing leaves it
// to the command after it, as a shell loop reading names from it needs; one that reads
// still finds every byte.
TEST(NumikoRunTest, StandardInputIsLeftToTheNextCommandUnlessTheScriptReads) {
    const std::string silent = script("silent.cm", "int main() { printf(\"run\\n\"); return 0; }");
    const std::string reader = script("reader.cm", "int main() { return getchar(); }");
    const std::string input = "first.cm\nsecond.cm\n";
    const std::string thenCat = "\"$0\" --print \"$1\"; cat";
    auto r = runProcess("/bin/sh", {"-c", thenCat, NUMIKO_RUN_PATH, silent}, input);
    EXPECT_EQ(r.out, "run\n0\n" + input) << r.err;
    r = runProcess("/bin/sh", {"-c", thenCat, NUMIKO_RUN_PATH, reader}, input);
    EXPECT_EQ(r.out, "102\n") << r.err;
}

TEST(NumikoRunTest, MissingFileIsCode16) {
    auto r = runProcess(NUMIKO_RUN_PATH, {"no_such_file.cm"});
    EXPECT_EQ(r.status, 16);
    EXPECT_EQ(r.err, "no_such_file.cm; 파일이 존재 하지 않습니다.\n");
}

TEST(NumikoRunTest, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;  // the first line of standard error
    };
    for (const Case& c : {
             Case{{}, "numiko-run: 실행할 파일을 하나 지정하십시오.\n"},
             Case{{"a.cm", "-"}, "numiko-run: 실행할 파일을 하나 지정하십시오.\n"},
             Case{{"--radix", "3", "a.cm"}, "numiko-run: 옵션의 값이 잘못되었습니다: --radix 3\n"},
             Case{{"--x", "a.cm"}, "numiko-run: 알 수 없는 옵션입니다: --x\n"},
         }) {
        auto r = runProcess(NUMIKO_RUN_PATH, c.args);
        EXPECT_EQ(r.status, 64);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.problem);
    }
}

TEST(NumikoRunTest, DebugWritesLogInWorkingDirectory) {
    std::filesystem::remove(scratchDir() / "interpreter.log");
    auto r = runProcess(NUMIKO_RUN_PATH,
                        {script("d.cm", "int main() { debug(\"step\", 3); return 0; }")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(testing::slurp(scratchDir() / "interpreter.log"), "step : 3\n");
}

}  // namespace
}  // namespace numiko
