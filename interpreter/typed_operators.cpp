/*
 * Evaluates the interpreter's binary and prefix operators on ScriptValues. applyBinary calls
 * applyTyped, which settles && and || by the operands' truth and sends any string operand to
 * withStrings. Otherwise it computes in the higher-ranked operand type: wrapping 32-bit ints,
 * doubles, bigints or decimal floats. The outcome is then converted to the requested result type
 * and radix. For bigint and float operations, shortcuts on one-limb or small whole operands are
 * tried first; they return values already converted, and when they decline the general arithmetic
 * runs. A zero divisor raises an interpreter error, and OutOfDomain from the number types becomes
 * a bad-argument error.
 */
#include "interpreter/typed_operators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "interpreter/interpreter_exception.h"
#include "interpreter/small_decimal.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"
#include "numeric/out_of_domain.h"

namespace numiko {
namespace {

// Orders the arithmetic kinds, and applyTyped computes in the higher rank of the two operands. An
// int with a double is done in doubles, and anything with a float is done in decimals. Int, char
// and every type not listed rank 0.
int rank(ValueType t) {
    switch (t) {
        case ValueType::Double:
            return 1;
        case ValueType::BigInt:
            return 2;
        case ValueType::Float:
            return 3;
        default:
            return 0;
    }
}

// Relies on BinaryOp listing Equal through GreaterEqual next to each other; reordering the enum
// would change which operators count as comparisons.
bool isComparison(BinaryOp op) {
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

// Built from == and < only, so an operand type needs just those two. LessEqual and the default
// (GreaterEqual) are negations, so for an unordered pair such as a NaN double they are true while
// Less and Greater are false. Any operator not listed is treated as GreaterEqual.
template <typename T>
bool compare(BinaryOp op, const T& a, const T& b) {
    switch (op) {
        case BinaryOp::Equal:
            return a == b;
        case BinaryOp::NotEqual:
            return !(a == b);
        case BinaryOp::Less:
            return a < b;
        case BinaryOp::Greater:
            return b < a;
        case BinaryOp::LessEqual:
            return !(b < a);
        default:
            return !(a < b);
    }
}

[[noreturn]] void divisionByZero(std::string_view opText) {
    throw CInterpreterException(ErrorCode::DivisionByZero, opText);
}

// Counts outside 0..31 give 0 for << and the sign fill (-1 or 0) for >>, so no undefined shift is
// reached. The left shift goes through uint32, so shifting a negative value or a bit into the sign
// is defined: 1 << 31 gives INT_MIN. >> on a negative int is arithmetic.
int intShift(BinaryOp op, int a, int count) {
    if (count < 0 || count >= 32) return op == BinaryOp::ShiftLeft ? 0 : (a < 0 ? -1 : 0);
    if (op == BinaryOp::ShiftLeft) return static_cast<int>(static_cast<std::uint32_t>(a) << count);
    return a >> count;
}

// Int arithmetic wraps modulo 2^32: the operands are reinterpreted as uint32, combined, and read
// back as int, so INT_MAX + 1 gives INT_MIN. Comparisons give 1 or 0.
ScriptValue computeInt(BinaryOp op, std::string_view opText, int a, int b) {
    auto ua = static_cast<std::uint32_t>(a);
    auto ub = static_cast<std::uint32_t>(b);
    auto wrap = [](std::uint32_t v) { return ScriptValue::ofInt(static_cast<int>(v)); };
    switch (op) {
        case BinaryOp::Add:
            return wrap(ua + ub);
        case BinaryOp::Subtract:
            return wrap(ua - ub);
        case BinaryOp::Multiply:
            return wrap(ua * ub);
        case BinaryOp::Divide:
        case BinaryOp::Remainder:
            // The zero check comes before any division, so both / and % raise for a zero divisor.
            if (b == 0) divisionByZero(opText);
            // -1 is taken aside because INT_MIN / -1 overflows int. Its quotient is the wrapped
            // negation, so INT_MIN stays INT_MIN, and its remainder is always 0. Other quotients
            // truncate toward zero, and remainders take the dividend's sign: -7 % 2 is -1.
            if (b == -1) return op == BinaryOp::Divide ? wrap(0u - ua) : ScriptValue::ofInt(0);
            return ScriptValue::ofInt(op == BinaryOp::Divide ? a / b : a % b);
        case BinaryOp::BitAnd:
            return ScriptValue::ofInt(a & b);
        case BinaryOp::BitOr:
            return ScriptValue::ofInt(a | b);
        case BinaryOp::BitXor:
            return ScriptValue::ofInt(a ^ b);
        case BinaryOp::ShiftLeft:
        case BinaryOp::ShiftRight:
            return ScriptValue::ofInt(intShift(op, a, b));
        default:
            return ScriptValue::ofInt(compare(op, a, b) ? 1 : 0);
    }
}

// Integer part of a double for the bit operators. NaN gives 0, and values are clamped to ±9.2e18,
// just inside int64's range of about ±9.22e18, so the cast is defined even for infinities. The
// cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int64_t wholeOf(double d) {
    if (std::isnan(d)) return 0;
    d = std::clamp(d, -9.2e18, 9.2e18);
    return static_cast<std::int64_t>(d);
}

// + - * / keep their IEEE double results, except that a zero divisor of either sign raises instead
// of giving an infinity or NaN. The bitwise and shift operators act on the int64 integer parts and
// return a double: 6.7 & 3.2 is 6 & 3, which is 2.0. Comparisons return an int.
ScriptValue computeDouble(BinaryOp op, std::string_view opText, double a, double b) {
    std::int64_t ia = wholeOf(a);
    std::int64_t ib = wholeOf(b);
    auto whole = [](std::int64_t v) { return ScriptValue::ofDouble(static_cast<double>(v)); };
    switch (op) {
        case BinaryOp::Add:
            return ScriptValue::ofDouble(a + b);
        case BinaryOp::Subtract:
            return ScriptValue::ofDouble(a - b);
        case BinaryOp::Multiply:
            return ScriptValue::ofDouble(a * b);
        case BinaryOp::Divide:
            if (b == 0.0) divisionByZero(opText);
            return ScriptValue::ofDouble(a / b);
        case BinaryOp::Remainder:
            if (b == 0.0) divisionByZero(opText);
            return ScriptValue::ofDouble(doubleRemainder(a, b));
        case BinaryOp::BitAnd:
            return whole(ia & ib);
        case BinaryOp::BitOr:
            return whole(ia | ib);
        case BinaryOp::BitXor:
            return whole(ia ^ ib);
        // Shift counts outside 0..63 give 0 for << and the sign fill for >>, the 64-bit match of
        // intShift. The left shift goes through uint64 so that negative values are defined.
        case BinaryOp::ShiftLeft:
            return whole(ib < 0 || ib >= 64
                             ? 0
                             : static_cast<std::int64_t>(static_cast<std::uint64_t>(ia) << ib));
        case BinaryOp::ShiftRight:
            return whole(ib < 0 || ib >= 64 ? (ia < 0 ? -1 : 0) : ia >> ib);
        default:
            return ScriptValue::ofInt(compare(op, a, b) ? 1 : 0);
    }
}

// A count below zero or at least kBits gives a default BigInteger and never reaches the shift
// routines.
BigInteger shifted(BinaryOp op, const BigInteger& a, int count) {
    if (count < 0 || count >= BigInteger::kBits) return BigInteger();
    return op == BinaryOp::ShiftLeft ? BigInteger::shiftLeft(a, count)
                                     : BigInteger::shiftRight(a, count);
}

// Handles %, the bitwise operators and the shifts on bigints for both computeBigInt and
// integerPartOp. Any other operator gives nullopt, so the caller goes on to its own switch. count
// is used only by the shifts.
std::optional<BigInteger> integerOp(BinaryOp op, std::string_view opText, const BigInteger& a,
                                    const BigInteger& b, int count) {
    switch (op) {
        case BinaryOp::Remainder: {
            if (b.isZero()) divisionByZero(opText);
            BigInteger remainder;
            // divide's returned quotient is discarded; only the remainder written through the
            // pointer is kept.
            BigInteger::divide(a, b, &remainder);
            return remainder;
        }
        case BinaryOp::BitAnd:
            return a & b;
        case BinaryOp::BitOr:
            return a | b;
        case BinaryOp::BitXor:
            return a ^ b;
        case BinaryOp::ShiftLeft:
        case BinaryOp::ShiftRight:
            return shifted(op, a, count);
        default:
            return std::nullopt;
    }
}

// The operand of a bigint operation: a bigint as it is, another type converted into `spare`.
const BigInteger& bigIntOperand(const ScriptValue& v, BigInteger& spare) {
    // A bigint operand is returned by reference without a copy. The result may refer to spare, so
    // spare must outlive every use of the reference.
    if (v.is(ValueType::BigInt)) return v.asBigInt();
    spare = toBigInt(v);
    return spare;
}

// The outcome of a bigint operation of one-limb operands as a value of resultType: the
// commonest results (counters, halves, comparisons) never take the 1024-bit routines, and a
// float or int result skips the bigint value altogether.
ScriptValue bigIntOutcome(std::uint64_t low, std::uint64_t high, ValueType resultType, int radix) {
    // Below kSmallWholeLimit with an empty high limb, a Float or Int result is made directly; for
    // Int only the low 32 bits are kept. Larger values, and results of other types, take the
    // two-limb BigInteger and convertValue.
    if (high == 0 && low < static_cast<std::uint64_t>(kSmallWholeLimit)) {
        if (resultType == ValueType::Float)
            return ScriptValue::ofWholeFloat(static_cast<std::int64_t>(low));
        if (resultType == ValueType::Int)
            return ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(low)));
    }
    // low and high fill the first two limbs, and the remaining limbs are zero from the {}
    // initialisation.
    BigInteger::Limbs limbs{};
    limbs[0] = low;
    limbs[1] = high;
    return convertValue(ScriptValue::ofBigInt(BigInteger::fromLimbs(limbs)), resultType, radix);
}

