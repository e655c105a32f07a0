// numiko-calc's notation, as the script text it becomes: the forms of terminal calculators are
// written in the script language, and every other piece of the text is left as it is.
#include "cli/calculator_notation.h"

#include <gtest/gtest.h>

#include "calculators/scientific/scientific_translator.h"

namespace numiko {
namespace {

struct NotationCase {
    const char* name;
    std::string_view text;
    int radix;
    std::string script;
};

TEST(CalculatorNotation, WritesTheScriptExpression) {
    const NotationCase cases[] = {
        // Powers, as the Xⁿ key writes them, binding tighter than any operator.
        {"power", "2^10", 10, "pow(2,10)"},
        {"spaced", "2 ^ 10", 10, "pow(2,10)"},
        {"bracketed base", "2*(3+4)^2", 10, "2*pow((3+4),2)"},
        {"right to left", "2^3^2", 10, "pow(2,pow(3,2))"},
        {"signed exponent", "2^-1", 10, "pow(2,-1)"},
        {"sign stays outside", "-2^2", 10, "-pow(2,2)"},
        {"power of a power", "(2^3)^2", 10, "pow((pow(2,3)),2)"},
        {"call and subscript", "sqrt(2)^2 + a[1][2]^3", 10, "pow(sqrt(2),2) + pow(a[1][2],3)"},
        {"inside brackets", "(1+2^2)^2", 10, "pow((1+pow(2,2)),2)"},
        {"exponent is a call", "2^sqrt(4)*3", 10, "pow(2,sqrt(4))*3"},
        // A "^" without both operands, "^=" and a "^" in a literal or a comment stay.
        {"no exponent", "2^", 10, "2^"},
        {"no base", "^2", 10, "^2"},
        {"after an operator", "1+^2", 10, "1+^2"},
        {"chain without its end", "2^3^", 10, "pow(2,3)^"},
        {"compound assignment", "a ^= 3", 10, "a ^= 3"},
        {"in a string", "\"^\" == \"^\"", 10, "\"^\" == \"^\""},
        {"in a comment", "1 /* 2^3 */ + 1", 10, "1 /* 2^3 */ + 1"},
        // Exponents, the point moved.
        {"exponent", "1e3", 10, "1000"},
        {"negative exponent", "2.5E-4", 10, "0.00025"},
        {"plus sign", "1.5e+2", 10, "150"},
        {"point first", ".5e1", 10, "5"},
        {"inside the digits", "12.345e1", 10, "123.45"},
        {"zero", "0.0e5", 10, "0"},
        {"far out", "1e99999999999", 10, "1" + std::string(70000, '0')},
        {"not an exponent", "1e3x + 1ex", 10, "1e3x + 1ex"},
        {"hexadecimal digits", "1e3", 16, "1e3"},
        // Radix 16: hexadecimal digits without a leading digit.
        {"hexadecimal", "ff+1", 16, "0xff+1"},
        {"capitals", "F * a", 16, "0xF * 0xa"},
        {"leading digit", "0f + 1f", 16, "0f + 1f"},
        {"a call keeps its name", "fact(a) + abs", 16, "fact(0xa) + abs"},
        {"letters in radix 10", "ff+1", 10, "ff+1"},
        // ans: the previous answer.
        {"answer", "ans * 2", 10, "getans() * 2"},
        {"answer in radix 16", "ans^2", 16, "pow(getans(),2)"},
        {"a name with ans in it", "answer + ans(1)", 10, "answer + ans(1)"},
        // Everything else, byte for byte.
        {"script expression", "sin(pow10(309)) < -0.98 && 4 >> 1", 10,
         "sin(pow10(309)) < -0.98 && 4 >> 1"},
        {"declarations", "g; return a; } float g = 7; float h() { return 1", 10,
         "g; return a; } float g = 7; float h() { return 1"},
        {"unbalanced", "((2^2", 10, "((pow(2,2)"},
        {"", "", 10, ""},
    };
    for (const NotationCase& c : cases) {
        const auto script = translateCalculatorNotation(c.text, c.radix);
        ASSERT_TRUE(script.has_value()) << c.name;
        EXPECT_EQ(*script, c.script) << c.name;
    }
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Powers nest as deep as the scientific translator nests its codes, and no deeper; brackets
// without powers nest as deep as the interpreter takes them.
TEST(CalculatorNotation, NestingOfPowers) {
    const std::size_t limit = kMaxCodeNesting;
    EXPECT_TRUE(translateCalculatorNotation(repeated("2^", limit) + "2", 10).has_value());
    EXPECT_FALSE(translateCalculatorNotation(repeated("2^", limit + 1) + "2", 10).has_value());
    EXPECT_FALSE(
        translateCalculatorNotation(repeated("2^(", limit + 1) + "2" + repeated(")", limit + 1), 10)
            .has_value());
    const std::string brackets = repeated("(", 100000) + "2^2" + repeated(")", 100000);
    const auto script = translateCalculatorNotation(brackets, 10);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(*script, repeated("(", 100000) + "pow(2,2)" + repeated(")", 100000));
}

}  // namespace
}  // namespace numiko
