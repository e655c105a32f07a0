#include <gtest/gtest.h>

#include "cli/cli_options.h"

namespace numiko {
namespace {

TEST(CliOptionsTest, ReadsOptionsAndOperands) {
    auto o = parseCliOptions({"--radix", "16", "--decimal", "--function=f", "-1", "--", "--x"},
                             {"decimal", "print"}, {"radix", "function"});
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->radix, 16);
    EXPECT_TRUE(o->decimal);
    EXPECT_FALSE(o->print);
    EXPECT_EQ(o->function, "f");
    EXPECT_EQ(o->operands, (std::vector<std::string>{"-1", "--x"}));
}

TEST(CliOptionsTest, RefusesMalformed) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--radix"},
                                                 {"--radix", "ten"},
                                                 {"--radix", "12"},
                                                 {"--digits", "2"},
                                                 {"--print=1"},
                                                 {"--function="}}) {
        EXPECT_FALSE(parseCliOptions(args, {"print"}, {"radix", "function"}).has_value())
            << args[0];
    }
}

}  // namespace
}  // namespace numiko
