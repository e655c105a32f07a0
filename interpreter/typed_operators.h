// The operator routines: each computes a pair of operands of any types in the higher of
// their types (char and int, then double, then bigint, then float) and converts the
// outcome to the result type the expression level asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interpreter/script_value.h"

namespace numiko {

enum class BinaryOp {
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    BitAnd,
    BitOr,
    BitXor,
    ShiftLeft,
    ShiftRight,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    LogicalAnd,
    LogicalOr,
};

// The longest text a string operation makes; a text doubled in a loop would soon take all
// memory, so a longer one ends the run first.
inline constexpr std::size_t kMaxTextLength = std::size_t{64} << 20;

// The operator of an operator token ("+", "<=", "&&") or of a compound assignment ("+=").
std::optional<BinaryOp> binaryOpOf(std::string_view text);

// Raises "division by zero" (with opText as detail) for a zero divisor of any type.
ScriptValue applyBinary(BinaryOp op, std::string_view opText, const ScriptValue& left,
                        const ScriptValue& right, ValueType resultType, int radix);

// The shortcut of the float arithmetic for +, -, *, /, % and the comparisons of whole
// operands well inside 64 bits (ints, chars, floats that are whole numbers): the outcome the
// decimal arithmetic gives, converted to resultType, building a decimal only for a quotient
// that is not whole. nullopt for any other operator or operand, for a zero divisor and for a
// product that could leave 64 bits.
std::optional<ScriptValue> wholeFloatOp(BinaryOp op, const ScriptValue& left,
                                        const ScriptValue& right, ValueType resultType, int radix);

// applyBinary for two int operands and an operator other than && and ||, whose result type
// is int or float: the same outcome without the general dispatch.
ScriptValue intBinary(BinaryOp op, std::string_view opText, int left, int right,
                      ValueType resultType);
// The int that intBinary's outcome gives as an int or as a condition; the commonest
// operators inline, the others through intOutcomeOf.
int intOutcomeOf(BinaryOp op, std::string_view opText, int left, int right);
[[gnu::always_inline]] inline int intOutcome(BinaryOp op, std::string_view opText, int left,
                                             int right) {
    const auto wrap = [](std::uint32_t v) { return static_cast<int>(v); };
    switch (op) {
        case BinaryOp::Add:
            return wrap(static_cast<std::uint32_t>(left) + static_cast<std::uint32_t>(right));
        case BinaryOp::Subtract:
            return wrap(static_cast<std::uint32_t>(left) - static_cast<std::uint32_t>(right));
        case BinaryOp::Multiply:
            return wrap(static_cast<std::uint32_t>(left) * static_cast<std::uint32_t>(right));
        case BinaryOp::Remainder:
            // A zero divisor raises its error and -1 cannot overflow out there.
            if (right == 0 || right == -1) return intOutcomeOf(op, opText, left, right);
            return left % right;
        case BinaryOp::Equal:
            return left == right ? 1 : 0;
        case BinaryOp::NotEqual:
            return left != right ? 1 : 0;
        case BinaryOp::Less:
            return left < right ? 1 : 0;
        case BinaryOp::Greater:
            return left > right ? 1 : 0;
        case BinaryOp::LessEqual:
            return left <= right ? 1 : 0;
        case BinaryOp::GreaterEqual:
            return left >= right ? 1 : 0;
        default:
            return intOutcomeOf(op, opText, left, right);
    }
}

// The float arithmetic on the decimals of both operands, without the shortcut: what
// applyBinary computes for float operands the shortcut declines (before the conversion to
// the result type).
ScriptValue floatArithmetic(BinaryOp op, std::string_view opText, const ScriptValue& left,
                            const ScriptValue& right);

// a % b of two doubles (b not zero) as the operator computes it.
double doubleRemainder(double a, double b);
// A comparison operator on two doubles as the operator computes it (NaN included), and on
// two whole numbers.
bool compareDoubles(BinaryOp op, double a, double b);
bool compareWholes(BinaryOp op, std::int64_t a, std::int64_t b);

// text + more for a string value text, stored into text by extending its own text: the
// cost is that of what is appended, so a string built piece by piece takes linear time.
void appendInPlace(ScriptValue& text, const ScriptValue& more);

// Prefix operators on the operand's own type.
ScriptValue increment(const ScriptValue& v, int delta);
ScriptValue logicalNot(const ScriptValue& v);
ScriptValue complement(const ScriptValue& v);
ScriptValue negate(const ScriptValue& v);

}  // namespace numiko