// Arithmetic on two non-negative operands of at most 64 bits each. A sum or product always fits in
// 128 bits and is carried as two limbs: (2^64 - 1) * 2 = 2^65 - 2 gives low 2^64 - 2 and high 1.
// Quotients, remainders and bitwise results fit in one limb. Shifts, logical operators and a
// negative difference give nullopt, which leaves them to computeBigInt.
std::optional<ScriptValue> smallBigIntOp(BinaryOp op, std::string_view opText, std::uint64_t a,
                                         std::uint64_t b, ValueType resultType, int radix) {
    switch (op) {
        case BinaryOp::Add: {
            const unsigned __int128 sum = static_cast<unsigned __int128>(a) + b;
            return bigIntOutcome(static_cast<std::uint64_t>(sum),
                                 static_cast<std::uint64_t>(sum >> 64), resultType, radix);
        }
        case BinaryOp::Subtract:
            if (a < b) return std::nullopt;  // wraps around 2^1024
            return bigIntOutcome(a - b, 0, resultType, radix);
        case BinaryOp::Multiply: {
            const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
            return bigIntOutcome(static_cast<std::uint64_t>(product),
                                 static_cast<std::uint64_t>(product >> 64), resultType, radix);
        }
        case BinaryOp::Divide:
        case BinaryOp::Remainder:
            if (b == 0) divisionByZero(opText);
            return bigIntOutcome(op == BinaryOp::Divide ? a / b : a % b, 0, resultType, radix);
        case BinaryOp::BitAnd:
            return bigIntOutcome(a & b, 0, resultType, radix);
        case BinaryOp::BitOr:
            return bigIntOutcome(a | b, 0, resultType, radix);
        case BinaryOp::BitXor:
            return bigIntOutcome(a ^ b, 0, resultType, radix);
        default:
            // Comparing the unsigned values is exact because oneLimb admits only non-negative
            // operands.
            if (!isComparison(op)) return std::nullopt;
            return convertValue(ScriptValue::ofInt(compare(op, a, b) ? 1 : 0), resultType, radix);
    }
}

