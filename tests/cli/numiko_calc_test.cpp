#include <gtest/gtest.h>

#include "process_runner.h"
#include "tests/interpreter/peak_memory.h"

namespace numiko {
namespace {

using testing::runProcess;

TEST(NumikoCalcTest, AnswersExpressionOnCommandLine) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    for (const Case& c :
         {Case{{"1 + 2"}, "3\n"}, Case{{"7 / 2"}, "3.5\n"},
          Case{{"--digits", "4", "10 / 3"}, "3.3333\n"}, Case{{"--digits=0", "10 / 4"}, "2\n"},
          Case{{"-3", "*", "2"}, "-6\n"}, Case{{"--radix", "16", "0xff + 1"}, "100\n"},
          Case{{"--radix", "2", "101 * 11"}, "1111\n"}, Case{{"1200 + 0"}, "1200\n"}}) {
        auto r = runProcess(NUMIKO_CALC_PATH, c.args);
        EXPECT_EQ(r.status, 0) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "");
    }
}

// Each mode reads its own notation: by default the forms of terminal calculators as well,
// with --script the script language alone.
TEST(NumikoCalcTest, ReadsTheNotationOfItsMode) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;
    };
    const std::string sixteen = "--radix=16";
    for (const Case& c : {
             Case{{"2^10"}, 0, "1024\n"},
             Case{{"2*(3+4)^2"}, 0, "98\n"},
             Case{{"2^3^2"}, 0, "512\n"},
             Case{{"2^-1"}, 0, "0.5\n"},
             Case{{"-2^2"}, 0, "-4\n"},
             Case{{"sqrt(16)^0.5"}, 0, "2\n"},
             Case{{"1e3"}, 0, "1000\n"},
             Case{{"2.5E-4"}, 0, "0.00025\n"},
             Case{{"1e-3 * 1e3"}, 0, "1\n"},
             Case{{"1e99999"}, 15, ""},
             Case{{sixteen, "ff+1"}, 0, "100\n"},
             Case{{sixteen, "F"}, 0, "f\n"},
             Case{{sixteen, "a * 2^a"}, 0, "2800\n"},
             Case{{sixteen, "1e3"}, 0, "1e3\n"},
             Case{{"ans"}, 0, "0\n"},  // nothing answered yet
             Case{{"5 ^ 3"}, 0, "125\n"},
             Case{{"--script", "5 ^ 3"}, 0, "6\n"},
             Case{{"--script", "2^10"}, 0, "8\n"},
             Case{{"--script", "2*(3+4)^2"}, 0, "10\n"},
             Case{{"--script", "1e3"}, 9, ""},
             Case{{"--script", sixteen, "ff+1"}, 12, ""},
             Case{{"--script", sixteen, "0xff+1"}, 0, "100\n"},
             Case{{"--script", "ans"}, 12, ""},
             Case{{"2^"}, 9, ""},  // a "^" without its exponent is the script's to refuse
         }) {
        auto r = runProcess(NUMIKO_CALC_PATH, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
}

// ans is the previous answer, to its last digit whatever --digits shows; a failed line
// leaves it as it was. quit and exit end the session.
TEST(NumikoCalcTest, SessionsKeepTheAnswerAndEndOnQuit) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;
    };
    const std::string third = "0." + std::string(153, '3');
    for (const Case& c : {
             Case{"answer", {}, "7 / 2\nans * 2\nz\nans ^ 2\n", 12, "3.5\n7\n49\n"},
             Case{"every digit", {"--digits", "2"}, "2 / 3\nans * 3\n", 0, "0.66\n1.99\n"},
             Case{"exact", {}, "1 / 3\nans\n", 0, third + "\n" + third + "\n"},
             Case{"radix 16", {"--radix", "16"}, "ff\nans + 1\n-ans\n", 0, "ff\n100\n-100\n"},
             Case{"quit", {}, "1\n  quit \n2\n", 0, "1\n"},
             Case{"exit after a failure", {}, "z\nexit\n2\n", 12, ""},
         }) {
        auto r = runProcess(NUMIKO_CALC_PATH, c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.name << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
}

TEST(NumikoCalcTest, ErrorGoesToStandardErrorWithItsCode) {
    auto r = runProcess(NUMIKO_CALC_PATH, {"1 / 0"});
    EXPECT_EQ(r.status, 20);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "수식입력이 잘못되었거나 에러 입니다.\n/; 0으로 나눌 수 없습니다.\n");
    EXPECT_EQ(runProcess(NUMIKO_CALC_PATH, {"2 +* 3"}).status, 5);
    EXPECT_EQ(runProcess(NUMIKO_CALC_PATH, {"y"}).status, 12);
}

