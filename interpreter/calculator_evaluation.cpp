/*
 * Evaluates one calculator expression by wrapping it as a float local's initializer in a generated
 * function "result", then running that program in a fresh interpreter with the given radix.
 */
#include "interpreter/calculator_evaluation.h"

#include <string>

#include "interpreter/script_interpreter.h"

namespace numiko {

ScriptRunResult evaluateCalculatorExpression(std::string_view expression, int radix) {
    std::string program = "float result()\n{\nfloat a = ";
    // For "2+3" the program reads "float a = 2+3;" followed by "return a;".
    program += expression;
    program += ";\nreturn a;\n}\n";
    ScriptInterpreter interpreter;
    interpreter.setRadix(radix);
    interpreter.numbersAreDecimal = true;
    return interpreter.runProgram(program, "result");
}

}  // namespace numiko
