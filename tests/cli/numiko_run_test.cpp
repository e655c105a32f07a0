#include <gtest/gtest.h>

#include "process_runner.h"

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

TEST(NumikoRunTest, UnwritableOutputIsAFailure) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{script("w.cm", "int main() { printf(\"hi\\n\"); return 0; }")},
          {"--print", script("p.cm", "int main() { return 3; }")}}) {
        auto r = runProcess(NUMIKO_RUN_PATH, args, "", {"", "/dev/full"});
        EXPECT_EQ(r.status, 74) << args.back();
        EXPECT_EQ(r.err, "출력을 쓸 수 없습니다.\n");
    }
}

TEST(NumikoRunTest, MissingFileIsCode16) {
    auto r = runProcess(NUMIKO_RUN_PATH, {"no_such_file.cm"});
    EXPECT_EQ(r.status, 16);
    EXPECT_EQ(r.err, "no_such_file.cm; 파일이 존재 하지 않습니다.\n");
}

TEST(NumikoRunTest, UsageErrors) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"a.cm", "b.cm"},
                                                 {"--radix", "3", "a.cm"},
                                                 {"--x", "a.cm"}}) {
        auto r = runProcess(NUMIKO_RUN_PATH, args);
        EXPECT_EQ(r.status, 64);
        EXPECT_NE(r.err.find("numiko-run"), std::string::npos);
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
