// Assignments and conditions without making values: s = s + 1 / (k * k) computes its float
// sum exactly and rounds it into the double s, which costs 1024-bit divisions and additions;
// n = n * 3 + 1 on a bigint makes a float of the product and a bigint of the sum. Read again
// with each whole number kept exactly in 128 bits and every other float result as an
// enclosure of its exact value (numeric/decimal_enclosure.h), the same expression gives the
// same double, bigint or whole float, or the same order of two numbers, in a few machine
// operations: whenever the enclosures tell it. When they do not, the statement runs as it
// always does. Only pure forms are read so: reading them twice changes nothing, and an error
// they raise is raised by either reading at the same place.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "interpreter/script_interpreter.h"
#include "interpreter/small_decimal.h"
#include "interpreter/typed_operators.h"
#include "numeric/decimal_enclosure.h"

namespace numiko {

using Wide = __int128;

namespace {

// Whole numbers are kept exactly below this magnitude, so that a sum of two stays in range.
constexpr Wide kWideLimit = Wide{1} << 126;

bool inWideRange(Wide v) {
    return v > -kWideLimit && v < kWideLimit;
}

// x / y and x % y, truncated, for y not zero: a dividend not below zero and a power of two
// by shifting, others in 64 bits where both fit (a division instruction gives both, and the
// 128-bit division is a long routine).
struct Division {
    Wide quotient;
    Wide remainder;
};
bool fitsInt64(Wide v) {
    return v > std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
}
Division divided(Wide x, Wide y) {
    if (x >= 0 && y > x) return {0, x};  // 1 / (k * k): no division at all
    if (x >= 0 && y > 0 && y < (Wide{1} << 64) && (y & (y - 1)) == 0) {
        const int shift = std::countr_zero(static_cast<std::uint64_t>(y));
        return {x >> shift, x & (y - 1)};
    }
    if (fitsInt64(x) && fitsInt64(y)) {
        const auto a = static_cast<std::int64_t>(x);
        const auto b = static_cast<std::int64_t>(y);
        return {a / b, a % b};
    }
    return {x / y, x % y};
}

}  // namespace

// A value as the operators see it: an int, a double, a bigint, a float that is a whole number
// (all exactly), or another float known by its enclosure.
struct Approximation {
    enum class Kind : std::uint8_t { Int, Double, BigInt, Whole, Float };
    Kind kind = Kind::Int;
    // Set by the reader for a bigint or float target, which only whole numbers fit: a value
    // that is not one ends the reading at once.
    bool wholesOnly = false;
    // Set with the kind that uses them.
    int integer;
    double number;
    Wide wide;  // bigints (never negative) and whole floats
    DecimalEnclosure decimal;

