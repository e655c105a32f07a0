// The run entry: result records, the calculators' template, clean-up after every run, deep
// recursion and stop requests ending a run cleanly.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "run_helpers.h"

namespace numiko {
namespace {

using testing::describe;

// The calculators' program around an expression, run the way they run it.
ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix) {
    // For example, "1+2" becomes "float result()\n{\nfloat a = 1+2;\nreturn a;\n}\n", with line
    // breaks placed as the calculators place them.
    const std::string program =
        "float result()\n{\nfloat a = " + std::string(expression) + ";\nreturn a;\n}\n";
    // Runs with decimal numbers on and with "result" as the entry, under the radix the caller
    // gives.
    return testing::run(program, {radix, true, "result"});
}

TEST(RunEntryTest, CalculatorTemplateGivesFloatResults) {
    struct Case {
        const char* expression;
        int radix;
        const char* expected;
    };
    // Each expression is read in its own radix: "0xff + 1" under radix 16 gives 256, and "101 *
    // 10" under radix 2 is 5 times 2.
    for (const Case& c : {Case{"1+2", 10, "float 3."}, Case{"7 / 2", 10, "float 3.5"},
                          Case{"10 / 4 * 2", 10, "float 5."}, Case{"0xff + 1", 16, "float 256."},
                          Case{"101 * 10", 2, "float 10"}, Case{"-3 * 2", 10, "float -6."}}) {
        EXPECT_EQ(describe(evaluateCalculatorExpression(c.expression, c.radix)), c.expected)
            << c.expression;
    }
}

TEST(RunEntryTest, CalculatorErrorsCarryMessage) {
    // Division by zero reports code 20. The message is the detail "/" followed by "; " and a fixed
    // text, and no result is returned.
    ScriptRunResult r = evaluateCalculatorExpression("1 / 0", 10);
    EXPECT_EQ(r.errorCode, 20);
    EXPECT_EQ(r.message, "/; 0으로 나눌 수 없습니다.");
    EXPECT_FALSE(r.result.has_value());
    // Syntax faults have their own codes: 5 for an operator where an operand belongs, 7 for an
    // unclosed parenthesis and 9 for two operands in a row.
    EXPECT_EQ(evaluateCalculatorExpression("1 +* 2", 10).errorCode, 5);
    EXPECT_EQ(evaluateCalculatorExpression("(1 + 2", 10).errorCode, 7);
    EXPECT_EQ(evaluateCalculatorExpression("1 2", 10).errorCode, 9);
}

// Without the entry function, the run fails with code 14, and the entry name becomes the detail
// that starts the message.
TEST(RunEntryTest, MissingFunctionMessage) {
    ScriptRunResult r = testing::run("int f() { return 1; }");
    EXPECT_EQ(r.errorCode, 14);
    EXPECT_EQ(r.detail, "main");
    EXPECT_EQ(r.message, "main; 호출한 함수를 찾을 수 없습니다.");
}

// A 300-character undeclared name must reach both the detail and the message without being
// shortened.
TEST(RunEntryTest, LongDetailKeptWhole) {
    std::string name(300, 'v');
    ScriptRunResult r = testing::run("int main() { return " + name + "; }");
    EXPECT_EQ(r.errorCode, 12);
    EXPECT_EQ(r.detail, name);
    EXPECT_EQ(r.message, name + "; 선언되지 않은 변수 입니다.");
}

// A 3000-character string literal must come back whole as the result.
TEST(RunEntryTest, LongTokensAreNotCut) {
    std::string text(3000, 'x');
    ScriptRunResult r = testing::run("string main() { return \"" + text + "\"; }");
    ASSERT_TRUE(r.result.has_value());
    EXPECT_EQ(r.result->asString(), text);
}

// The three programs end in success, in an undeclared name, and in a call to an undefined
// function. After each of them the interpreter must hold no variables, functions, stacked values
// or scope path.
TEST(RunEntryTest, ObjectIsEmptyAfterEveryRun) {
    for (const char* program :
         {"int g = 1; int f(int a) { return a; } int main() { int x[5]; return f(g); }",
          "int g = 1; int main() { int x[5]; return nope; }", "int main() { f(1, 2); }"}) {
        ScriptInterpreter interpreter(standardBuiltins());
        interpreter.runProgram(program, "main");
        EXPECT_EQ(interpreter.variableCount(), 0u) << program;
        EXPECT_EQ(interpreter.functionCount(), 0u) << program;
        EXPECT_EQ(interpreter.valueStackSize(), 0u) << program;
        EXPECT_EQ(interpreter.scopePathText(), "") << program;
    }
}

// A second program with a different entry name runs on the same object, which shows that a run
// leaves nothing behind that blocks the next one.
TEST(RunEntryTest, ObjectCanRunAgain) {
    ScriptInterpreter interpreter(standardBuiltins());
    EXPECT_EQ(describe(interpreter.runProgram("int main() { return 1; }", "main")), "int 1");
    EXPECT_EQ(describe(interpreter.runProgram("int g() { return 2; }", "g")), "int 2");
}

// Endless recursion must end as code 17 naming the function, rather than by overflowing the native
// stack.
TEST(RunEntryTest, DeepCallRecursionEndsWithCode17) {
    ScriptRunResult r =
        testing::run("int f(int n) { return f(n + 1); } int main() { return f(0); }");
    EXPECT_EQ(r.errorCode, 17);
    EXPECT_EQ(r.detail, "f");
}

// 200000 opening parentheses hit the same depth limit while the expression is parsed, so "(" is
// the detail.
TEST(RunEntryTest, DeepExpressionNestingEndsWithCode17) {
    std::string expression(200000, '(');
    ScriptRunResult r = testing::run("int main() { return " + expression + "1; }");
    EXPECT_EQ(r.errorCode, 17);
    EXPECT_EQ(r.detail, "(");
}

// A recursion 200 calls deep must still finish on a std::thread, whose stack is separate from the
// main thread's.
TEST(RunEntryTest, RecursionOnWorkerThreadWithItsOwnStack) {
    ScriptRunResult r;
    std::thread worker([&] {
        r = testing::run(
            "int f(int n) { if (n == 0) { return 0; } return 1 + f(n - 1); }"
            "int main() { return f(200); }");
    });
    worker.join();
    EXPECT_EQ(describe(r), "float 200");
}

// Each program loops forever; the third defines a recursive f that is never called. A second
// thread asks for a stop after 50 ms. The run must return code 21 with an empty detail and release
// its variables.
TEST(RunEntryTest, StopRequestEndsEndlessLoop) {
    for (const char* program :
         {"int main() { while (1) { } }", "int main() { int i; for (;1;i++) { } }",
          "void f() { f(); } int main() { while (1) { } }"}) {
        ScriptInterpreter interpreter(standardBuiltins());
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            interpreter.requestStop();
        });
        ScriptRunResult r = interpreter.runProgram(program, "main");
        stopper.join();
        EXPECT_EQ(r.errorCode, 21) << program;
        EXPECT_EQ(r.message, "; 실행이 중지되었습니다.");
        EXPECT_EQ(interpreter.variableCount(), 0u);
    }
}

