// Value conversions and the whole-number shortcut of the float arithmetic, which must give
// exactly what the decimal arithmetic gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/interpreter_exception.h"
#include "interpreter/small_decimal.h"
#include "interpreter/typed_operators.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

bool sameNumber(const BigNumber& a, const BigNumber& b) {
    return a.magnitude == b.magnitude && a.exponent == b.exponent && a.sign == b.sign;
}

// A whole float whose digits are not normalized ("2500" as 250 x 10^1): a float keeps it as a
// decimal, so the shortcut has to scale it itself.
BigNumber unnormalized(std::int64_t digits, int exponent) {
    BigNumber x;
    x.sign = digits < 0 ? -1 : 1;
    x.magnitude = BigInteger(static_cast<std::uint64_t>(digits < 0 ? -digits : digits));
    x.exponent = static_cast<std::int16_t>(exponent);
    return x;
}

// Every kind of operand the shortcut takes: floats as the arithmetic leaves them, whole
// floats kept as decimals, and ints.
std::vector<ScriptValue> shortcutOperands() {
    std::vector<ScriptValue> operands;
    for (const char* text : {"0", "1", "-1", "10", "-250", "7", "1000000000", "999999",
                             "2147483647", "-2147483648", "123456789012", "-40", "5"}) {
        operands.push_back(ScriptValue::ofFloat(BigNumber::parse(text)));
    }
    operands.push_back(ScriptValue::ofFloat(unnormalized(10, 0)));
    operands.push_back(ScriptValue::ofFloat(unnormalized(-250, 1)));
    for (int v : {0, -3, 2147483647, -2147483647 - 1})
        operands.push_back(ScriptValue::ofInt(v));
    return operands;
}

std::optional<ScriptValue> shortcut(BinaryOp op, const ScriptValue& l, const ScriptValue& r,
                                    ValueType resultType = ValueType::Float) {
    return wholeFloatOp(op, l, r, resultType, 10);
}

TEST(SmallDecimalTest, MatchesDecimalArithmetic) {
    const std::vector<ScriptValue> operands = shortcutOperands();
    for (const ScriptValue& l : operands) {
        for (const ScriptValue& r : operands) {
            BigNumber a = toFloat(l);
            BigNumber b = toFloat(r);
            SCOPED_TRACE(BigNumber::toText(a) + " , " + BigNumber::toText(b));
            auto sum = shortcut(BinaryOp::Add, l, r);
            ASSERT_TRUE(sum.has_value());
            EXPECT_TRUE(sameNumber(sum->asFloat(), BigNumber::add(a, b)));
            auto difference = shortcut(BinaryOp::Subtract, l, r);
            EXPECT_TRUE(sameNumber(difference->asFloat(), BigNumber::subtract(a, b)));
            if (auto product = shortcut(BinaryOp::Multiply, l, r)) {
                EXPECT_TRUE(sameNumber(product->asFloat(), BigNumber::multiply(a, b)));
            }
            EXPECT_EQ(shortcut(BinaryOp::Less, l, r, ValueType::Int)->asInt(),
                      BigNumber::less(a, b));
            EXPECT_EQ(shortcut(BinaryOp::Equal, l, r, ValueType::Int)->asInt(),
                      BigNumber::equal(a, b));
            if (!b.isZero()) {
                auto remainder = shortcut(BinaryOp::Remainder, l, r);
                ASSERT_TRUE(remainder.has_value());
                EXPECT_TRUE(sameNumber(remainder->asFloat(),
                                       floatArithmetic(BinaryOp::Remainder, "%", l, r).asFloat()));
            } else {
                // A zero divisor is left to the arithmetic, which reports it.
                EXPECT_FALSE(shortcut(BinaryOp::Remainder, l, r).has_value());
            }
            // An int result wraps as the conversion of the decimal sum does.
            EXPECT_EQ(shortcut(BinaryOp::Add, l, r, ValueType::Int)->asInt(),
                      toInt(ScriptValue::ofFloat(BigNumber::add(a, b))));
        }
    }
}

// The int shortcuts of the compiled forms against the general operator routine: every
// operator on ints at the edges where wrapping, shifting and division change their rules.
TEST(IntShortcutTest, MatchesTheGeneralOperators) {
    const int values[] = {0, 1, -1, 2, 7, -7, 31, 32, -32, 1000, 2147483647, -2147483647 - 1};
    for (int op = static_cast<int>(BinaryOp::Add); op < static_cast<int>(BinaryOp::LogicalAnd);
         ++op) {
        const auto binary = static_cast<BinaryOp>(op);
        for (int a : values) {
            for (int b : values) {
                SCOPED_TRACE(std::to_string(op) + ": " + std::to_string(a) + ", " +
                             std::to_string(b));
                const ScriptValue l = ScriptValue::ofInt(a);
                const ScriptValue r = ScriptValue::ofInt(b);
                if ((binary == BinaryOp::Divide || binary == BinaryOp::Remainder) && b == 0) {
                    EXPECT_THROW(intOutcome(binary, "/", a, b), CInterpreterException);
                    EXPECT_THROW(applyBinary(binary, "/", l, r, ValueType::Int, 10),
                                 CInterpreterException);
                    continue;
                }
                const ScriptValue asInt = applyBinary(binary, "op", l, r, ValueType::Int, 10);
                EXPECT_EQ(intOutcome(binary, "op", a, b), asInt.asInt());
                EXPECT_EQ(intBinary(binary, "op", a, b, ValueType::Int).asInt(), asInt.asInt());
                const ScriptValue asFloat = applyBinary(binary, "op", l, r, ValueType::Float, 10);
                EXPECT_TRUE(sameNumber(intBinary(binary, "op", a, b, ValueType::Float).asFloat(),
                                       asFloat.asFloat()));
                EXPECT_EQ(intOutcome(binary, "op", a, b) != 0, conditionTruth(asFloat));
            }
        }
    }
}

TEST(SmallDecimalTest, DeclinesFractionsAndLargeValues) {
    EXPECT_FALSE(smallWhole(BigNumber::parse("0.5")).has_value());
    EXPECT_EQ(smallWhole(BigNumber::parse("-0")), 0);  // a zero is unsigned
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
