// The built-in table: its fixed rows, exact name matching, and how a call reaches a row.
#include <gtest/gtest.h>

#include <string>

#include "builtins/builtin_table.h"
#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"

namespace numiko {
namespace {

TEST(BuiltinTableTest, HoldsTheRowsInTheirOrder) {
    auto rows = builtinTable();
    ASSERT_EQ(rows.size(), 53u);
    struct Row {
        std::size_t index;
        const char* name;
    };
    for (const Row& r : {Row{0, "debug"}, Row{1, "log10"}, Row{19, "sqrt"}, Row{32, "fact"},
                         Row{33, "matrix_add"}, Row{37, "printf"}, Row{45, "tolower"},
                         Row{46, "toupper"}, Row{47, "getchar"}, Row{52, "isdigit"}}) {
        EXPECT_EQ(rows[r.index].name, r.name);
    }
}

TEST(BuiltinTableTest, NamesMatchExactly) {
    for (const BuiltinRow& row : builtinTable())
        EXPECT_TRUE(isBuiltin(row.name)) << row.name;
    for (const char* other : {"Sqrt", "SQRT", "sqrt ", "", "main", "print"}) {
        EXPECT_FALSE(isBuiltin(other)) << other;
    }
    ScriptInterpreter interpreter(standardBuiltins());
    std::size_t cursor = 0;
    TextArguments source(interpreter, cursor);
    EXPECT_FALSE(callBuiltin(interpreter, "Sqrt", source).has_value());
}

TEST(BuiltinTableTest, BuiltinNameShadowsProgramNames) {
    // The word reads as the built-in wherever it stands: a definition under that name is no
    // function definition at all (its parameter list reads as a stray declaration), and it
    // cannot name a variable.
    struct Case {
        const char* program;
        int code;
        const char* detail;
    };
    for (const Case& c :
         {Case{"int pow2(int x) { return x * x; } int main() { return 1; }", 2, "x"},
          Case{"int main() { int sqrt = 2; return 1; }", 13, "sqrt"}}) {
        ScriptInterpreter interpreter(standardBuiltins());
        ScriptRunResult r = interpreter.runProgram(c.program, "main");
        EXPECT_EQ(r.errorCode, c.code) << c.program;
        EXPECT_EQ(r.detail, c.detail) << c.program;
    }
}

TEST(BuiltinTableTest, DebugReadsItsArgumentList) {
    struct Case {
        const char* call;
        int code;
        const char* detail;
    };
    for (const Case& c : {Case{"debug(\"x\" 1)", 8, "1"}, Case{"debug \"x\", 1)", 6, "x"},
                          Case{"debug(\"x\", 1;", 7, ";"}, Case{"debug(\"x\", \"y\")", 15, "debug"},
                          Case{"debug(\"x\", 2.5)", 15, "debug"}}) {
        ScriptInterpreter interpreter(standardBuiltins());
        std::string program = std::string("int main() { ") + c.call + "; return 0; }";
        ScriptRunResult r = interpreter.runProgram(program, "main");
        EXPECT_EQ(r.errorCode, c.code) << c.call;
        EXPECT_EQ(r.detail, c.detail) << c.call;
    }
}

}  // namespace
}  // namespace numiko
