/*
 * Tests parseCliOptions, which splits arguments into options and operands: its second list names
 * options taking no value, its third those taking one, and an optional string pointer receives the
 * reason for a refusal, in Korean.
 */
#include <gtest/gtest.h>

#include "cli/cli_options.h"

namespace numiko {
namespace {

TEST(CliOptionsTest, ReadsOptionsAndOperands) {
    // Words after "--" are operands even when they start with dashes, and "-1" is an operand too.
    auto o = parseCliOptions({"--radix", "16", "--decimal", "--function=f", "-1", "--", "--x"},
                             {"decimal", "print"}, {"radix", "function"});
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->radix, 16);
    EXPECT_TRUE(o->decimal);
    // "print" is a known flag that was not given, so it stays false.
    EXPECT_FALSE(o->print);
    EXPECT_EQ(o->function, "f");
    EXPECT_EQ(o->operands, (std::vector<std::string>{"-1", "--x"}));
}

TEST(CliOptionsTest, DashHIsHelpAndOtherDashesAreOperands) {
    auto o = parseCliOptions({"-h", "-3", "-x"}, {}, {});
    ASSERT_TRUE(o.has_value());
    EXPECT_TRUE(o->help);
    EXPECT_EQ(o->operands, (std::vector<std::string>{"-3", "-x"}));
}

// A malformed command line is refused, and what is wrong names the option as it was given.
TEST(CliOptionsTest, RefusesMalformedAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    for (const Case& c : {
             Case{{"--radix"}, "옵션에 값이 없습니다: --radix"},
             Case{{"--radix", "ten"}, "옵션의 값이 잘못되었습니다: --radix ten"},
             Case{{"--radix=12"}, "옵션의 값이 잘못되었습니다: --radix 12"},
             Case{{"--digits", "2"}, "알 수 없는 옵션입니다: --digits"},
             Case{{"1", "--what=3"}, "알 수 없는 옵션입니다: --what"},
             Case{{"--print=1"}, "값을 받지 않는 옵션입니다: --print"},
             Case{{"--help=yes"}, "값을 받지 않는 옵션입니다: --help"},
             Case{{"--function="}, "옵션의 값이 잘못되었습니다: --function "},
         }) {
        std::string problem;
        // For a refusal the message names the option as given, so "--radix=12" is reported as
        // "--radix 12", and an empty "--function=" value is refused.
        EXPECT_FALSE(
            parseCliOptions(c.args, {"print"}, {"radix", "function"}, &problem).has_value())
            << c.args[0];
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
}  // namespace numiko
