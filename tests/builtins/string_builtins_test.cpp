// The string and character built-ins as a script calls them: results, what lands in the
// destination variable, and the argument errors.
#include <gtest/gtest.h>

#include <string>

#include "tests/interpreter/run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

struct Case {
    const char* body;  // statements of a string or int main, ending in a return
    const char* outcome;
};

void expectOutcomes(const char* returnType, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string program = std::string(returnType) + " main() { " + c.body + " }";
        EXPECT_EQ(outcome(program), c.outcome) << c.body;
    }
}

TEST(StringBuiltinTest, Comparisons) {
    expectOutcomes("int",
                   {
                       {"return strcmp(\"abc\", \"abd\") < 0;", "float 1."},
                       {"return strcmp(\"abc\", \"abc\");", "int 0"},
                       {"return strcmp(\"ab\", \"abc\") < 0;", "float 1."},
                       {"return strcmp(\"가\", \"a\") > 0;", "float 1."},  // bytes compare unsigned
                       {"return strncmp(\"abcX\", \"abcY\", 3);", "int 0"},
                       {"return strncmp(\"abcX\", \"abcY\", 4) < 0;", "float 1."},
                       {"return strncmp(\"abcX\", \"abcY\", -1) < 0;", "float 1."},
                       {"string e; return strncmp(e, \"\", 5);", "int 0"},
                       {"int n = 4; return strncmp(\"abcX\", \"abcY\", n - 1);", "int 0"},
                   });
}

TEST(StringBuiltinTest, CopiesIntoTheDestination) {
    expectOutcomes(
        "string",
        {
            {"string d; string r = strcpy(d, \"xyz\"); return d + \"|\" + r;", "string xyz|xyz"},
            {"char c; string r = strcpy(c, \"k2\"); return \"\" + c + \"|\" + r;", "string k|k2"},
            {"string d; string r = strncpy(d, \"hello\", 2); return d + \"|\" + r;",
             "string he|he"},
            {"string d = \"x\"; strncpy(d, \"hello\", 50); return d;", "string hello"},
            {"string d = \"x\"; strncpy(d, \"hello\", 0); return d + \"|\";", "string |"},
            {"string d = \"x\"; strncpy(d, \"hello\", -3); return d;", "string hello"},
            {"string d = \"ab\"; string r = strncat(d, \"cde\", 2); return d + \"|\" + r;",
             "string abcd|abcd"},
            {"string d; strncat(d, \"cde\", -1); return d;", "string cde"},
            {"string d = \"ab\"; int n = 2; strncat(d, \"cde\", n + 1); return d;", "string abcde"},
        });
}

TEST(StringBuiltinTest, WrongArgumentsAreReported) {
    expectOutcomes(
        "int",
        {
            {"string e; return strcmp(e, \"a\");", "error 15 strcmp()"},
            {"return strcmp(\"a\", 1);", "error 15 strcmp()"},
            {"return strncmp(\"a\", \"b\", \"c\");", "error 15 strncmp()"},
            {"string d; strcpy(\"d\", \"a\"); return 0;", "error 15 strcpy()"},
            {"string d; string e; strcpy(d, e); return 0;", "error 15 strcpy()"},
            {"string d[2]; strcpy(d[0], \"a\"); return 0;", "error 8 ["},
            {"strcpy(nothere, \"a\"); return 0;", "error 12 nothere"},
            {"string d; strncpy(d, \"a\", \"1\"); return 0;", "error 15 strncpy()"},
            {"int d; strncat(d, \"a\", 1); return 0;", "error 15 strncat()"},
            {"string d; strncat((d), \"a\", 1); return 0;", "error 15 strncat()"},
            // Doubling past the longest text, as + refuses it.
            {"string d = \"x\"; while (1) { strncat(d, d, -1); } return 0;", "error 17 strncat"},
            {"return strcmp \"a\", \"b\");", "error 6 a"},
            {"return strcmp(\"a\" \"b\");", "error 8 b"},
            {"return strcmp(\"a\", \"b\";", "error 7 ;"},
        });
}

// Class tests answer the class bits they found, so "true" is not always 1.
TEST(CharacterBuiltinTest, CaseMappingAndClasses) {
    expectOutcomes("int",
                   {
                       {"return toupper('a');", "int 65"},
                       {"return toupper('A');", "int 65"},
                       {"return tolower('Q');", "int 113"},
                       {"return tolower('5');", "int 53"},
                       {"return isalpha('a');", "int 258"},
                       {"return isalpha('Z');", "int 257"},
                       {"return isalpha('5');", "int 0"},
                       {"return isalnum('Z');", "int 257"},
                       {"return isalnum('7');", "int 4"},
                       {"return isdigit('7');", "int 4"},
                       {"return isdigit(55);", "int 4"},
                       {"return isdigit(0.5);", "int 0"},
                       {"return iscntrl(10);", "int 32"},
                       {"return iscntrl(' ');", "int 0"},
                       {"return isascii(127);", "int 1"},
                       {"return isascii(128);", "int 0"},
                       {"return isascii(234) + isalpha(234);", "float 0."},  // a Korean lead byte
                       {"return isalpha(-22);", "int 0"},
                       {"return isascii(-22);", "int 0"},
                       {"return isdigit(\"7\");", "error 15 isdigit()"},
                       {"return toupper(\"a\");", "error 15 toupper()"},
                   });
}

}  // namespace
}  // namespace numiko
