/*
 * Wraps a calculator expression in a one-function program and runs its function "result" on a
 * fresh interpreter, with decimal literals and the given radix.
 */
#include "builtins/calculator_evaluation.h"

#include <string>

#include "builtins/standard_builtins.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix) {
    return evaluateCalculatorExpression(expression, radix, ConsoleInput());
}

ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix,
                                             ConsoleInput input) {
    // For "1+2" the program reads "float result()\n{\nfloat a = 1+2;\nreturn a;\n}\n".
    std::string program = "float result()\n{\nfloat a = ";
    program += expression;
    program += ";\nreturn a;\n}\n";
    ScriptInterpreter interpreter(standardBuiltins(), std::move(input));
    interpreter.setRadix(radix);
    interpreter.numbersAreDecimal = true;
    return interpreter.runProgram(program, "result");
}

}  // namespace numiko