TEST(RunEntryTest, DebugAppendsLineToLog) {
    // The log is removed before and after the run, so it holds only this run's lines. Each debug
    // call appends "name : value" and a newline.
    std::remove("interpreter.log");
    ScriptRunResult r =
        testing::run("int main() { debug(\"n\", 5); debug(\"total\", 12); return 0; }");
    EXPECT_EQ(r.errorCode, 0);
    std::ifstream log("interpreter.log");
    std::string content((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "n : 5\ntotal : 12\n");
    std::remove("interpreter.log");
}

// An error names the statement it happened in: the innermost one, in a loop body, a called
// function or a global declaration alike, whether the statement ran from the text or from
// its compiled form (loops run their body a second time from the forms).
TEST(RunEntryTest, ErrorsNameTheStatementTheyHappenedIn) {
    // One program, together with the statement text its error should point at.
    struct Case {
        const char* program;
        const char* statement;  // the text the error's offset points at; "" for none
    };
    for (const Case& c : {
             Case{"int main() {\n int x;\n x = 1 / 0;\n return x;\n}", "x = 1 / 0"},
             Case{"int main() {\n int i;\n for (i = 0; i < 3; i++) {\n  if (i == 2) {\n"
                  "   i = 4 / (2 - i);\n  }\n }\n return 0;\n}",
                  "i = 4 / (2 - i)"},
             Case{"int f(int a) {\n return 10 / a;\n}\nint main() {\n int i;\n"
                  " i = 3;\n while (i > -1) {\n  f(i);\n  i--;\n }\n return 0;\n}",
                  "return 10 / a"},
             Case{"int main() {\n while (q < 1) {\n }\n return 0;\n}", "while (q < 1)"},
             Case{"int g = 1;\nint h = zz;\nint main() {\n return 0;\n}", "int h = zz"},
             Case{"main()\r\n{\r\nint x;\r\nx = 10 / (x - x);\r\n}\r\n", "x = 10 / (x - x)"},
             Case{"int f() { return 1; }", ""},  // no main: no statement failed
         }) {
        // Every case runs twice, once from the text and once with compiled forms. Both paths must
        // report the same statement.
        for (bool compiled : {false, true}) {
            const ScriptRunResult r = testing::run(c.program, {.compiledForms = compiled});
            ASSERT_FALSE(r.ok()) << c.program;
            const std::string_view program(c.program);
            // errorOffset is a byte index into the program text, counting "\r" in the CRLF case.
            // The test reads as many bytes there as the expected statement has: for "x = 1 / 0" it
            // reads 9 bytes. A run with no offset yields "".
            const std::string at =
                r.errorOffset ? std::string(program.substr(*r.errorOffset,
                                                           std::string_view(c.statement).size()))
                              : "";
            EXPECT_EQ(at, c.statement) << c.program << "\n" << r.message;
        }
    }
}

}  // namespace
}  // namespace numiko
