// The hints on lines the language reads unlike C, and that the forms they suggest run.
#include "programming/language_hints.h"

#include <gtest/gtest.h>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"
#include "programming/run_error_line.h"

namespace numiko {
namespace {

// Each case gives a program, the zero-based lines that should get a hint, and a piece of text the
// first hint must contain.
TEST(LanguageHints, MarksTheLinesThatReadUnlikeC) {
    struct Case {
        std::string program;
        std::vector<int> lines;
        std::string mentions;  // a piece of the first hint
    };
    for (const Case& c : {
             // The if statement is the third line, numbered 2 here, and its hint spells out how
             // the language groups the condition.
             Case{"main() {\n int x;\n if (x % 2 == 0) { }\n}", {2}, "'x % (2 == 0)'"},
             Case{"main() {\n int i; int n;\n while (i * i <= n) { i++; }\n}",
                  {2},
                  "'(i * i) <= n'"},
             Case{"main() {\n int i;\n while ((i) < 3) { i++; }\n}", {2}, "while"},
             Case{"main() {\n int i;\n for (; i < 3;) { i++; }\n}", {2}, "for"},
             Case{"main() {\n int x;\n x = (x % 2) == 0;\n for (;;) { break; }\n}", {}, ""},
             Case{"main() {\n // x % 2 == 0\n puts(\"i * i <= n\");\n}", {}, ""},
             Case{"main() { \"unclosed", {}, ""},
         }) {
        // An unclosed string gives an empty list of hints, like the programs that are already
        // written as meant.
        const std::vector<LanguageHint> hints = languageHints(c.program);
        std::vector<int> lines;
        for (const LanguageHint& hint : hints)
            lines.push_back(hint.line);
        EXPECT_EQ(lines, c.lines) << c.program;
        // The check is skipped when there are no hints, so front() is never taken on an empty
        // list.
        if (!hints.empty()) {
            EXPECT_NE(hints.front().text.find(c.mentions), std::string::npos) << hints.front().text;
        }
    }
}

// What the hints tell the user to write is what the language then reads as meant.
TEST(LanguageHints, SuggestedFormsRunAsMeant) {
    struct Case {
        std::string program;
        int result;
    };
    for (const Case& c : {
             // Each program uses the parenthesised form a hint suggests. For the loop, i runs 0 to
             // 3 with squares 0, 1, 4 and 9, all at most 10; at i = 4 the square 16 ends the loop,
             // so the run returns 4.
             Case{"int main() { int x; int n; x = 4; if ((x % 2) == 0) { n = 1; } return n; }", 1},
             Case{"int main() { int i; for (i = 0; (i * i) <= 10; i++) { } return i; }", 4},
             Case{"int main() { int i; i = 0; while (i < 3) { i++; } return i; }", 3},
         }) {
        ScriptInterpreter interpreter(standardBuiltins());
        // The run starts at the function named main, and result holds its return value only when
        // run.ok() holds.
        ScriptRunResult run = interpreter.runProgram(c.program, "main");
        ASSERT_TRUE(run.ok()) << run.message << " " << c.program;
        EXPECT_EQ(run.result->asInt(), c.result) << c.program;
    }
}

// With no hint, the line is just the message. With a hint, a line naming the one-based line ("3번째
// 줄") follows after CR LF.
TEST(RunErrorLine, NamesTheHintAfterTheMessage) {
    ScriptRunResult result;
    result.errorCode = 20;
    result.message = "/; 0으로 나눌 수 없습니다.";
    EXPECT_EQ(runErrorLine("main() {}", result), result.message);
    const std::string line = runErrorLine("main() {\n int x;\n x = x % 2 == 0;\n}", result);
    // rfind with position 0 returns 0 only when the text starts with that prefix.
    EXPECT_EQ(line.rfind(result.message + "\r\n도움말 (3번째 줄): ", 0), 0u) << line;
    // "main() {\n" fills offsets 0 to 8 and " int x;\n" fills 9 to 16, so offset 18 lies in the
    // third line, which then prefixes the message as well.
    result.errorOffset = 18;  // the third line's statement
    EXPECT_EQ(runErrorLine("main() {\n int x;\n x = x % 2 == 0;\n}", result)
                  .rfind("3번째 줄: " + result.message + "\r\n도움말 (3번째 줄): ", 0),
              0u);
}

}  // namespace
}  // namespace numiko