// The general bigint path. Both operands become BigIntegers, with non-bigints converted into the
// local spares. integerOp takes %, the bitwise operators and the shifts; the rest are add,
// subtract, multiply, divide or a comparison giving an int. The shift count is toInt of the right
// operand and is evaluated even for operators that ignore it.
ScriptValue computeBigInt(BinaryOp op, std::string_view opText, const ScriptValue& l,
                          const ScriptValue& r) {
    BigInteger spareA;
    BigInteger spareB;
    const BigInteger& a = bigIntOperand(l, spareA);
    const BigInteger& b = bigIntOperand(r, spareB);
    if (auto v = integerOp(op, opText, a, b, toInt(r))) return ScriptValue::ofBigInt(*v);
    switch (op) {
        case BinaryOp::Add:
            return ScriptValue::ofBigInt(BigInteger::add(a, b));
        case BinaryOp::Subtract:
            return ScriptValue::ofBigInt(BigInteger::subtract(a, b));
        case BinaryOp::Multiply:
            return ScriptValue::ofBigInt(BigInteger::multiply(a, b));
        case BinaryOp::Divide:
            if (b.isZero()) divisionByZero(opText);
            return ScriptValue::ofBigInt(BigInteger::divide(a, b));
        default:
            return ScriptValue::ofInt(compare(op, a, b) ? 1 : 0);
    }
}

