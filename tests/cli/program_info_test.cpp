// --help, --version and a command line that is not understood, on both programs.
#include <gtest/gtest.h>

#include "process_runner.h"

namespace numiko {
namespace {

using testing::runProcess;

// Each case runs one program with "1 + 1\n" waiting on standard input, and it must exit with
// status 0, leave standard error empty and print every listed piece. Help is shown whatever else
// the command line holds: an expression and a radix before it, --version before it, or the two
// files that alone are refused in the next test.
TEST(ProgramInfoTest, HelpAndVersionGoToStandardOutput) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
        std::vector<std::string> shown;  // each must be in standard output
    };
    // Besides its usage line and options, the calculator's help must mention 74, the status
    // UnwritableHelpIsAFailure expects when this text cannot be written.
    const std::vector<std::string> calcHelp = {"사용법: numiko-calc [--script] [--radix N]",
                                               "--script",
                                               "--radix N",
                                               "--digits N",
                                               "--help",
                                               "--version",
                                               "74"};
    // The help of numiko-run must mention 64, the status
    // BadCommandLineShowsUsageAndWhereToReadMore expects for a command line that is not
    // understood.
    const std::vector<std::string> runHelp = {
        "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE",
        "--function NAME",
        "--decimal",
        "--print",
        "--version",
        "64"};
    for (const Case& c : {
             Case{NUMIKO_CALC_PATH, {"--help"}, calcHelp},
             Case{NUMIKO_CALC_PATH, {"-h"}, calcHelp},
             Case{NUMIKO_RUN_PATH, {"-h", "a.cm"}, runHelp},
             Case{NUMIKO_CALC_PATH, {"--radix", "16", "1 + 1", "--help"}, calcHelp},
             Case{NUMIKO_CALC_PATH, {"--version", "--help"}, calcHelp},
             Case{NUMIKO_RUN_PATH, {"--help"}, runHelp},
             Case{NUMIKO_RUN_PATH, {"--help", "a.cm", "b.cm"}, runHelp},
             Case{NUMIKO_CALC_PATH, {"--version"}, {"numiko-calc 1.0\n"}},
             Case{NUMIKO_RUN_PATH, {"--version"}, {"numiko-run 1.0\n"}},
         }) {
        // Input that would be answered if the program went on to read it.
        auto r = runProcess(c.program, c.args, "1 + 1\n");
        EXPECT_EQ(r.status, 0) << c.program << ' ' << c.args[0];
        EXPECT_EQ(r.err, "");
        for (const std::string& part : c.shown) {
            EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
        }
        // Only a lone --version is compared whole, so its output must be exactly the one version
        // line; when --help is also given, the help's pieces are what count.
        if (c.args == std::vector<std::string>{"--version"}) {
            EXPECT_EQ(r.out, c.shown[0]);
        }
    }
}

// Each mistake exits with status 64, prints nothing on standard output and writes exactly three
// lines to standard error: the reason, the usage line and where to read more. A bad --radix value
// is reported even though --version comes before it.
TEST(ProgramInfoTest, BadCommandLineShowsUsageAndWhereToReadMore) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
        const char* err;
    };
    for (const Case& c : {
             Case{NUMIKO_CALC_PATH,
                  {"--help=yes"},
                  "numiko-calc: 값을 받지 않는 옵션입니다: --help\n"
                  "사용법: numiko-calc [--script] [--radix N] [--digits N] [EXPR...]\n"
                  "자세한 내용은 'numiko-calc --help'를 보십시오.\n"},
             Case{NUMIKO_RUN_PATH,
                  {"--version", "--radix", "5"},
                  "numiko-run: 옵션의 값이 잘못되었습니다: --radix 5\n"
                  "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE\n"
                  "자세한 내용은 'numiko-run --help'를 보십시오.\n"},
             Case{NUMIKO_RUN_PATH,
                  {"a.cm", "b.cm"},
                  "numiko-run: 실행할 파일을 하나 지정하십시오.\n"
                  "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE\n"
                  "자세한 내용은 'numiko-run --help'를 보십시오.\n"},
         }) {
        auto r = runProcess(c.program, c.args);
        EXPECT_EQ(r.status, 64) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(ProgramInfoTest, UnwritableHelpIsAFailure) {
    for (const char* program : {NUMIKO_CALC_PATH, NUMIKO_RUN_PATH}) {
        for (const char* option : {"--help", "--version"}) {
            // The empty command before the program and /dev/full as standard output make every
            // write of the help or version fail, and both programs must then exit with 74 and say
            // so on standard error.
            auto r = runProcess(program, {option}, "", {"", "/dev/full"});
            EXPECT_EQ(r.status, 74) << program << ' ' << option;
            EXPECT_EQ(r.err, "출력을 쓸 수 없습니다.\n");
        }
    }
}

}  // namespace
}  // namespace numiko
