// Double assignments without decimals: s = s + 1 / (k * k) computes its float sum exactly
// and rounds it into the double s, which costs 1024-bit divisions and additions. Read again
// with each float result as an enclosure of the exact value (numeric/decimal_enclosure.h),
// the same expression gives the same double at the cost of a few floating-point operations,
// whenever the enclosure names it; when it does not, the assignment runs as it always does.
// Only pure forms are read so: reading them twice changes nothing, and an error they raise
// is raised by either reading at the same place.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "interpreter/script_interpreter.h"
#include "interpreter/typed_operators.h"
#include "numeric/decimal_enclosure.h"

namespace numiko {

// A value as the operators see it: an int, a double, or a float known by its enclosure.
struct Approximation {
    enum class Kind : std::uint8_t { Int, Double, Float };
    Kind kind = Kind::Int;
    int integer = 0;
    double number = 0.0;
    DecimalEnclosure decimal;

    // The order of the types the operators compute in (char and int, double, float).
    int rank() const { return kind == Kind::Int ? 0 : kind == Kind::Double ? 1 : 3; }
    double asDouble() const { return kind == Kind::Int ? integer : number; }
    std::optional<DecimalEnclosure> asDecimal() const {
        if (kind == Kind::Int) return DecimalEnclosure::exactWhole(integer);
        if (kind == Kind::Double) return DecimalEnclosure::ofDouble(number);
        return decimal;
    }
    bool setDecimal(const std::optional<DecimalEnclosure>& d) {
        if (!d) return false;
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
            out.kind = Approximation::Kind::Double;
            out.number = v.asDouble();
            return true;
        case ValueType::Float:
            if (const std::int64_t* whole = v.wholeFloat()) {
                return out.setDecimal(DecimalEnclosure::exactWhole(*whole));
            }
            return out.setDecimal(DecimalEnclosure::ofDecimal(*v.decimalFloat()));
        default:
            return false;  // chars wrap as chars, texts and bigints are no numbers here
    }
}

// The int arithmetic of two ints, whose outcome becomes a float (a whole number).
bool intOperation(BinaryOp op, int x, int y, Approximation& out) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    std::uint32_t outcome = 0;
    switch (op) {
        case BinaryOp::Add:
            outcome = ux + uy;
            break;
        case BinaryOp::Subtract:
            outcome = ux - uy;
            break;
        case BinaryOp::Multiply:
            outcome = ux * uy;
            break;
        case BinaryOp::Divide:
            if (y == 0) return false;
            outcome = y == -1 ? 0u - ux : static_cast<std::uint32_t>(x / y);
            break;
        default:  // remainder
            if (y == 0) return false;
            outcome = y == -1 ? 0u : static_cast<std::uint32_t>(x % y);
            break;
    }
    return out.setDecimal(DecimalEnclosure::exactWhole(static_cast<int>(outcome)));
}

// The double arithmetic, whose outcome becomes a float as its 20 fraction digits read.
bool doubleOperation(BinaryOp op, double x, double y, Approximation& out) {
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
            if (y == 0.0) return false;
            outcome = x / y;
            break;
        default:  // remainder
            if (y == 0.0) return false;
            outcome = doubleRemainder(x, y);
            break;
    }
    return out.setDecimal(DecimalEnclosure::ofDouble(outcome));
}

// % of floats on whole numbers: the truncated remainder, with the dividend's sign. Other
// operands, and a zero divisor, are left to the decimal arithmetic.
bool wholeRemainder(const DecimalEnclosure& x, const DecimalEnclosure& y, Approximation& out) {
    const std::optional<std::int64_t> a = x.whole();
    const std::optional<std::int64_t> b = y.whole();
    if (!a || !b || *b == 0) return false;
    return out.setDecimal(DecimalEnclosure::exactWhole(*a % *b));
}

// The float arithmetic, on the decimals of both operands.
bool floatOperation(BinaryOp op, const Approximation& a, const Approximation& b,
                    Approximation& out) {
    const std::optional<DecimalEnclosure> x = a.asDecimal();
    const std::optional<DecimalEnclosure> y = b.asDecimal();
    if (!x || !y) return false;
    if (op == BinaryOp::Remainder) return wholeRemainder(*x, *y, out);
    switch (op) {
        case BinaryOp::Add:
            return out.setDecimal(DecimalEnclosure::add(*x, *y));
        case BinaryOp::Subtract:
            return out.setDecimal(DecimalEnclosure::subtract(*x, *y));
        case BinaryOp::Multiply:
            return out.setDecimal(DecimalEnclosure::multiply(*x, *y));
        default:
            return out.setDecimal(DecimalEnclosure::divide(*x, *y));
    }
}

