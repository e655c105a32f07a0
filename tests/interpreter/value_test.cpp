// Value conversions and the whole-number shortcut of the float arithmetic, which must give
// exactly what the decimal arithmetic gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "interpreter/interpreter_exception.h"
#include "interpreter/script_value.h"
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
    for (const char* text :
         {"0", "1", "-1", "10", "-250", "7", "1000000000", "999999", "2147483647", "-2147483648",
          "123456789012", "-40", "5", "-64", "6", "3125", "1099511627776"}) {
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
                // Whole, ending and recurring quotients, and the int of each.
                const ScriptValue quotient = floatArithmetic(BinaryOp::Divide, "/", l, r);
                auto fast = shortcut(BinaryOp::Divide, l, r);
                ASSERT_TRUE(fast.has_value());
                EXPECT_TRUE(sameNumber(fast->asFloat(), quotient.asFloat()));
                EXPECT_EQ(shortcut(BinaryOp::Divide, l, r, ValueType::Int)->asInt(),
                          toInt(quotient));
            } else {
                // A zero divisor is left to the arithmetic, which reports it.
                EXPECT_FALSE(shortcut(BinaryOp::Remainder, l, r).has_value());
                EXPECT_FALSE(shortcut(BinaryOp::Divide, l, r).has_value());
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

// Bigint operations on operands of one limb take a shortcut; it must give what the 1024-bit
// operations give, wrapping included, in every result type.
TEST(BigIntShortcutTest, MatchesTheWideOperations) {
    const std::uint64_t top = ~std::uint64_t{0};
    const ScriptValue operands[] = {
        ScriptValue::ofBigInt(BigInteger(0)),
        ScriptValue::ofBigInt(BigInteger(1)),
        ScriptValue::ofBigInt(BigInteger(3)),
        ScriptValue::ofBigInt(BigInteger(top)),
        ScriptValue::ofBigInt(BigInteger(1ull << 62)),
        ScriptValue::ofBigInt(BigInteger(1ull << 61)),
        ScriptValue::ofInt(-1),
        ScriptValue::ofInt(7),
        ScriptValue::ofChar('a'),
        ScriptValue::ofBigInt(BigInteger::allOnes()),
    };
    const auto wide = [](BinaryOp op, const BigInteger& a, const BigInteger& b) -> ScriptValue {
        switch (op) {
            case BinaryOp::Add:
                return ScriptValue::ofBigInt(a + b);
            case BinaryOp::Subtract:
                return ScriptValue::ofBigInt(a - b);
            case BinaryOp::Multiply:
                return ScriptValue::ofBigInt(a * b);
            case BinaryOp::Divide:
                return ScriptValue::ofBigInt(a / b);
            case BinaryOp::Remainder:
                return ScriptValue::ofBigInt(a % b);
            case BinaryOp::BitAnd:
                return ScriptValue::ofBigInt(a & b);
            case BinaryOp::BitOr:
                return ScriptValue::ofBigInt(a | b);
            case BinaryOp::BitXor:
                return ScriptValue::ofBigInt(a ^ b);
            case BinaryOp::Equal:
                return ScriptValue::ofInt(a == b);
            case BinaryOp::NotEqual:
                return ScriptValue::ofInt(!(a == b));
            case BinaryOp::Less:
                return ScriptValue::ofInt(a < b);
            case BinaryOp::Greater:
                return ScriptValue::ofInt(b < a);
            case BinaryOp::LessEqual:
                return ScriptValue::ofInt(!(b < a));
            default:
                return ScriptValue::ofInt(!(a < b));
        }
    };
    for (int code = static_cast<int>(BinaryOp::Add);
         code <= static_cast<int>(BinaryOp::GreaterEqual); ++code) {
        const auto op = static_cast<BinaryOp>(code);
        if (op == BinaryOp::ShiftLeft || op == BinaryOp::ShiftRight) continue;
        for (const ScriptValue& l : operands) {
            for (const ScriptValue& r : operands) {
                if (!l.is(ValueType::BigInt) && !r.is(ValueType::BigInt)) continue;
                const BigInteger a = toBigInt(l);
                const BigInteger b = toBigInt(r);
                SCOPED_TRACE(std::to_string(code) + ": " + BigInteger::toDecimalText(a) + ", " +
                             BigInteger::toDecimalText(b));
                if ((op == BinaryOp::Divide || op == BinaryOp::Remainder) && b.isZero()) {
                    EXPECT_THROW(applyBinary(op, "/", l, r, ValueType::Float, 10),
                                 CInterpreterException);
                    continue;
                }
                const ScriptValue expected = wide(op, a, b);
                for (ValueType type : {ValueType::Float, ValueType::Int, ValueType::BigInt}) {
                    EXPECT_EQ(concatText(applyBinary(op, "op", l, r, type, 10)),
                              concatText(convertValue(expected, type, 10)));
                }
            }
        }
    }
}

// % on doubles is fmod, bit for bit: whole operands take an integer shortcut, which must keep
// the sign of a zero remainder and leave fractions and huge values to fmod.
TEST(DoubleRemainderTest, IsFmod) {
    const double values[] = {7, -7, 2, -2, 3.5, -0.0, 1e18, -9e18, 9.3e18, 1e300, 0.1, 6, 4};
    for (double a : values) {
        for (double b : values) {
            if (b == 0.0) continue;
            const ScriptValue r = applyBinary(BinaryOp::Remainder, "%", ScriptValue::ofDouble(a),
                                              ScriptValue::ofDouble(b), ValueType::Double, 10);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(r.asDouble()),
                      std::bit_cast<std::uint64_t>(std::fmod(a, b)))
                << a << " % " << b;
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

// The int of any float is what atoi reads from its text: the integer part of the printed
// digits, saturated to 64 bits, then its low 32 bits.
TEST(ValueConversionTest, IntFromFloatIsAtoiOfItsText) {
    std::mt19937_64 random(31);
    for (int round = 0; round < 20000; ++round) {
        BigNumber x;
        BigInteger::Limbs limbs{};
        for (auto& limb : limbs)
            limb = random();
        x.magnitude = BigInteger::shiftRight(BigInteger::fromLimbs(limbs), random() % 1025);
        x.exponent = static_cast<std::int16_t>(static_cast<int>(random() % 700) - 400);
        x.sign = random() % 2 ? 1 : -1;
        BigNumber::normalize(x);
        const std::string text = BigNumber::toText(x);
        ASSERT_EQ(intFromFloat(x), parseIntText(text)) << text;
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
    // A float beyond the range of a double becomes an infinity above it and a zero below it,
    // each with the float's sign.
    BigNumber tiny = BigNumber::parse("-1");
    tiny.exponent = -400;
    EXPECT_EQ(concatText(convertValue(ScriptValue::ofFloat(tiny), ValueType::Double, 10)),
              "-0.00000000000000000000");
    BigNumber huge = BigNumber::parse("1");
    huge.exponent = 400;
    EXPECT_EQ(concatText(convertValue(ScriptValue::ofFloat(huge), ValueType::Double, 10)), "inf");
    // A string receives a float's text in the interpreter's radix.
    EXPECT_EQ(convertValue(ScriptValue::ofFloat(BigNumber::parse("255")), ValueType::String, 16)
                  .asString(),
              "ff.");
}

// The bytes a new string value of a text is counted for.
std::int64_t bytesOfNewValue(const std::string& text) {
    const std::int64_t start = ScriptValue::ownedBytesOnThisThread();
    ScriptValue v = ScriptValue::ofString(text);
    return ScriptValue::ownedBytesOnThisThread() - start;
}

// A text put in place of a value's own only where releasing the value and making a new one
// would count the same bytes; the count does not move either way.
TEST(ScriptValueTextTest, ReplaceTextOnlyWhereANewValueCountsTheSame) {
    const std::string longText(20, 'a');
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        bool shared;
        bool replaced;
    };
    const Case cases[] = {
        {"ShortForShort", "abc", "xy", false, true},
        {"LongForAsLong", longText, std::string(20, 'b'), false, true},
        {"ShortForLong", longText, "xy", false, false},
        {"LongForShort", "abc", longText, false, false},
        {"Empty", "abc", "", false, false},
        {"SharedText", "abc", "xy", true, false},
    };
    for (const Case& c : cases) {
        ScriptValue v = ScriptValue::ofString(c.before);
        ScriptValue other = c.shared ? v : ScriptValue();
        const std::int64_t start = ScriptValue::ownedBytesOnThisThread();
        EXPECT_EQ(v.replaceText(c.after), c.replaced) << c.name;
        EXPECT_EQ(ScriptValue::ownedBytesOnThisThread(), start) << c.name;
        EXPECT_EQ(v.asString(), c.replaced ? c.after : c.before) << c.name;
        if (c.replaced) {
            EXPECT_EQ(bytesOfNewValue(c.after), bytesOfNewValue(c.before)) << c.name;
        }
        if (c.shared) {
            EXPECT_EQ(other.asString(), c.before) << c.name;
        }
    }
}

TEST(ValueTextTest, AtoiSemantics) {
    EXPECT_EQ(parseIntText("  -12abc"), -12);
    EXPECT_EQ(parseIntText("+7"), 7);
    EXPECT_EQ(parseIntText("abc"), 0);
    EXPECT_EQ(parseIntText("99999999999999999999999"), -1);  // saturates, then low 32 bits
}

// strtod: a number past the largest double is an infinity, one below the smallest is a zero,
// each with its sign, however its digits and exponent place it.
TEST(ValueTextTest, StrtodSemanticsOutsideTheRange) {
    struct Case {
        const char* text;
        const char* printed;
    };
    for (const Case& c : {
             Case{"1e-400", "0.00000000000000000000"},
             Case{" -1e-400", "-0.00000000000000000000"},
             Case{"0.0000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000001",
                  "0.00000000000000000000"},
             Case{"123456e-330", "0.00000000000000000000"},
             Case{"0.000001e400", "inf"},
             Case{"1e309", "inf"},
             Case{"-12e99999999999999999999", "-inf"},
             Case{"+5e-99999999999999999999", "0.00000000000000000000"},
         }) {
        EXPECT_EQ(doubleText(parseDoubleText(c.text)), c.printed) << c.text;
    }
    EXPECT_GT(parseDoubleText("1e-310"), 0.0);  // a subnormal is no underflow
}

}  // namespace
}  // namespace numiko
