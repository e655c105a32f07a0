#include "calculators/scientific/scientific_translator.h"

#include <gtest/gtest.h>

#include "calculators/scientific/scientific_codes.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

TEST(ImplicitMultiplication, WritesTheProductsTheUserLeftOut) {
    struct Case {
        std::u32string_view codes;
        std::u32string_view expected;
    };
    const Case cases[] = {
        {U"2q", U"2*q"},          // 2π
        {U"(1)(2)", U"(1)*(2)"},  // brackets side by side
        {U"q2", U"q*2"},          // π2
        {U"2G30", U"2*G30"},      // 2 SIN 30
        {U"qq", U"q*q"},          // ππ: the same code twice
        {U"2(3)", U"2*(3)"},      //
        {U"(3)2", U"(3)*2"},      //
        {U"5j", U"5j"},           // 5!: a postfix takes the number on its left
        {U"5j2", U"5j*2"},        // and what follows it is a new factor
        {U"2H10", U"2H10"},       // 2ⁿ10: a binary code sits between its operands
        {U"GG30", U"GG30"},       // SIN SIN 30: a prefix takes what follows
        {U"G(30)", U"G(30)"},     //
        {U"123.5", U"123.5"},     // digits of one number
        {U"5L3", U"5L3"},         // 5 AND 3: operators are never a product
        {U"100N", U"100N"},       // 100%
        {U"1+2*3-4/5", U"1+2*3-4/5"},
        {U"", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeUtf8(insertImplicitMultiplication(c.codes)), encodeUtf8(c.expected))
            << encodeUtf8(c.codes);
}

struct TranslationCase {
    std::u32string_view codes;  // as keyed in, before the implicit products
    int radix;
    bool radian;
    std::optional<std::string> expected;
};

TEST(TranslateCodes, WritesScriptExpressions) {
    const TranslationCase cases[] = {
        {U"2H10", 10, false, "pow(2,10)"},
        {U"G30", 10, false, "sin(30)"},
        {U"G30", 10, true, "sin_r(30)"},
        {U"g30+m45+P1+Q1+R1", 10, true,
         "cos_r(30) + tan_r(45) + sinh_r(1) + cosh_r(1) + tanh_r(1)"},
        {U"o100", 10, true, "log10(100)"},  // no radian row: the same name
        {U"5j", 10, false, "fact(5)"},
        {U"100N", 10, false, "getpercent(100)"},
        {U"2q", 10, false, "2 * getpi()"},
        {U"k", 10, false, "gete()"},
        {U"(1)(2)", 10, false, "(1) * (2)"},
        {U"GG30", 10, false, "sin(sin(30))"},
        {U"i(2H(1+1))", 10, false, "sqrt(pow(2,1 + 1))"},
        {U"G(30)+1", 10, false, "sin(30) + 1"},
        {U"Gq", 10, false, "sin(getpi())"},
        {U"i4n", 10, false, "pow2(sqrt(4))"},
        {U"10p3-5t2", 10, false, "ncr(10,3) - npr(5,2)"},
        {U"2S8", 10, false, "logbn(2,8)"},
        {U"5L3", 10, false, "5 & 3"},
        {U"5l3", 10, false, "5 | 3"},
        {U"5r3", 10, false, "5 ^ 3"},
        {U"1v4", 10, false, "1 << 4"},
        {U"7M4", 10, false, "7 % 4"},
        {U"y5", 10, false, "~(5)"},
        {U"I4+J1+K2", 10, false, "minussqr(4) + powe(1) + pow10(2)"},
        {U"5z", 10, false, "getppm(5)"},
        {U"1+2*3", 10, false, "1 + 2 * 3"},
        {U".5", 10, false, "0.5"},
        {U"A+FF", 16, false, "0xA + 0xFF"},
        {U".8", 16, false, "0x0.8"},
        {U"101", 2, false, "101"},
        // Malformed code strings.
        {U"", 10, false, std::nullopt},
        {U"(1", 10, false, std::nullopt},
        {U"1)", 10, false, std::nullopt},
        {U"1+", 10, false, std::nullopt},
        {U"2H", 10, false, std::nullopt},
        {U"2Hq", 10, false, std::nullopt},  // a binary code's right operand is a number or (...)
        {U"2H(1", 10, false, std::nullopt},
        {U"G", 10, false, std::nullopt},
        {U"j5", 10, false, std::nullopt},
        {U"A", 10, false, std::nullopt},  // not a digit in radix 10
        {U"12", 2, false, std::nullopt},
        {U"1 = 1", 10, false, std::nullopt},
        {U"1가", 10, false, std::nullopt},
        {U"123.23.5", 10, false, std::nullopt},  // a second point ends no number
        {U"1..2", 10, false, std::nullopt},
    };
    for (const TranslationCase& c : cases) {
        const std::optional<std::string> text =
            translateCodes(insertImplicitMultiplication(c.codes), {c.radix, c.radian});
        EXPECT_EQ(text, c.expected) << encodeUtf8(c.codes) << " radix " << c.radix;
    }
}

std::u32string repeated(std::u32string_view piece, std::size_t times) {
    std::u32string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Nesting costs the translator stack: up to the limit it translates, deeper it is refused
// instead of running out of stack. A long chain of operators nests nothing.
TEST(TranslateCodes, NestingUpToTheLimitAndNoDeeper) {
    const std::optional<std::string> deepest =
        translateCodes(repeated(U"G", kMaxCodeNesting) + U"1", {});
    ASSERT_TRUE(deepest.has_value());
    EXPECT_EQ(deepest->substr(0, 8), "sin(sin(");
    const std::optional<std::string> chain = translateCodes(repeated(U"1-", 100000) + U"1", {});
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(chain->size(), 400001u);  // "1 - " each time
    const std::u32string refused[] = {
        repeated(U"G", kMaxCodeNesting + 1) + U"1",              // one prefix code too many
        repeated(U"G", 100000) + U"1",                           // prefix codes
        repeated(U"(", 100000) + U"1" + repeated(U")", 100000),  // brackets
        insertImplicitMultiplication(repeated(U"1(", 50000)),    // products of brackets
    };
    for (const std::u32string& codes : refused)
        EXPECT_FALSE(translateCodes(codes, {}).has_value()) << codes.size();
}

TEST(ScientificKeyCodes, WidthIsTheLabelLength) {
    // The caret arithmetic counts label characters; a width that disagrees would put the
    // caret inside a label.
    for (const ScientificKeyCode& row : kScientificKeyCodes)
        EXPECT_EQ(static_cast<std::size_t>(row.width), row.label.size()) << encodeUtf8(row.label);
}

TEST(ScientificKeyCodes, LookupPrefersTheRowOfTheAngleMode) {
    EXPECT_EQ(findScientificCode(U'G')->scriptName, "sin");
    EXPECT_EQ(findScientificCode(U'G', true)->scriptName, "sin_r");
    EXPECT_EQ(findScientificCode(U'o', true)->scriptName, "log10");
    EXPECT_EQ(findScientificCode(U'A'), nullptr);
    EXPECT_EQ(encodeUtf8(scientificLabel(U'H')), "ⁿ");
    EXPECT_EQ(encodeUtf8(scientificLabel(U'7')), "");
}

}  // namespace
}  // namespace numiko