// Maps each comparison to BigNumber's equal, less or lessOrEqual. Operands are swapped for Greater
// and for the default, GreaterEqual.
bool compareFloat(BinaryOp op, const BigNumber& a, const BigNumber& b) {
    switch (op) {
        case BinaryOp::Equal:
            return BigNumber::equal(a, b);
        case BinaryOp::NotEqual:
            return !BigNumber::equal(a, b);
        case BinaryOp::Less:
            return BigNumber::less(a, b);
        case BinaryOp::Greater:
            return BigNumber::less(b, a);
        case BinaryOp::LessEqual:
            return BigNumber::lessOrEqual(a, b);
        default:
            return BigNumber::lessOrEqual(b, a);
    }
}

// The number an operand stands for when it is a small whole number of a kind the shortcut
// takes; a double or bigint is left to the decimal arithmetic.
std::optional<std::int64_t> smallWholeOf(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return v.asInt();
        case ValueType::Char:
            // Cast through signed char so a byte of 0x80 or more reads as negative, whatever the
            // platform's char signedness.
            return static_cast<signed char>(v.asChar());
        case ValueType::Float:
            // A float stored as a whole int64 is taken as it is; a decimal one goes to smallWhole,
            // which decides whether it qualifies.
            if (const std::int64_t* whole = v.wholeFloat()) return *whole;
            return smallWhole(*v.decimalFloat());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<ScriptValue> wholeFloatOp(BinaryOp op, const ScriptValue& l, const ScriptValue& r,
                                        ValueType resultType, int radix) {
    // Both operands must qualify. A double, a bigint or a decimal that is not small declines, and
    // floatArithmetic then handles the pair.
    auto x = smallWholeOf(l);
    if (!x) return std::nullopt;
    auto y = smallWholeOf(r);
    if (!y) return std::nullopt;
    std::int64_t outcome = 0;
    switch (op) {
        case BinaryOp::Add:
            outcome = *x + *y;
            break;
        case BinaryOp::Subtract:
            outcome = *x - *y;
            break;
        case BinaryOp::Remainder:
            // The truncated remainder, with the dividend's sign; a zero divisor is left to
            // the arithmetic, which reports it.
            if (*y == 0) return std::nullopt;
            // The C++ % truncates: -7 % 2 gives -1 and 7 % -2 gives 1.
            outcome = *x % *y;
            break;
        case BinaryOp::Divide:
            if (*y == 0) return std::nullopt;
            // An exact quotient stays whole, so 12 / 4 gives 3 through the common result path
            // below. 7 / 2 is not exact: an Int result takes 3, and any other type builds the
            // decimal quotient with wholeQuotient.
            if (*x % *y == 0) {
                outcome = *x / *y;
                break;
            }
            // An int takes the integer part of the quotient, truncated towards zero.
            if (resultType == ValueType::Int) {
                return ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(*x / *y)));
            }
            return convertValue(ScriptValue::ofFloat(wholeQuotient(*x, *y)), resultType, radix);
        case BinaryOp::Multiply:
            // A product is formed only when both factors lie strictly inside ±kSmallFactorLimit,
            // which keeps it within int64. Larger factors go to the decimal multiply.
            if (*x >= kSmallFactorLimit || *x <= -kSmallFactorLimit || *y >= kSmallFactorLimit ||
                *y <= -kSmallFactorLimit) {
                return std::nullopt;
            }
            outcome = *x * *y;
            break;
        default:
            if (!isComparison(op)) return std::nullopt;
            // A comparison's outcome is an int 1 or 0.
            return convertValue(ScriptValue::ofInt(compare(op, *x, *y) ? 1 : 0), resultType, radix);
    }
    // Converts the result without a decimal where it can. Int keeps the low 32 bits, Float becomes
    // a whole float, and other types go through a decimal made by floatFromInt64.
    if (resultType == ValueType::Int) {
        return ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(outcome)));
    }
    if (resultType == ValueType::Float) return ScriptValue::ofWholeFloat(outcome);
    return convertValue(ScriptValue::ofFloat(floatFromInt64(outcome)), resultType, radix);
}

