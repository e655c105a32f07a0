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

// strncat extends its destination's text in place and strcpy shares the source's text: no
// other value holding the same text may see the change, and a result stays what it was when
// its call returned.
TEST(StringBuiltinTest, ExtendingATextLeavesItsCopiesAlone) {
    expectOutcomes(
        "string",
        {
            {R"(string s = "ab"; string t = s; strncat(s, "x", -1); return t + s;)",
             "string ababx"},
            {R"(string t = "ab"; string s; strncat(s = t, "x", -1); return t + s;)",
             "string ababx"},
            {R"(string a = "ab"; string b; strcpy(b, a); strncat(b, "c", -1);
                 return a + b;)",
             "string ababc"},
            {R"(string a = "ab"; string b; strncpy(b, a, 9); strncat(b, "c", -1);
                 return a + b;)",
             "string ababc"},
            {R"(string a = "abc"; string b; strncpy(b, a, 2); strncat(b, "z", -1);
                 return a + b;)",
             "string abcabz"},
            {R"(string s = "ab"; strncat(s, s, -1); strncat(s, s, 3); return s;)",
             "string abababa"},
            {R"(string s = "ab"; string r = strncat(s, "c", -1); strncat(s, "d", -1);
                 return r + "|" + s;)",
             "string abc|abcd"},
            {R"(string s = "ab"; strncat(s + "c", "d", -1); return s;)", "string abcd"},
            {R"(string a[2]; a[0] = "x"; strncat(a[0], "y", -1); return a[0];)", "error 12 a"},
        });
}

// Whole programs with a global g = "ab". An argument read after the destination that gives
// the variable another text leaves the text read first to be extended; a local of the same
// name is the destination rather than the global.
TEST(StringBuiltinTest, ExtendsTheTextReadFirst) {
    for (const Case& c : std::initializer_list<Case>{
             {R"(string f() { g = "zz"; return "c"; }
                 string main() { strncat(g, f(), -1); return g; })",
              "string abc"},
             {R"(string f() { g = g + "q"; return "c"; }
                 string main() { strncat(g, f(), -1); return g; })",
              "string abc"},
             {R"(string f() { g += "q"; return "c"; }
                 string main() { strncat(g, f(), -1); return g; })",
              "string abc"},
             {R"(int n() { g = g + "q"; return -1; }
                 string main() { strncat(g, "c", n()); return g; })",
              "string abc"},
             {R"(string f() { string g = "L"; strncat(g, "c", -1); return g; }
                 string main() { return f() + "|" + g; })",
              "string Lc|ab"},
         }) {
        EXPECT_EQ(outcome(std::string(R"(string g = "ab"; )") + c.body), c.outcome) << c.body;
    }
}

// A call run again reads a variable argument where it stands and, standing as a statement,
// gives no value: the texts and the values used must stay what a single run gives.
TEST(StringBuiltinTest, CallsRunAgainGiveWhatOneRunGives) {
    expectOutcomes(
        "string",
        {
            {R"(string s = "ab"; int i; for (i = 0; i < 3; i++) { strncat(s, s, -1); }
                 return s;)",
             "string abababababababab"},
            {R"(string s = "ab"; string t = s; int i;
                 for (i = 0; i < 3; i++) { strncat(s, t, 1); } return t + "|" + s;)",
             "string ab|abaaa"},
            {R"(string s = "ab"; string r; int i;
                 for (i = 0; i < 2; i++) { r = strncat(s, "c", -1); strncat(s, "d", -1); }
                 return r + "|" + s;)",
             "string abcdc|abcdcd"},
            {R"(string a = "xyz"; string d; string r; int i;
                 for (i = 0; i < 2; i++) { strncpy(d, a, 9); r = strncpy(d, a, i + 1);
                 strncat(d, "!", -1); } return a + "|" + r + "|" + d;)",
             "string xyz|xy|xy!"},
            {R"(string a[2]; string d; int i; a[1] = "pq";
                 for (i = 0; i < 2; i++) { strncat(d, a[1], -1); a[1] = d; }
                 return a[1] + "|" + d;)",
             "string pqpq|pqpq"},
            {R"(char c; string r; int i; for (i = 0; i < 2; i++) { r = strcpy(c, "k2"); }
                 return "" + c + "|" + r;)",
             "string k|k2"},
        });
}

// Whole programs with a global g = "ab", run twice: a count that changes the destination
// keeps it read as a copy.
TEST(StringBuiltinTest, ExtendsTheTextReadFirstEveryRun) {
    EXPECT_EQ(outcome(R"(string g = "ab"; int n() { g = "zz"; return -1; }
                         string main() { int i; for (i = 0; i < 2; i++) { strncat(g, "c", n()); }
                         return g; })"),
              "string abcc");
    EXPECT_EQ(outcome(R"(string g = "ab"; string f() { g = "zz"; return "c"; }
                         string main() { int i; for (i = 0; i < 2; i++) { strncat(g, f(), -1); }
                         return g; })"),
              "string abcc");
}

// A text grown in place by 4 MB at a time (p doubled 22 times) up to the longest text there
// is, 64 MB; one byte more is refused.
TEST(StringBuiltinTest, ExtendingStopsAtTheLongestText) {
    const std::string fill = R"(int main() { string p = "x"; string d; int i;
        for (i = 0; i < 22; i++) { p = p + p; }
        for (i = 0; i < 16; i++) { strncat(d, p, -1); } )";
    EXPECT_EQ(outcome(fill + R"(strncat(d, "y", 0); return 1; })"), "int 1");
    EXPECT_EQ(outcome(fill + R"(strncat(d, "y", 1); return 1; })"), "error 17 strncat");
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
