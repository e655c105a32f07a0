// printf, puts, scanf and getchar as a script on the run console uses them: the script runs
// on a worker thread and the test types its input from this thread.
#include <gtest/gtest.h>

#include <string>

#include "console_run.h"
#include "tests/interpreter/peak_memory.h"
#include "tests/interpreter/run_helpers.h"

namespace numiko {
namespace {

using testing::ConsoleRun;
using testing::describe;

struct Written {
    std::string outcome;
    std::string output;
};

Written runWithInput(const std::string& program, const std::string& input = "") {
    ConsoleRun run(program);
    run.type(input);
    ScriptRunResult r = run.finish();
    return {describe(r), run.output()};
}

// The arguments of one printf call, as script text, and what it writes.
TEST(PrintfTest, WritesEachPieceOfTheFormat) {
    struct Case {
        std::string arguments;
        std::string written;
    };
    std::string longText(300, 'x');
    for (const Case& c : {
             Case{R"("a=%d\n", 5)", "a=5\r\n"},
             Case{R"("%5d")", "d"},  // no field width: "%5" writes nothing
             Case{R"("\101\0101")", "eA"},
             Case{R"("\t|\b|\r|\q|")", "\t|\b|||"},
             Case{R"("%c%c", 'k', 65)", "kA"},
             Case{R"("%s!", "한글")", "한글!"},
             Case{R"("%d %d %d %c", 'a', 2.5, 1 + 2, 'a' + 1)", "97 2 3 b"},
             Case{R"("%x %x %x", 255, -1, "s")", "ff ffffffff "},
             Case{R"("%f %f %f", 5, 'c', 1 / 4.0)", "5.000000  0.25"},
             Case{R"("100%% %q.")", "100% ."},
             Case{R"("end%")", "end"},
             Case{R"("%s", ")" + longText + R"(")", longText},
         }) {
        Written w = runWithInput(std::string("int main() { return printf(") + c.arguments + "); }");
        EXPECT_EQ(w.outcome, "int 0") << c.arguments;
        EXPECT_EQ(w.output, c.written) << c.arguments;
    }
}

// A float is written with every digit it has, in its own text; "%x" writes it in radix 16.
// A double is written as C writes it, with six fraction digits.
TEST(PrintfTest, FloatsWriteTheirExactText) {
    Written w = runWithInput(
        "int main() { float a = 1.0 / 3; float b = 12.5; float c = 255; double d = 0.25;"
        " printf(\"%f|%f|%x|%f|%d\", a, b, c, d, d * 10); return 0; }");
    EXPECT_EQ(w.output, "0." + std::string(153, '3') + "|12.5|ff.|0.250000|2");
}

TEST(PrintfTest, KoreanCharacterReachesTheConsoleWhole) {
    ConsoleRun run("int main() { printf(\"가\"); printf(\"%c%c%c\", 234, 176, 128); return 0; }");
    run.finish();
    EXPECT_EQ(run.wideOutput(), U"가가");
}

TEST(ConsoleBuiltinTest, WrongArgumentsAreReported) {
    for (auto [program, outcome] : {
             std::pair{"printf(5)", "error 15 printf()"},
             std::pair{"printf(\"\")", "error 15 printf()"},
             std::pair{"printf(\"%s\", 5)", "error 15 printf()"},
             std::pair{"printf(\"%d\")", "error 8 )"},
             std::pair{"printf(\"a\", 5)", "error 7 ,"},
             std::pair{"puts('a')", "error 15 puts()"},
             std::pair{"scanf(5)", "error 15 scanf()"},
             std::pair{"scanf(\"%d\", 5)", "error 15 scanf()"},
             std::pair{"scanf(\"%d\", c)", "error 15 scanf()"},
             std::pair{"scanf(\"%d\", nothere)", "error 15 scanf()"},
             std::pair{"getchar(1)", "error 7 1"},
             std::pair{"getchar", "error 6 ;"},
         }) {
        Written w =
            runWithInput(std::string("int main() { char c; ") + program + "; return 0; }", "1\n");
        EXPECT_EQ(w.outcome, outcome) << program;
    }
}

TEST(PutsTest, WritesTheTextAsItIsAndCountsItsBytes) {
    Written w = runWithInput("int main() { puts(\"abc\"); return puts(\"가\\n\"); }");
    EXPECT_EQ(w.outcome, "int 5");
    EXPECT_EQ(w.output, "abc가\\n");
}

// Each conversion reads one whole line; a line that gives nothing leaves the variable as it
// was; no line is ever cut.
TEST(ScanfTest, ReadsOneLinePerConversion) {
    std::string longWord(1000, 'w');
    struct Case {
        std::string body;  // declarations, the call and the returned text
        std::string input;
        std::string outcome;
    };
    const char* numbers = "int a = 7; int b = 8; %s; return \"\" + a + \",\" + b;";
    const char* texts = "string s = \"old\"; char c = 'z'; %s; return s + \",\" + c;";
    const char* floats = "float f = 1; float g = 2; %s; return \"\" + f + \",\" + g;";
    auto body = [](const char* shape, const char* call) {
        std::string b = shape;
        return b.replace(b.find("%s"), 2, call);
    };
    for (const Case& c : {
             Case{body(numbers, R"(scanf("%d%d", a, b))"), "12 99\n-34\n", "string 12,-34"},
             Case{body(numbers, R"(scanf("x%d,%dy", a, b))"), "5\r\n6\r\n", "string 5,6"},
             Case{body(numbers, R"(scanf("%d%d", a, b))"), "abc\n+5\n", "string 7,8"},
             Case{body(numbers, R"(scanf("%d%d", a, b))"), "", "string 7,8"},
             Case{body(numbers, R"(scanf("%d%%%q%d", a, b))"), std::string(200, '0') + "5\n2\n",
                  "string 5,2"},
             Case{body(texts, R"(scanf("%s%c", s, c))"), "  hello world\n q\n", "string hello, "},
             Case{body(texts, R"(scanf("%s%c", s, c))"), "\n\n", "string old,z"},
             Case{body(texts, R"(scanf("%s", s))"), longWord + "\n", "string " + longWord + ",z"},
             Case{body(floats, R"(scanf("%f%f", f, g))"), "3.25\n\n", "string 3.25,2."},
             // A NUL is a byte of its line like any other, never its end.
             Case{body(numbers, R"(scanf("%d%d", a, b))"), std::string("12\0x\n30\n", 8),
                  "string 12,30"},
             Case{body(texts, R"(scanf("%s", s))"), std::string("aa\0bb\ncc\n", 9),
                  std::string("string aa\0bb,z", 14)},
             Case{body(numbers, R"(scanf("%d%", a, b))"), "1\n", "error 7 ,"},
         }) {
        Written w = runWithInput(std::string("string main() { ") + c.body + " }", c.input);
        EXPECT_EQ(w.outcome, c.outcome) << c.body << " / " << c.input;
    }
}

// A typed line takes the run's memory as it grows, and its word is copied once more: a line
// that fits the budget so is read whole, a longer one ends the run with code 17 before the
// run holds more than its budget. Each case runs in a child process, which measures its own
// peak; the typed line is in the pipe before the child measures.
TEST(ScanfTest, LongLinesStayWithinTheBudget) {
    if (!testing::kPeakMemoryMeasurable) GTEST_SKIP() << "peaks mean nothing here";
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    constexpr std::size_t kBudget = 64 * kMegabyte;
    for (auto [lineBytes, expected] : {std::pair{20 * kMegabyte, "string of 20971520 bytes"},
                                       std::pair{40 * kMegabyte, "error 17 scanf()"}}) {
        ScriptInterpreter interpreter(standardBuiltins());
        interpreter.setMemoryBudget(kBudget);
        std::shared_ptr<ConsolePipe> pipe = interpreter.console().createPipe();
        pipe->pushInput(std::string(lineBytes, 'w') + "\n");
        pipe->endInput();
        auto peak = testing::peakInChild([&interpreter] {
            ScriptRunResult r = interpreter.runProgram(
                "string main() { string s; scanf(\"%s\", s); return s; }", "main");
            if (!r.ok() || !r.result) return describe(r);
            return "string of " + std::to_string(r.result->asString().size()) + " bytes";
        });
        ASSERT_TRUE(peak.has_value());
        EXPECT_EQ(peak->outcome, expected) << lineBytes;
        EXPECT_LE(peak->bytes, kBudget + kBudget / 10) << lineBytes;
    }
}

// The script waits for a line typed after it asked for one, and answers it.
TEST(ScanfTest, WaitsForTheLineTypedOnTheConsole) {
    ConsoleRun run(
        "int main() { int a; int b; printf(\"a?\"); scanf(\"%d\", a);"
        " printf(\"b?\"); scanf(\"%d\", b); printf(\"=%d\", a + b); return 0; }");
    run.waitForOutput(U"a?");
    run.type("1");
    run.type("2\r\n");
    run.waitForOutput(U"b?");
    run.type("30\n");
    run.waitForOutput(U"=42");
    EXPECT_EQ(describe(run.finish()), "int 0");
}

TEST(ConsoleInputTest, StopRequestEndsAWaitForInput) {
    for (const char* read : {"scanf(\"%d\", a)", "a = getchar()"}) {
        ConsoleRun run(std::string("int main() { int a; printf(\"waiting\"); ") + read +
                       "; return a; }");
        run.waitForOutput(U"waiting");
        run.interpreter().requestStop();
        ScriptRunResult r = run.result();
        EXPECT_EQ(r.errorCode, 21) << read;
    }
}

// getchar takes the console's bytes in order, the line's end included, and -1 once input
// has ended.
TEST(GetcharTest, ReadsTheConsoleInputByteByByte) {
    Written w = runWithInput(
        "string main() { int a; string s; scanf(\"%d\", a);"
        " int c = getchar(); while (c != -1) { s = s + c + \" \"; c = getchar(); }"
        " return s; }",
        "5\nxy\n");
    EXPECT_EQ(w.outcome, "string 120 121 10 ");
}

// A run that no console prepared (as the calculators' evaluation) writes nowhere and reads
// empty lines, without waiting.
TEST(ConsoleInputTest, RunWithoutConsoleReadsNothing) {
    ScriptInterpreter interpreter(standardBuiltins());
    ScriptRunResult r = interpreter.runProgram(
        "int main() { int a = 4; printf(\"x%d\\n\", 1); scanf(\"%d\", a);"
        " return a; }",
        "main");
    EXPECT_EQ(describe(r), "int 4");
}

// Without a pipe getchar reads what the interpreter's creator gave it (numiko-calc: standard
// input) and, when it gave nothing (the desktop), ends at once without touching stdin.
TEST(ConsoleInputTest, RunWithoutConsoleReadsGetcharFromItsCreator) {
    const char* program =
        "string main() { string s; s = s + getchar() + \" \" + getchar(); return s; }";
    ScriptInterpreter unfed(standardBuiltins());
    EXPECT_EQ(describe(unfed.runProgram(program, "main")), "string -1 -1");
    int calls = 0;
    ScriptInterpreter fed(standardBuiltins(), [&calls] { return ++calls == 1 ? 'A' : -1; });
    EXPECT_EQ(describe(fed.runProgram(program, "main")), "string 65 -1");
}

}  // namespace
}  // namespace numiko