namespace {

// The sign is set only on a non-zero value, so a zero result keeps the sign it already has.
BigNumber withSign(BigNumber x, std::int8_t sign) {
    if (!x.isZero()) x.sign = sign;
    return x;
}

// The integer operators on the integer parts of float operands. % and the shifts keep the
// sign as they do on ints (truncated remainder, arithmetic shift); the bitwise operators
// combine the magnitudes.
BigNumber integerPartOp(BinaryOp op, std::string_view opText, const BigNumber& a,
                        const BigNumber& b, int count) {
    // The divisor is b's integer part, so a divisor whose integer part is zero, such as 0.5,
    // raises division by zero. withSign then puts a's sign on a non-zero remainder, as int % does.
    if (op == BinaryOp::Remainder) {
        const BigInteger divisor = BigInteger::fromBigNumber(b);
        if (divisor.isZero()) divisionByZero(opText);
        // Taken directly from the digits, so a dividend past 2^1024 still gives its remainder.
        return withSign(BigNumber::fromBigInteger(BigNumber::wholeRemainder(a, divisor)), a.sign);
    }
    const BigInteger whole = BigInteger::fromBigNumber(a);
    if (a.sign < 0 && op == BinaryOp::ShiftRight) {
        // -((|a| - 1) >> n) - 1: rounds towards minus infinity like an int shift.
        const BigInteger shiftedDown =
            shifted(op, whole - BigInteger::one, count) + BigInteger::one;
        return withSign(BigNumber::fromBigInteger(shiftedDown), -1);
    }
    // Left shifts, and right shifts of non-negative values, shift the integer part and reapply a's
    // sign.
    if (op == BinaryOp::ShiftLeft || op == BinaryOp::ShiftRight) {
        return withSign(BigNumber::fromBigInteger(shifted(op, whole, count)), a.sign);
    }
    // Only the bitwise operators reach here, applied to the integer parts of both operands.
    auto v = integerOp(op, opText, whole, BigInteger::fromBigNumber(b), count);
    return BigNumber::fromBigInteger(v.value_or(BigInteger()));
}

// The float arithmetic on two decimals; r is the right operand's value, whose int the
// integer operators take.
ScriptValue decimalArithmetic(BinaryOp op, std::string_view opText, const BigNumber& a,
                              const BigNumber& b, const ScriptValue& r) {
    // + - * / use the full decimals, and a zero decimal divisor raises. Everything else falls
    // through: comparisons give an int 1 or 0, while %, the bitwise operators and the shifts go to
    // the integer parts, with toInt(r) as the shift count.
    switch (op) {
        case BinaryOp::Add:
            return ScriptValue::ofFloat(BigNumber::add(a, b));
        case BinaryOp::Subtract:
            return ScriptValue::ofFloat(BigNumber::subtract(a, b));
        case BinaryOp::Multiply:
            return ScriptValue::ofFloat(BigNumber::multiply(a, b));
        case BinaryOp::Divide:
            if (b.isZero()) divisionByZero(opText);
            return ScriptValue::ofFloat(BigNumber::divide(a, b));
        default:
            break;
    }
    if (isComparison(op)) return ScriptValue::ofInt(compareFloat(op, a, b) ? 1 : 0);
    return ScriptValue::ofFloat(integerPartOp(op, opText, a, b, toInt(r)));
}

}  // namespace

