// Value conversions and the whole-number shortcut of the float arithmetic, which must give
// exactly what the decimal arithmetic gives.
#include <gtest/gtest.h>

#include <cstdint>

#include "interpreter/small_decimal.h"
#include "interpreter/typed_operators.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

bool sameNumber(const BigNumber& a, const BigNumber& b) {
    return a.magnitude == b.magnitude && a.exponent == b.exponent && a.sign == b.sign;
}

TEST(SmallDecimalTest, MatchesDecimalArithmetic) {
    const char* texts[] = {
        "0",      "1",          "-1",          "10",           "-250", "7", "1000000000",
        "999999", "2147483647", "-2147483648", "123456789012", "-40",  "5"};
    for (const char* x : texts) {
        for (const char* y : texts) {
            BigNumber a = BigNumber::parse(x);
            BigNumber b = BigNumber::parse(y);
            SCOPED_TRACE(std::string(x) + " , " + y);
            auto sum = smallDecimalOp(BinaryOp::Add, a, b);
            ASSERT_TRUE(sum.has_value());
            EXPECT_TRUE(sameNumber(sum->asFloat(), BigNumber::add(a, b)));
            auto difference = smallDecimalOp(BinaryOp::Subtract, a, b);
            EXPECT_TRUE(sameNumber(difference->asFloat(), BigNumber::subtract(a, b)));
            if (auto product = smallDecimalOp(BinaryOp::Multiply, a, b)) {
                EXPECT_TRUE(sameNumber(product->asFloat(), BigNumber::multiply(a, b)));
            }
            EXPECT_EQ(smallDecimalOp(BinaryOp::Less, a, b)->asInt(), BigNumber::less(a, b));
            EXPECT_EQ(smallDecimalOp(BinaryOp::Equal, a, b)->asInt(), BigNumber::equal(a, b));
        }
    }
}

TEST(SmallDecimalTest, DeclinesFractionsAndNegativeZero) {
    EXPECT_FALSE(smallWhole(BigNumber::parse("0.5")).has_value());
    EXPECT_FALSE(smallWhole(BigNumber::parse("-0")).has_value());
    EXPECT_FALSE(smallWhole(BigNumber::parse("1" + std::string(30, '0'))).has_value());
}

TEST(ValueConversionTest, FloatFromIntMatchesTextReader) {
    for (int v : {0, 1, -1, 10, 1200, -3000, 2147483647, -2147483647 - 1}) {
        EXPECT_TRUE(sameNumber(floatFromInt(v), BigNumber::fromInt(v))) << v;
    }
}

TEST(ValueConversionTest, IntFromFloatReadsIntegerPart) {
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case& c : {Case{"2.75", 2}, Case{"-2.75", -2}, Case{"1200", 1200}, Case{"-0.9", 0},
                          Case{"4294967297", 1}, Case{"-2147483648", INT32_MIN}}) {
        EXPECT_EQ(intFromFloat(BigNumber::parse(c.text)), c.expected) << c.text;
    }
}

TEST(ValueConversionTest, ConversionsByValue) {
    struct Case {
        ScriptValue from;
        ValueType to;
        const char* expectedText;
    };
    for (const Case& c : {
             Case{ScriptValue::ofInt(66), ValueType::Char, "B"},
             Case{ScriptValue::ofInt(3), ValueType::Double, "3.00000000000000000000"},
             Case{ScriptValue::ofDouble(2.5), ValueType::Int, "2"},
             Case{ScriptValue::ofDouble(2.5), ValueType::Float, "2.5"},
             Case{ScriptValue::ofFloat(BigNumber::parse("255")), ValueType::BigInt, "255"},
             Case{ScriptValue::ofString("12"), ValueType::Int, "0"},
             Case{ScriptValue::ofString(""), ValueType::Char, ""},
             Case{ScriptValue::ofChar('x'), ValueType::String, "x"},
             Case{ScriptValue::ofBigInt(BigInteger(7)), ValueType::Float, "7."},
         }) {
        EXPECT_EQ(concatText(convertValue(c.from, c.to, 10)), c.expectedText);
    }
    // A string receives a float's text in the interpreter's radix.
    EXPECT_EQ(convertValue(ScriptValue::ofFloat(BigNumber::parse("255")), ValueType::String, 16)
                  .asString(),
              "ff.");
}

TEST(ValueTextTest, AtoiSemantics) {
    EXPECT_EQ(parseIntText("  -12abc"), -12);
    EXPECT_EQ(parseIntText("+7"), 7);
    EXPECT_EQ(parseIntText("abc"), 0);
    EXPECT_EQ(parseIntText("99999999999999999999999"), -1);  // saturates, then low 32 bits
}

}  // namespace
}  // namespace numiko
