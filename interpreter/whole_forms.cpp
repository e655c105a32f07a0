// Pure forms whose operands are small whole numbers: n % 2 == 0, n = n * 3 + 1 on a float or
// a bigint n. The enclosure reading (approximate_forms.cpp) takes these too, but builds an
// enclosure-sized value per operand; here each value is one 64-bit number and its type's
// rank, so a step costs about what the same on an int costs. Every outcome given here is the
// one the enclosure reading gives; where an operand is anything else (a double, a fraction, a
// text, a number of 62 bits or more) or an outcome would leave that range, the reading
// declines and the enclosure reading runs from the start, which reads the same pure operands
// again and raises any error at the same place.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "interpreter/script_interpreter.h"
#include "interpreter/small_decimal.h"

namespace numiko {

// A whole number and the rank of the type the operators compute it in.
struct WholeOperand {
    enum class Rank : std::uint8_t { Int, BigInt, Float };
    Rank rank = Rank::Int;
    std::int64_t value = 0;  // an int's value stays in 32 bits; others below kSmallWholeLimit
};

namespace {

using Rank = WholeOperand::Rank;

bool small(std::int64_t v) {
    return v > -kSmallWholeLimit && v < kSmallWholeLimit;
}

[[gnu::always_inline]] inline bool wholeValueOf(const ScriptValue& v, WholeOperand& out) {
    if (v.isInt()) {
        out = {Rank::Int, v.asInt()};
        return true;
    }
    if (const std::int64_t* whole = v.wholeFloat()) {
        out = {Rank::Float, *whole};
        return true;
    }
    if (!v.is(ValueType::BigInt)) return false;
    const BigInteger& b = v.asBigInt();
    if (b.usedLimbs() > 1 || b.limbs()[0] >= static_cast<std::uint64_t>(kSmallWholeLimit)) {
        return false;
    }
    out = {Rank::BigInt, static_cast<std::int64_t>(b.limbs()[0])};
    return true;
}

// Two ints in the int arithmetic, wrapping in 32 bits.
[[gnu::always_inline]] inline bool intOperation(BinaryOp op, std::int64_t x, std::int64_t y,
                                                std::int64_t& out) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    switch (op) {
        case BinaryOp::Add:
            out = static_cast<int>(ux + uy);
            return true;
        case BinaryOp::Subtract:
            out = static_cast<int>(ux - uy);
            return true;
        case BinaryOp::Multiply:
            out = static_cast<int>(ux * uy);
            return true;
        case BinaryOp::Divide:
            if (y == 0) return false;
            out = y == -1 ? static_cast<int>(0u - ux) : x / y;
            return true;
        default:
            if (y == 0) return false;
            out = y == -1 ? 0 : x % y;
            return true;
    }
}

// x / y and x % y, truncated, for y not zero; a power of two by a shift and a mask (n / 2,
// n % 2), the division instruction being slow.
bool byPowerOfTwo(std::int64_t x, std::int64_t y) {
    return x >= 0 && y > 0 && (y & (y - 1)) == 0;
}
[[gnu::always_inline]] inline std::int64_t quotient(std::int64_t x, std::int64_t y) {
    if (byPowerOfTwo(x, y)) return x >> std::countr_zero(static_cast<std::uint64_t>(y));
    return x / y;
}
[[gnu::always_inline]] inline std::int64_t remainder(std::int64_t x, std::int64_t y) {
    if (byPowerOfTwo(x, y)) return x & (y - 1);
    return x % y;
}

// Two whole numbers in the float arithmetic: exact, a quotient only when it is whole, the
// remainder truncated.
[[gnu::always_inline]] inline bool floatOperation(BinaryOp op, std::int64_t x, std::int64_t y,
                                                  std::int64_t& out) {
    switch (op) {
        case BinaryOp::Add:
            out = x + y;  // both below 2^62: no overflow
            return true;
        case BinaryOp::Subtract:
            out = x - y;
            return true;
        case BinaryOp::Multiply:
            return !__builtin_mul_overflow(x, y, &out);
        case BinaryOp::Divide:
            if (y == 0 || remainder(x, y) != 0) return false;
            out = quotient(x, y);
            return true;
        default:
            if (y == 0) return false;
            out = remainder(x, y);
            return true;
    }
}

// The bigint arithmetic of numbers not below zero: a difference below zero wraps in 1024
// bits, and a quotient truncates.
[[gnu::always_inline]] inline bool bigIntOperation(BinaryOp op, std::int64_t x, std::int64_t y,
                                                   std::int64_t& out) {
    if (x < 0 || y < 0 || (op == BinaryOp::Subtract && x < y)) return false;
    if (op != BinaryOp::Divide) return floatOperation(op, x, y, out);
    if (y == 0) return false;
    out = quotient(x, y);
    return true;
}

// What a binary operator of two whole operands gives: a float in the higher of their types.
[[gnu::always_inline]] inline bool combined(BinaryOp op, const WholeOperand& a,
                                            const WholeOperand& b, WholeOperand& out) {
    std::int64_t v = 0;
    bool known = false;
    switch (std::max(a.rank, b.rank)) {
        case Rank::Int:
            known = intOperation(op, a.value, b.value, v);
            break;
        case Rank::BigInt:
            known = bigIntOperation(op, a.value, b.value, v);
            break;
        default:
            known = floatOperation(op, a.value, b.value, v);
            break;
    }
    if (!known || !small(v)) return false;
    out = {Rank::Float, v};
    return true;
}

int orderOf(std::int64_t x, std::int64_t y) {
    return x < y ? -1 : x > y ? 1 : 0;
}

// The order of two whole operands in the higher of their types; in the bigint arithmetic an
// int below zero is a 1024-bit number, above every other.
[[gnu::always_inline]] inline int wholeOrder(const WholeOperand& a, const WholeOperand& b) {
    const std::int64_t x = a.value;
    const std::int64_t y = b.value;
    if (std::max(a.rank, b.rank) == Rank::BigInt && (x < 0 || y < 0)) {
        return x < 0 ? (y < 0 ? orderOf(x, y) : 1) : -1;
    }
    return orderOf(x, y);
}

// Rounds a whole-number reading of a form is passed over after it declined.
constexpr std::uint8_t kSkipsAfterDecline = 255;

// Whether to try the whole-number reading of the form now; once it declines, the next rounds
// go straight to the enclosure reading, and a later one tries again.
bool worthTrying(const Form& f) {
    if (f.wholeSkips == 0) return true;
    --f.wholeSkips;
    return false;
}

bool declined(const Form& f) {
    f.wholeSkips = kSkipsAfterDecline;
    return false;
}

bool isComparison(BinaryOp op) {
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

}  // namespace

// Variables and constants, the commonest operands, and operations of two of them (n % 2,
// n * 3) are read here; others by wholeOperand.
[[gnu::always_inline]] inline bool ScriptInterpreter::wholeLeaf(const Form& f, WholeOperand& out) {
    auto plain = [this](const Form& operand, WholeOperand& value) __attribute__((always_inline)) {
        if (operand.kind == FormKind::Variable) {
            return wholeValueOf(*requiredVariable(operand.slot), value);
        }
        return wholeValueOf(operand.constant, value);
    };
    auto isPlain = [](const Form& operand) {
        return operand.kind == FormKind::Variable || operand.kind == FormKind::Constant;
    };
    if (isPlain(f)) return plain(f, out);
    if (f.kind == FormKind::Binary && isPlain(*f.a) && isPlain(*f.b) &&
        f.op <= BinaryOp::Remainder && f.rule != ResultRule::LeftType) {
        WholeOperand left;
        WholeOperand right;
        return plain(*f.a, left) && plain(*f.b, right) && combined(f.op, left, right, out);
    }
    return wholeOperand(f, out);
}

// The operands in the order the evaluator reads them, left before right.
bool ScriptInterpreter::wholeOperand(const Form& f, WholeOperand& out) {
    switch (f.kind) {
        case FormKind::Variable:
        case FormKind::Constant:
            return wholeLeaf(f, out);
        case FormKind::Binary: {
            if (f.op > BinaryOp::Remainder || f.rule == ResultRule::LeftType) return false;
            WholeOperand left;
            WholeOperand right;
            return wholeLeaf(*f.a, left) && wholeLeaf(*f.b, right) &&
                   combined(f.op, left, right, out);
        }
        case FormKind::Negate:
            if (!wholeOperand(*f.a, out) || out.rank == Rank::BigInt) return false;
            out.value = out.rank == Rank::Int
                            ? static_cast<int>(0u - static_cast<std::uint32_t>(out.value))
                            : -out.value;
            return true;
        case FormKind::Element: {
            ScriptValue scratch;
            const ScriptValue* v = plainOperand(f, scratch);
            return v != nullptr && wholeValueOf(*v, out);
        }
        default:
            return false;
    }
}

// What approximateTruth gives for a comparison of whole operands, tried before it.
bool ScriptInterpreter::wholeTruth(const Form& f, bool& outcome) {
    if (f.kind != FormKind::Binary || !isComparison(f.op) || !f.pure || !worthTrying(f)) {
        return false;
    }
    WholeOperand left;
    WholeOperand right;
    if (!wholeLeaf(*f.a, left) || !wholeLeaf(*f.b, right)) return declined(f);
    const int order = wholeOrder(left, right);
    switch (f.op) {
        case BinaryOp::Equal:
            outcome = order == 0;
            break;
        case BinaryOp::NotEqual:
            outcome = order != 0;
            break;
        case BinaryOp::Less:
            outcome = order < 0;
            break;
        case BinaryOp::Greater:
            outcome = order > 0;
            break;
        case BinaryOp::LessEqual:
            outcome = order <= 0;
            break;
        default:
            outcome = order >= 0;
            break;
    }
    return true;
}

// storeApproximate of a whole value into a float or a bigint variable (a bigint takes its
// magnitude; an int below zero is a 1024-bit number, left to the general path).
bool ScriptInterpreter::storeWhole(ScriptValue& variable, ValueType target, const Form& form) {
    if (!worthTrying(form)) return false;
    WholeOperand value;
    if (!wholeLeaf(form, value)) return declined(form);
    if (target == ValueType::Float) {
        variable = ScriptValue::ofWholeFloat(value.value);
        return true;
    }
    if (value.rank == Rank::Int && value.value < 0) return false;
    const std::int64_t n = value.value;
    variable.bigIntForUpdate().assignTwoLimbs(static_cast<std::uint64_t>(n < 0 ? -n : n), 0);
    return true;
}

}  // namespace numiko