// Operands the shortcut declined: decimals, or whole numbers of double or bigint variables.
// A decimal operand is used as it is; only other types are converted.
ScriptValue floatArithmetic(BinaryOp op, std::string_view opText, const ScriptValue& l,
                            const ScriptValue& r) {
    // decimalFloat gives a pointer only for a float held as a decimal. Such an operand is
    // referenced without a copy; each other operand is converted with toFloat.
    const BigNumber* a = l.decimalFloat();
    const BigNumber* b = r.decimalFloat();
    if (a != nullptr && b != nullptr) return decimalArithmetic(op, opText, *a, *b, r);
    if (a != nullptr) return decimalArithmetic(op, opText, *a, toFloat(r), r);
    if (b != nullptr) return decimalArithmetic(op, opText, toFloat(l), *b, r);
    return decimalArithmetic(op, opText, toFloat(l), toFloat(r), r);
}

namespace {

// + with a String result concatenates the text forms of both operands and raises OutOfMemory past
// kMaxTextLength. A comparison compares the text forms bytewise, so a number beside a string is
// compared by its text, not its value. Any other operator, or + into a non-string type, gives the
// zero of resultType.
ScriptValue withStrings(BinaryOp op, const ScriptValue& l, const ScriptValue& r,
                        ValueType resultType, int radix) {
    if (op == BinaryOp::Add && resultType == ValueType::String) {
        std::string text = concatText(l) + concatText(r);
        if (text.size() > kMaxTextLength) throw CInterpreterException(ErrorCode::OutOfMemory, "+");
        return ScriptValue::ofString(std::move(text));
    }
    if (isComparison(op)) {
        // Texts compare by their bytes.
        bool outcome = compare(op, concatText(l), concatText(r));
        return convertValue(ScriptValue::ofInt(outcome ? 1 : 0), resultType, radix);
    }
    return ScriptValue::zeroOf(resultType);
}

}  // namespace

// fmod, which is exact; whole operands inside 64 bits take the integer remainder, a zero
// keeping the dividend's sign as fmod's does.
double doubleRemainder(double a, double b) {
    // Whole operands strictly inside ±9.2e18 take the int64 %. For -4 % 2 that remainder is 0,
    // which becomes -0.0 to match fmod(-4, 2); 7.5 % 2 is not whole and goes to fmod, giving 1.5.
    // b must not be zero, since ib would then be 0 in the int64 %.
    constexpr double kLimit = 9.2e18;
    if (a > -kLimit && a < kLimit && b > -kLimit && b < kLimit) {
        const auto ia = static_cast<std::int64_t>(a);
        const auto ib = static_cast<std::int64_t>(b);
        if (static_cast<double>(ia) == a && static_cast<double>(ib) == b) {
            const auto r = static_cast<double>(ia % ib);
            return r == 0.0 ? std::copysign(0.0, a) : r;
        }
    }
    return std::fmod(a, b);
}

bool compareDoubles(BinaryOp op, double a, double b) {
    return compare(op, a, b);
}

bool compareWholes(BinaryOp op, std::int64_t a, std::int64_t b) {
    return compare(op, a, b);
}

std::optional<BinaryOp> binaryOpOf(std::string_view text) {
    // A trailing = marks a compound assignment and is dropped, so "<<=" maps to ShiftLeft and "+="
    // to Add. The four comparison tokens that end in = are kept whole. A lone "=" is a single
    // character, so it is kept and matches nothing.
    if (text.size() > 1 && text.back() == '=' && text != "==" && text != "!=" && text != "<=" &&
        text != ">=") {
        text.remove_suffix(1);  // a compound assignment
    }
    static constexpr std::pair<std::string_view, BinaryOp> kOps[] = {
        {"+", BinaryOp::Add},           {"-", BinaryOp::Subtract},    {"*", BinaryOp::Multiply},
        {"/", BinaryOp::Divide},        {"%", BinaryOp::Remainder},   {"&", BinaryOp::BitAnd},
        {"|", BinaryOp::BitOr},         {"^", BinaryOp::BitXor},      {"<<", BinaryOp::ShiftLeft},
        {">>", BinaryOp::ShiftRight},   {"==", BinaryOp::Equal},      {"!=", BinaryOp::NotEqual},
        {"<", BinaryOp::Less},          {">", BinaryOp::Greater},     {"<=", BinaryOp::LessEqual},
        {">=", BinaryOp::GreaterEqual}, {"&&", BinaryOp::LogicalAnd}, {"||", BinaryOp::LogicalOr},
    };
    // Linear search of the 18 entries; an unknown token gives nullopt.
    for (const auto& [t, op] : kOps) {
        if (t == text) return op;
    }
    return std::nullopt;
}