    // The order of the types the operators compute in: int, double, bigint, float.
    int rank() const {
        constexpr int kRanks[] = {0, 1, 2, 3, 3};
        return kRanks[static_cast<int>(kind)];
    }
    bool isWhole() const {
        return kind == Kind::Int || kind == Kind::BigInt || kind == Kind::Whole;
    }
    Wide whole() const { return kind == Kind::Int ? Wide{integer} : wide; }
    double asDouble() const { return kind == Kind::Int ? integer : number; }
    std::optional<DecimalEnclosure> asDecimal() const {
        switch (kind) {
            case Kind::Double:
                return DecimalEnclosure::ofDouble(number);
            case Kind::Float:
                return decimal;
            default:
                return DecimalEnclosure::exactWhole(whole());
        }
    }
    bool setWhole(Wide v) {
        if (!inWideRange(v)) return false;
        kind = Kind::Whole;
        wide = v;
        return true;
    }
    bool setDecimal(const std::optional<DecimalEnclosure>& d) {
        if (!d || wholesOnly) return false;
        kind = Kind::Float;
        decimal = *d;
        return true;
    }
};

namespace {

bool valueOf(const ScriptValue& v, Approximation& out) {
    switch (v.type()) {
        case ValueType::Int:
            out.kind = Approximation::Kind::Int;
            out.integer = v.asInt();
            return true;
        case ValueType::Double:
            if (out.wholesOnly) return false;
            out.kind = Approximation::Kind::Double;
            out.number = v.asDouble();
            return true;
        case ValueType::BigInt: {
            const BigInteger& b = v.asBigInt();
            if (b.usedLimbs() > 2) return false;
            const Wide n = (Wide{b.limbs()[1]} << 64) | b.limbs()[0];
            if (n >= kWideLimit) return false;
            out.kind = Approximation::Kind::BigInt;
            out.wide = n;
            return true;
        }
        case ValueType::Float:
            if (const std::int64_t* whole = v.wholeFloat()) return out.setWhole(*whole);
            return out.setDecimal(DecimalEnclosure::ofDecimal(*v.decimalFloat()));
        default:
            return false;  // chars wrap as chars, and a text is no number
    }
}

// ============================== The operators ==============================

// The int arithmetic of two ints, wrapping in 32 bits; its outcome becomes a float.
bool intOperation(BinaryOp op, int x, int y, Approximation& out) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    if ((op == BinaryOp::Divide || op == BinaryOp::Remainder) && y == 0) return false;
    switch (op) {
        case BinaryOp::Add:
            return out.setWhole(static_cast<int>(ux + uy));
        case BinaryOp::Subtract:
            return out.setWhole(static_cast<int>(ux - uy));
        case BinaryOp::Multiply:
            return out.setWhole(static_cast<int>(ux * uy));
        case BinaryOp::Divide:
            return out.setWhole(y == -1 ? static_cast<int>(0u - ux) : x / y);
        default:
            return out.setWhole(y == -1 ? 0 : x % y);
    }
}

// The double arithmetic; its outcome becomes a float as its 20 fraction digits read.
bool doubleOperation(BinaryOp op, double x, double y, Approximation& out) {
    if ((op == BinaryOp::Divide || op == BinaryOp::Remainder) && y == 0.0) return false;
    double outcome = 0.0;
    switch (op) {
        case BinaryOp::Add:
            outcome = x + y;
            break;
        case BinaryOp::Subtract:
            outcome = x - y;
            break;
        case BinaryOp::Multiply:
            outcome = x * y;
            break;
        case BinaryOp::Divide:
            outcome = x / y;
            break;
        default:
            outcome = doubleRemainder(x, y);
            break;
    }
    if (std::trunc(outcome) == outcome && outcome > -0x1p126 && outcome < 0x1p126) {
        // Through 64 bits where it fits, which the processor converts itself.
        if (outcome > -0x1p62 && outcome < 0x1p62) {
            return out.setWhole(static_cast<std::int64_t>(outcome));
        }
        return out.setWhole(static_cast<Wide>(outcome));
    }
    return out.setDecimal(DecimalEnclosure::ofDouble(outcome));
}

// Two whole numbers, exactly; a quotient that is not whole, and a product past the range,
// as enclosures of what the decimal arithmetic gives. Signs are kept, % truncates.
bool wholeOperation(BinaryOp op, Wide x, Wide y, Approximation& out) {
    if ((op == BinaryOp::Divide || op == BinaryOp::Remainder) && y == 0) return false;
    Wide product = 0;
    switch (op) {
        case BinaryOp::Add:
            return out.setWhole(x + y);
        case BinaryOp::Subtract:
            return out.setWhole(x - y);
        case BinaryOp::Multiply:
            if (!__builtin_mul_overflow(x, y, &product) && out.setWhole(product)) return true;
            break;
        case BinaryOp::Divide:
            if (const Division d = divided(x, y); d.remainder == 0) return out.setWhole(d.quotient);
            break;
        default:
            return out.setWhole(divided(x, y).remainder);
    }
    const auto a = DecimalEnclosure::exactWhole(x);
    const auto b = DecimalEnclosure::exactWhole(y);
    if (!a || !b) return false;
    return out.setDecimal(op == BinaryOp::Multiply ? DecimalEnclosure::multiply(*a, *b)
                                                   : DecimalEnclosure::divide(*a, *b));
}

// The bigint arithmetic of numbers that are not negative (an int below zero is a 1024-bit
// number, left to the bigint arithmetic); a difference below zero wraps there too.
bool bigIntOperation(BinaryOp op, const Approximation& a, const Approximation& b,
                     Approximation& out) {
    if (a.kind == Approximation::Kind::Double || b.kind == Approximation::Kind::Double) {
        return false;
    }
    const Wide x = a.whole();
    const Wide y = b.whole();
    if (x < 0 || y < 0 || (op == BinaryOp::Subtract && x < y)) return false;
    if (op == BinaryOp::Multiply || op == BinaryOp::Divide) {
        // Whole quotients of bigints truncate; products must stay exact.
        if (op == BinaryOp::Divide) return y != 0 && out.setWhole(divided(x, y).quotient);
        Wide product = 0;
        return !__builtin_mul_overflow(x, y, &product) && out.setWhole(product);
    }
    return wholeOperation(op, x, y, out);
}

// The float arithmetic, on the decimals of both operands.
bool floatOperation(BinaryOp op, const Approximation& a, const Approximation& b,
                    Approximation& out) {
    if (a.isWhole() && b.isWhole()) return wholeOperation(op, a.whole(), b.whole(), out);
    const std::optional<DecimalEnclosure> x = a.asDecimal();
    const std::optional<DecimalEnclosure> y = b.asDecimal();
    if (!x || !y) return false;
    switch (op) {
        case BinaryOp::Add:
            return out.setDecimal(DecimalEnclosure::add(*x, *y));
        case BinaryOp::Subtract:
            return out.setDecimal(DecimalEnclosure::subtract(*x, *y));
        case BinaryOp::Multiply:
            return out.setDecimal(DecimalEnclosure::multiply(*x, *y));
        case BinaryOp::Divide:
            return out.setDecimal(DecimalEnclosure::divide(*x, *y));
        default:
            return false;  // % of a fraction takes integer parts
    }
}

// What applyBinary computes for + - * / %, in the higher type of the two, as a float; false
// where it would raise an error or where the enclosures cannot follow.
bool combine(BinaryOp op, const Approximation& a, const Approximation& b, Approximation& out) {
    switch (std::max(a.rank(), b.rank())) {
        case 0:
            return intOperation(op, a.integer, b.integer, out);
        case 1:
            return doubleOperation(op, a.asDouble(), b.asDouble(), out);
        case 2:
            return bigIntOperation(op, a, b, out);
        default:
            return floatOperation(op, a, b, out);
    }
}

// ============================== Comparisons ==============================

bool holds(BinaryOp op, int order) {
    switch (op) {
        case BinaryOp::Equal:
            return order == 0;
        case BinaryOp::NotEqual:
            return order != 0;
        case BinaryOp::Less:
            return order < 0;
        case BinaryOp::Greater:
            return order > 0;
        case BinaryOp::LessEqual:
            return order <= 0;
        default:
            return order >= 0;
    }
}

int orderOf(Wide x, Wide y) {
    return x < y ? -1 : x > y ? 1 : 0;
}

// The order of two bigint operands: an int below zero is a 1024-bit number, above them all.
std::optional<int> bigIntOrder(const Approximation& a, const Approximation& b) {
    if (a.kind == Approximation::Kind::Double || b.kind == Approximation::Kind::Double) {
        return std::nullopt;
    }
    const Wide x = a.whole();
    const Wide y = b.whole();
    if (x < 0 || y < 0) return x < 0 ? (y < 0 ? orderOf(x, y) : 1) : -1;
    return orderOf(x, y);
}

std::optional<int> floatOrder(const Approximation& a, const Approximation& b) {
    if (a.isWhole() && b.isWhole()) return orderOf(a.whole(), b.whole());
    const std::optional<DecimalEnclosure> x = a.asDecimal();
    const std::optional<DecimalEnclosure> y = b.asDecimal();
    if (!x || !y) return std::nullopt;
    return DecimalEnclosure::order(*x, *y);
}

// A comparison in the higher type of its operands; false where the enclosures overlap.
bool compareApproximations(BinaryOp op, const Approximation& a, const Approximation& b,
                           bool& outcome) {
    std::optional<int> order;
    switch (std::max(a.rank(), b.rank())) {
        case 0:
            order = orderOf(a.integer, b.integer);
            break;
        case 1:
            outcome = compareDoubles(op, a.asDouble(), b.asDouble());
            return true;
        case 2:
            order = bigIntOrder(a, b);
            break;
        default:
            order = floatOrder(a, b);
            break;
    }
    if (!order) return false;
    outcome = holds(op, *order);
    return true;
}

bool isComparison(BinaryOp op) {
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

// -v in the operand's own type; a bigint's negation is a 1024-bit number.
bool negateInPlace(Approximation& v) {
    switch (v.kind) {
        case Approximation::Kind::Int:
            v.integer = static_cast<int>(0u - static_cast<std::uint32_t>(v.integer));
            return true;
        case Approximation::Kind::Double:
            v.number = -v.number;
            return true;
        case Approximation::Kind::BigInt:
            return false;
        case Approximation::Kind::Whole:
            v.wide = -v.wide;
            return true;
        default:
            v.decimal = v.decimal.negated();
            return true;
    }
}

// ============================== Stores ==============================

// The double a value stores as: the nearest to it, half to even.
std::optional<double> doubleOf(const Approximation& v) {
    switch (v.kind) {
        case Approximation::Kind::Int:
        case Approximation::Kind::Double:
            return v.asDouble();
        case Approximation::Kind::Float:
            return v.decimal.nearestDouble();
        default: {
            const Wide n = v.whole();
            if (n > -(Wide{1} << 53) && n < (Wide{1} << 53)) return static_cast<double>(n);
            const auto enclosure = DecimalEnclosure::exactWhole(n);
            return enclosure ? enclosure->nearestDouble() : std::nullopt;
        }
    }
}

// A bigint takes the magnitude of a whole number (an int below zero is a 1024-bit number).
bool storeBigInt(ScriptValue& variable, const Approximation& v) {
    if (!v.isWhole() || (v.kind == Approximation::Kind::Int && v.integer < 0)) return false;
    Wide n = v.whole();
    if (n < 0) n = -n;
    const auto magnitude = static_cast<unsigned __int128>(n);
    variable.bigIntForUpdate().assignTwoLimbs(static_cast<std::uint64_t>(magnitude),
                                              static_cast<std::uint64_t>(magnitude >> 64));
    return true;
}

bool storeWholeFloat(ScriptValue& variable, const Approximation& v) {
    if (!v.isWhole()) return false;
    const Wide n = v.whole();
    if (n <= -kSmallWholeLimit || n >= kSmallWholeLimit) return false;
    variable = ScriptValue::ofWholeFloat(static_cast<std::int64_t>(n));
    return true;
}

// Forms worth reading so for a target of the type: a bigint would otherwise make a value of
// even a plain operand; doubles and floats gain only on operations.
bool worthReading(ValueType target, const Form& form) {
    if (!form.pure) return false;
    if (target == ValueType::BigInt) return true;
    return form.kind == FormKind::Binary || form.kind == FormKind::Negate;
}

}  // namespace

// Operands in the order the evaluator reads them, left before right.
bool ScriptInterpreter::approximate(const Form& f, Approximation& out) {
    switch (f.kind) {
        case FormKind::Constant:
            return valueOf(f.constant, out);
        case FormKind::Variable:
            return valueOf(*requiredVariable(f.slot), out);
        case FormKind::Element: {
            ScriptValue scratch;
            const ScriptValue* v = plainOperand(f, scratch);
            return v != nullptr && valueOf(*v, out);
        }
        case FormKind::Negate:
            return approximate(*f.a, out) && negateInPlace(out);
        case FormKind::Binary: {
            if (f.op > BinaryOp::Remainder || f.rule == ResultRule::LeftType) return false;
            // Constants and variables, the commonest operands, are read here.
            auto read = [this](const Form& operand, Approximation& value) {
                if (operand.kind == FormKind::Constant) return valueOf(operand.constant, value);
                if (operand.kind == FormKind::Variable) {
                    return valueOf(*requiredVariable(operand.slot), value);
                }
                return approximate(operand, value);
            };
            Approximation left;
            left.wholesOnly = out.wholesOnly;
            if (!read(*f.a, left)) return false;
            Approximation right;
            right.wholesOnly = out.wholesOnly;
            return read(*f.b, right) && combine(f.op, left, right, out);
        }
        default:
            return false;
    }
}

// The truth of a condition comparing pure operands, when their values tell it; false to
// evaluate it as before.
bool ScriptInterpreter::approximateTruth(const Form& f, bool& outcome) {
    if (f.kind != FormKind::Binary || !isComparison(f.op) || !f.pure) return false;
    Approximation left;
    if (!approximate(*f.a, left)) return false;
    Approximation right;
    return approximate(*f.b, right) && compareApproximations(f.op, left, right, outcome);
}

// variable = form for a double, bigint or float variable, when the form's value is known
// exactly as the variable takes it (a bigint's number is changed in place); false, with
// nothing changed, for the assignment to run as it always does.
bool ScriptInterpreter::storeApproximate(ScriptValue& variable, const Form& form) {
    const ValueType target = variable.type();
    if (!worthReading(target, form)) return false;
    if (target != ValueType::Double && storeWhole(variable, target, form)) return true;
    Approximation value;
    value.wholesOnly = target != ValueType::Double;
    if (!approximate(form, value)) return false;
    switch (target) {
        case ValueType::Double: {
            const std::optional<double> d = doubleOf(value);
            if (!d) return false;
            variable = ScriptValue::ofDouble(*d);
            return true;
        }
        case ValueType::BigInt:
            return storeBigInt(variable, value);
        default:
            return storeWholeFloat(variable, value);
    }
}

}  // namespace numiko