// What applyBinary computes for + - * /, in the higher type of the two, as a float; false
// where it would raise an error or where the enclosure cannot follow.
bool combine(BinaryOp op, const Approximation& a, const Approximation& b, Approximation& out) {
    switch (std::max(a.rank(), b.rank())) {
        case 0:
            return intOperation(op, a.integer, b.integer, out);
        case 1:
            return doubleOperation(op, a.asDouble(), b.asDouble(), out);
        default:
            return floatOperation(op, a, b, out);
    }
}

bool isArithmetic(BinaryOp op) {
    return op <= BinaryOp::Remainder;
}

bool isComparison(BinaryOp op) {
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

// What an order of two numbers says to a comparison operator.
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

// A comparison in the higher type of its operands; false where the enclosures overlap.
bool compareApproximations(BinaryOp op, const Approximation& a, const Approximation& b,
                           bool& outcome) {
    switch (std::max(a.rank(), b.rank())) {
        case 0:
            outcome = holds(op, a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0);
            return true;
        case 1:
            outcome = compareDoubles(op, a.asDouble(), b.asDouble());
            return true;
        default: {
            const std::optional<DecimalEnclosure> x = a.asDecimal();
            const std::optional<DecimalEnclosure> y = b.asDecimal();
            if (!x || !y) return false;
            const std::optional<int> order = DecimalEnclosure::order(*x, *y);
            if (!order) return false;
            outcome = holds(op, *order);
            return true;
        }
    }
}

void negateInPlace(Approximation& v) {
    switch (v.kind) {
        case Approximation::Kind::Int:
            v.integer = static_cast<int>(0u - static_cast<std::uint32_t>(v.integer));
            break;
        case Approximation::Kind::Double:
            v.number = -v.number;
            break;
        default:
            v.decimal = v.decimal.negated();
            break;
    }
}

}  // namespace

// Operands in the order the evaluator reads them, left before right.
bool ScriptInterpreter::approximate(const Form& f, Approximation& out) {
    switch (f.kind) {
        case FormKind::Constant:
        case FormKind::Variable:
        case FormKind::Element: {
            ScriptValue scratch;
            const ScriptValue* v = plainOperand(f, scratch);
            return v != nullptr && valueOf(*v, out);
        }
        case FormKind::Negate:
            if (!approximate(*f.a, out)) return false;
            negateInPlace(out);
            return true;
        case FormKind::Binary: {
            if (!isArithmetic(f.op) || f.rule == ResultRule::LeftType) return false;
            Approximation left;
            if (!approximate(*f.a, left)) return false;
            Approximation right;
            return approximate(*f.b, right) && combine(f.op, left, right, out);
        }
        default:
            return false;
    }
}

// The truth of a condition comparing pure operands, when their enclosures tell it; false to
// evaluate it as before.
bool ScriptInterpreter::approximateTruth(const Form& f, bool& outcome) {
    if (f.kind != FormKind::Binary || !isComparison(f.op) || !f.pure) return false;
    Approximation left;
    if (!approximate(*f.a, left)) return false;
    Approximation right;
    return approximate(*f.b, right) && compareApproximations(f.op, left, right, outcome);
}

// variable = form for a double variable, when the form's value is known to round to one
// double; false (with nothing changed) for the assignment to run as it always does.
bool ScriptInterpreter::storeApproximateDouble(ScriptValue& variable, const Form& form) {
    if (!form.pure || (form.kind != FormKind::Binary && form.kind != FormKind::Negate)) {
        return false;
    }
    Approximation value;
    if (!approximate(form, value)) return false;
    double outcome = value.asDouble();
    if (value.kind == Approximation::Kind::Float) {
        const std::optional<double> nearest = value.decimal.nearestDouble();
        if (!nearest) return false;
        outcome = *nearest;
    }
    variable = ScriptValue::ofDouble(outcome);
    return true;
}

}  // namespace numiko
