// The argument reader every built-in shares: an argument left out is a bad argument of the
// built-in (code 15), whichever family it belongs to, and never a syntax error of the
// expression around it.
#include <gtest/gtest.h>

#include <string>

#include "../interpreter/run_helpers.h"

namespace numiko {
namespace {

TEST(ArgumentProtocolTest, LeftOutArgumentIsBadArgumentInEveryFamily) {
    struct Case {
        const char* call;
        const char* detail;
    };
    for (const Case& c : {
             Case{"pow(, 2)", "pow()"},
             Case{"sin()", "sin()"},
             Case{"strcmp(, \"a\")", "strcmp()"},
             Case{"strncpy(s, \"a\", )", "strncpy()"},
             Case{"tolower()", "tolower()"},
             Case{"puts()", "puts()"},
             Case{"scanf()", "scanf()"},
             Case{"printf()", "printf()"},
             Case{"printf(\"%d\", )", "printf()"},
             Case{"matrix_add(, 1, m[], m[])", "matrix_add()"},
             Case{"debug(, 1)", "debug"},
         }) {
        std::string program =
            std::string("int main() { string s; float m[1]; ") + c.call + "; return 0; }";
        EXPECT_EQ(testing::outcome(program), std::string("error 15 ") + c.detail) << c.call;
    }
}

}  // namespace
}  // namespace numiko