namespace {

// The one-limb value of a bigint operand that is small, or of an int or char operand that
// is not negative (the others convert to wide two's-complement numbers).
std::optional<std::uint64_t> oneLimb(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::BigInt:
            // A bigint using more than one limb declines the shortcut.
            if (v.asBigInt().usedLimbs() > 1) return std::nullopt;
            return v.asBigInt().limbs()[0];
        case ValueType::Int:
        case ValueType::Char: {
            const int i = v.is(ValueType::Int) ? v.asInt() : v.asChar();
            if (i < 0) return std::nullopt;
            return static_cast<std::uint64_t>(i);
        }
        default:
            return std::nullopt;
    }
}

// Both operands must give a one-limb value; otherwise nullopt, and computeBigInt takes them.
std::optional<ScriptValue> smallBigIntOperands(BinaryOp op, std::string_view opText,
                                               const ScriptValue& l, const ScriptValue& r,
                                               ValueType resultType, int radix) {
    const auto a = oneLimb(l);
    if (!a) return std::nullopt;
    const auto b = oneLimb(r);
    if (!b) return std::nullopt;
    return smallBigIntOp(op, opText, *a, *b, resultType, radix);
}

ScriptValue applyTyped(BinaryOp op, std::string_view opText, const ScriptValue& left,
                       const ScriptValue& right, ValueType resultType, int radix) {
    // && and || are decided on the truth of operands that are already evaluated, each tested by
    // its own type. The resulting 1 or 0 is converted to the result type.
    if (op == BinaryOp::LogicalAnd || op == BinaryOp::LogicalOr) {
        bool a = truthByType(left);
        bool b = truthByType(right);
        bool outcome = op == BinaryOp::LogicalAnd ? a && b : a || b;
        return convertValue(ScriptValue::ofInt(outcome ? 1 : 0), resultType, radix);
    }
    // A string on either side takes precedence over the numeric ranks.
    if (left.is(ValueType::String) || right.is(ValueType::String)) {
        return withStrings(op, left, right, resultType, radix);
    }
    ScriptValue outcome;
    // The higher rank selects the arithmetic, so a char with a double computes in doubles and an
    // int with a float computes in decimals.
    switch (std::max(rank(left.type()), rank(right.type()))) {
        case 0:
            outcome = computeInt(op, opText, toInt(left), toInt(right));
            break;
        case 1:
            outcome = computeDouble(op, opText, toDouble(left), toDouble(right));
            break;
        case 2:
            // The shortcuts return values already of resultType, so they return at once and skip
            // the final conversion.
            if (auto fast = smallBigIntOperands(op, opText, left, right, resultType, radix)) {
                return std::move(*fast);
            }
            outcome = computeBigInt(op, opText, left, right);
            break;
        default:
            if (auto fast = wholeFloatOp(op, left, right, resultType, radix)) {
                return std::move(*fast);
            }
            outcome = floatArithmetic(op, opText, left, right);
            break;
    }
    // The general paths give an Int for comparisons and their own computation type otherwise. They
    // are converted only when that differs from resultType.
    if (outcome.type() == resultType) return outcome;
    return convertValue(outcome, resultType, radix);
}

}  // namespace

ScriptValue applyBinary(BinaryOp op, std::string_view opText, const ScriptValue& left,
                        const ScriptValue& right, ValueType resultType, int radix) {
    try {
        return applyTyped(op, opText, left, right, resultType, radix);
    } catch (const OutOfDomain&) {
        // A result too large for its number is a bad operand of this operator.
        throw CInterpreterException(ErrorCode::BadArgument, opText);
    }
}

// Computes the wrapped int outcome. Any resultType other than Int receives it as a whole float.
ScriptValue intBinary(BinaryOp op, std::string_view opText, int left, int right,
                      ValueType resultType) {
    ScriptValue outcome = computeInt(op, opText, left, right);
    if (resultType == ValueType::Int) return outcome;
    return ScriptValue::ofWholeFloat(outcome.asInt());
}

// intOutcome calls this for operators it does not inline, and a zero divisor raises here.
int intOutcomeOf(BinaryOp op, std::string_view opText, int left, int right) {
    return computeInt(op, opText, left, right).asInt();
}

