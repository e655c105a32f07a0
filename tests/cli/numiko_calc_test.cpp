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

// A session answers each line; an error in one line is shown and the next is answered. A
// line that cannot be read at all (too long for memory) ends the session as a failure,
// after the answers before it.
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
        {"ErrorInOneLine", "1 + 1\r\n\n2 * 3\nz\n10 / 4\n", "", 0, "2\n6\n2.5\n",
         "수식입력이 잘못되었거나 에러 입니다.\nz; 선언되지 않은 변수 입니다.\n"},
        // A NUL is a byte of its line (an expression it spoils), never the line's end.
        {"NulInALine", "1 + 1\n3\0 + 4\n2 * 3\n"s, "", 0, "2\n6\n", "*"},
        // One interpreter answers every line, each from nothing: what a line declares is
        // gone at the next.
        {"NothingLeaksBetweenLines",
         "g; return a; } float g = 7; float h() { return 1\ng\nh()\n"
         "g; return a; } float g = 8; float h() { return 1\n",
         "", 0, "7\n8\n",
         "수식입력이 잘못되었거나 에러 입니다.\ng; 선언되지 않은 변수 입니다.\n"
         "수식입력이 잘못되었거나 에러 입니다.\nh; 선언되지 않은 변수 입니다.\n"},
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
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--radix", "7", "1"},
                                                 {"--digits", "-1", "1"},
                                                 {"--digits"},
                                                 {"--what", "1"}}) {
        auto r = runProcess(NUMIKO_CALC_PATH, args);
        EXPECT_EQ(r.status, 64) << args[0];
        EXPECT_NE(r.err.find("numiko-calc"), std::string::npos);
    }
}

}  // namespace
}  // namespace numiko
