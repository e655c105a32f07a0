// Strings built piece by piece: appending to a string variable, with "s = s + x" or
// "s += x", extends its own text, while every other value that copied the text keeps
// the text it had.
#include <gtest/gtest.h>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::outcome;

// One case of the parameterized suite: a label used as the test's name, a whole program handed to
// the interpreter, and the exact text that outcome must return for it, the result type followed by
// the value, or an error line for the runaway doubling cases.
struct BuildCase {
    const char* name;
    const char* program;
    const char* expected;
};

// gtest prints a parameter through a PrintTo it finds in the parameter's own namespace; printing
// only the label keeps failure reports short, since the program itself is streamed by the test
// body.
void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

class StringBuildingTest : public ::testing::TestWithParam<BuildCase> {};

// Each case runs its program once and compares the full outcome text; the program source is
// streamed on failure so the failing input shows beside the two texts.
TEST_P(StringBuildingTest, GivesWhatConcatenationGives) {
    EXPECT_EQ(outcome(GetParam().program), GetParam().expected) << GetParam().program;
}

// The last argument names every instantiated test after its case's label, so labels must stay
// unique and made of letters, digits and underscores. In CopyKeepsItsText, t copies "a" before s
// grows to "abc", giving "a|abc"; in CallOnTheRightReadsOldText, s is read as "a" before f sets it
// to "zz", so s ends as "ab".
INSTANTIATE_TEST_SUITE_P(
    Appends, StringBuildingTest,
    ::testing::Values(
        BuildCase{"LoopOfLiterals",
                  "string main() { string s; int i; for (i = 0; i < 5; i++) { s = s + \"ab\"; } "
                  "return s; }",
                  "string ababababab"},
        BuildCase{"CompoundOfNumbers",
                  "string main() { string s = \"n\"; int i; for (i = 0; i < 3; i++) { s += i; } "
                  "s += 2.5; return s; }",
                  "string n0122.5"},
        BuildCase{"CharVariable",
                  "string main() { string s; char c = 'z'; s = s + c; s += c; return s; }",
                  "string zz"},
        BuildCase{"ItselfDoubles",
                  "string main() { string s = \"ab\"; s = s + s; s += s; return s; }",
                  "string abababab"},
        BuildCase{"CopyKeepsItsText",
                  "string main() { string s = \"a\"; string t; t = s; s = s + \"b\"; s += \"c\"; "
                  "return t + \"|\" + s; }",
                  "string a|abc"},
        BuildCase{"ArgumentKeepsItsText",
                  "string f(string p) { g = g + \"!\"; return p; } string g = \"x\"; "
                  "string main() { string r = f(g); return r + g; }",
                  "string xx!"},
        BuildCase{"ValueOfTheAssignment",
                  "string main() { string s = \"a\"; string t; t = s = s + \"b\"; s += \"c\"; "
                  "return t + s; }",
                  "string ababc"},
        BuildCase{"CallOnTheRightReadsOldText",
                  "string s = \"a\"; string f() { s = \"zz\"; return \"b\"; } "
                  "string main() { s = s + f(); return s; }",
                  "string ab"},
        BuildCase{"LongerRightSide",
                  "string main() { string s = \"a\"; s = s + \"b\" + s; return s; }", "string aba"},
        BuildCase{"ElementOfStringArray",
                  "string main() { string a[2]; a[1] += \"p\"; a[1] = a[1] + \"q\"; "
                  "return a[1]; }",
                  "string pq"},
        BuildCase{"NumberVariableStillAdds",
                  "float main() { float f = 1.5; f = f + 2; f += 1; return f; }", "float 4.5"},
        BuildCase{"DoublingPastTheTextLimit",
                  "int main() { string s = \"x\"; while (1) { s = s + s; } return 0; }",
                  "error 17 +"},
        BuildCase{"CompoundDoublingPastTheTextLimit",
                  "int main() { string s = \"x\"; while (1) { s += s; } return 0; }",
                  "error 17 +"}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

}  // namespace
}  // namespace numiko