// Each length check runs before appending, so on OutOfMemory text is left unchanged. A string is
// appended from its own storage; any other type is first turned into its concatenation text.
void appendInPlace(ScriptValue& text, const ScriptValue& more) {
    if (more.is(ValueType::String)) {
        if (text.asString().size() + more.asString().size() > kMaxTextLength) {
            throw CInterpreterException(ErrorCode::OutOfMemory, "+");
        }
        text.appendText(more.asString());
        return;
    }
    std::string piece = concatText(more);
    if (text.asString().size() + piece.size() > kMaxTextLength) {
        throw CInterpreterException(ErrorCode::OutOfMemory, "+");
    }
    text.appendText(piece);
}

// Int wraps, so INT_MAX plus 1 gives INT_MIN. Char adds in int, then truncates to char. Double
// adds delta as given. BigInt and Float use only delta's sign and step by exactly one; for Float
// the whole-number shortcut is tried first, with the decimal ++ or -- as the fallback. Strings and
// other types are returned unchanged.
ScriptValue increment(const ScriptValue& v, int delta) {
    switch (v.type()) {
        case ValueType::Int:
            return ScriptValue::ofInt(
                static_cast<int>(static_cast<std::uint32_t>(v.asInt()) + delta));
        case ValueType::Char:
            return ScriptValue::ofChar(static_cast<char>(v.asChar() + delta));
        case ValueType::Double:
            return ScriptValue::ofDouble(v.asDouble() + delta);
        case ValueType::BigInt: {
            BigInteger b = v.asBigInt();
            delta > 0 ? ++b : --b;
            return ScriptValue::ofBigInt(b);
        }
        case ValueType::Float: {
            if (auto fast = wholeFloatOp(delta > 0 ? BinaryOp::Add : BinaryOp::Subtract, v,
                                         ScriptValue::ofInt(1), ValueType::Float, 10)) {
                return std::move(*fast);
            }
            BigNumber x = v.asFloat();
            delta > 0 ? ++x : --x;
            return ScriptValue::ofFloat(x);
        }
        default:
            return v;
    }
}

// A string is returned unchanged although its truth is computed first. Other values become 1 or 0
// in their own type, so !2.5 is the double 0.
ScriptValue logicalNot(const ScriptValue& v) {
    int outcome = truthByType(v) ? 0 : 1;
    if (v.is(ValueType::String)) return v;
    return convertValue(ScriptValue::ofInt(outcome), v.type(), 10);
}

// ~ on a double or float complements the integer part: for 2.7 that is ~2, which is -3 as int64,
// giving -3.0. Char is complemented after promotion to int and truncated back.
ScriptValue complement(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return ScriptValue::ofInt(~v.asInt());
        case ValueType::Char:
            return ScriptValue::ofChar(static_cast<char>(~v.asChar()));
        case ValueType::Double:
            return ScriptValue::ofDouble(static_cast<double>(~wholeOf(v.asDouble())));
        case ValueType::BigInt:
            return ScriptValue::ofBigInt(~v.asBigInt());
        case ValueType::Float:
            return ScriptValue::ofFloat(
                BigNumber::fromBigInteger(~BigInteger::fromBigNumber(v.asFloat())));
        default:
            return v;
    }
}

// Int negation wraps through uint32, so INT_MIN stays INT_MIN. A non-zero whole float is negated
// directly; zero and decimals go through the BigNumber, whose zero never receives a sign.
ScriptValue negate(const ScriptValue& v) {
    switch (v.type()) {
        case ValueType::Int:
            return ScriptValue::ofInt(static_cast<int>(0u - static_cast<std::uint32_t>(v.asInt())));
        case ValueType::Char:
            return ScriptValue::ofChar(static_cast<char>(-v.asChar()));
        case ValueType::Double:
            return ScriptValue::ofDouble(-v.asDouble());
        case ValueType::BigInt:
            return ScriptValue::ofBigInt(BigInteger::negate(v.asBigInt()));
        case ValueType::Float: {
            const std::int64_t* whole = v.wholeFloat();
            if (whole && *whole != 0) return ScriptValue::ofWholeFloat(-*whole);
            BigNumber x = v.asFloat();
            if (!x.isZero()) x.sign = static_cast<std::int8_t>(-x.sign);  // zero stays unsigned
            return ScriptValue::ofFloat(x);
        }
        default:
            return v;
    }
}

}  // namespace numiko