TEST(NumikoCalcTest, ResultsPastTheRangeAreErrorsNeverWrappedValues) {
    struct Case {
        std::string expression;
        int status;
        const char* out;
    };
    for (const Case& c : {
             Case{"pow10(32765)*1000", 15, ""},
             Case{"fact(9000)*fact(9000)", 15, ""},
             Case{"pow(pow10(30000), 1.5)", 15, ""},
             Case{"1" + std::string(40000, '0') + ".5", 15, ""},
             Case{"pow10(400) % 7", 0, "4\n"},
             Case{"sin(pow10(309)) < -0.98", 0, "1\n"},
             Case{"log10(pow10(-400))", 0, "-400\n"},
             Case{"sqrt(pow10(-32500)) * pow10(16250)", 0, "1\n"},
             Case{"-5 * 0", 0, "0\n"},
             Case{"-7 % 3", 0, "-1\n"},
             Case{"-4 >> 1", 0, "-2\n"},
             Case{"1..2", 5, ""},
             Case{"1.2.3", 5, ""},
         }) {
        auto r = runProcess(NUMIKO_CALC_PATH, {c.expression});
        EXPECT_EQ(r.status, c.status) << c.expression << r.err;
        EXPECT_EQ(r.out, c.out) << c.expression;
    }
}

TEST(NumikoCalcTest, SmallStackAndUnwritableOutput) {
    const std::string nested = std::string(3000, '(') + "1" + std::string(3000, ')');
    auto r = runProcess(NUMIKO_CALC_PATH, {nested}, "", {"ulimit -s 256; "});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    r = runProcess(NUMIKO_CALC_PATH, {"1 + 2"}, "", {"", "/dev/full"});
    EXPECT_EQ(r.status, 74);
    EXPECT_EQ(r.err, "출력을 쓸 수 없습니다.\n");
}

// A session answers each line; an error in one line is shown with the line's number and the
// next is answered, and the session fails with the first failed line's code. A line that
// cannot be read at all (too long for memory) ends the session as a failure, after the
// answers before it.
TEST(NumikoCalcTest, AnswersEachLineOfInput) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string input;
        std::string before;  // the shell's command before the program
        int status;
        std::string out;
        std::string err;  // "*": any text
    };
    const Case cases[] = {
        {"ErrorInOneLine", "1 + 1\r\n\n2 * 3\nz\n10 / 4\n", "", 12, "2\n6\n2.5\n",
         "수식입력이 잘못되었거나 에러 입니다.\n4번째 줄: z; 선언되지 않은 변수 입니다.\n"},
        // A NUL is a byte of its line (an expression it spoils), never the line's end.
        {"NulInALine", "1 + 1\n3\0 + 4\n2 * 3\n"s, "", 10, "2\n6\n", "*"},
        // One interpreter answers every line, each from nothing: what a line declares is
        // gone at the next.
        {"NothingLeaksBetweenLines",
         "g; return a; } float g = 7; float h() { return 1\ng\nh()\n"
         "g; return a; } float g = 8; float h() { return 1\n",
         "", 12, "7\n8\n",
         "수식입력이 잘못되었거나 에러 입니다.\n2번째 줄: g; 선언되지 않은 변수 입니다.\n"
         "수식입력이 잘못되었거나 에러 입니다.\n3번째 줄: h; 선언되지 않은 변수 입니다.\n"},
        {"LineTooLongForMemory", "1 + 2\n" + std::string(80 << 20, '1') + "\n3 * 4\n",
         "ulimit -v 120000; ", 17, "3\n", "표준 입력을 읽을 수 없습니다.\n메모리가 부족합니다.\n"},
    };
    for (const Case& c : cases) {
        if (!c.before.empty() && testing::kUnderAddressSanitizer) continue;
        auto r = runProcess(NUMIKO_CALC_PATH, {}, c.input, {c.before});
        EXPECT_EQ(r.status, c.status) << c.name << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        if (c.err != "*") {
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
}

TEST(NumikoCalcTest, RefusesBadOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;  // the first line of standard error
    };
    for (const Case& c : {
             Case{{"--radix", "7", "1"}, "numiko-calc: 옵션의 값이 잘못되었습니다: --radix 7\n"},
             Case{{"--digits", "-1", "1"},
                  "numiko-calc: 옵션의 값이 잘못되었습니다: --digits -1\n"},
             Case{{"--digits"}, "numiko-calc: 옵션에 값이 없습니다: --digits\n"},
             Case{{"1", "--what"}, "numiko-calc: 알 수 없는 옵션입니다: --what\n"},
             Case{{"--script=1", "1"}, "numiko-calc: 값을 받지 않는 옵션입니다: --script\n"},
         }) {
        auto r = runProcess(NUMIKO_CALC_PATH, c.args);
        EXPECT_EQ(r.status, 64) << c.args[0];
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.problem);
        EXPECT_NE(r.err.find("numiko-calc --help"), std::string::npos);
    }
}

}  // namespace
}  // namespace numiko
