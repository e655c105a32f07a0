// Signed arithmetic over BigInteger magnitudes, refusing results past Integer::kMaxBits.
#include "calculators/equation/exact_integer.h"

#include <cmath>
#include <cstdlib>

namespace numiko::equation {

namespace {

// Returns the same reference it was given, so it can sit in a member initializer; any magnitude
// over kMaxBits (1000) throws before it is stored.
const BigInteger& checked(const BigInteger& value) {
    if (value.bitLength() > Integer::kMaxBits) throw IntegerOverflow{};
    return value;
}

}  // namespace

// The magnitude is negated in unsigned arithmetic: for the smallest int64, 0 - 2^63 as uint64 is
// 2^63, which a signed negation could not hold.
Integer::Integer(std::int64_t value)
    : Integer(BigInteger::fromU64(value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value)),
              value < 0) {}

Integer::Integer(const BigInteger& magnitude, bool negative)
    : magnitude_(checked(magnitude)), negative_(negative && !magnitude.isZero()) {}

// Like signs add magnitudes; unlike signs subtract the smaller from the larger and take the larger
// one's sign. For -7 + 3: 7 >= 3, so 4 with a's sign gives -4. Equal magnitudes give 0, made
// non-negative by the constructor.
Integer operator+(const Integer& a, const Integer& b) {
    if (a.negative_ == b.negative_) return Integer(a.magnitude_ + b.magnitude_, a.negative_);
    if (a.magnitude_ >= b.magnitude_) return Integer(a.magnitude_ - b.magnitude_, a.negative_);
    return Integer(b.magnitude_ - a.magnitude_, b.negative_);
}

Integer operator*(const Integer& a, const Integer& b) {
    // Both under kMaxBits: a product of more than 1024 bits would wrap before the check.
    if (a.bitLength() + b.bitLength() > Integer::kMaxBits + 1) throw IntegerOverflow{};
    return Integer(a.magnitude_ * b.magnitude_, a.negative_ != b.negative_);
}

// For -7 / 2: quotient 3 made negative gives -3, remainder 1 with the dividend's sign gives -1,
// and -3 * 2 - 1 = -7.
Integer Integer::divide(const Integer& a, const Integer& b, Integer* remainder) {
    BigInteger rest;
    const BigInteger quotient = BigInteger::divide(a.magnitude_, b.magnitude_, &rest);
    if (remainder != nullptr) *remainder = Integer(rest, a.negative_);
    return Integer(quotient, a.negative_ != b.negative_);
}

// Euclid's algorithm on the absolute values. For 12 and 18 the pairs run (12, 18), (18, 12), (12,
// 6), (6, 0), giving 6.
Integer Integer::gcd(Integer a, Integer b) {
    a = a.abs();
    b = b.abs();
    while (!b.isZero()) {
        Integer rest;
        divide(a, b, &rest);
        a = b;
        b = rest;
    }
    return a;
}

std::uint64_t Integer::magnitudeModulo(std::uint64_t m) const {
    // A copy, because divideSmallInPlace changes the value it divides; what it returns is used as
    // the remainder.
    BigInteger work = magnitude_;
    return work.divideSmallInPlace(m);
}

bool operator<(const Integer& a, const Integer& b) {
    // Signs decide first; between two negatives the larger magnitude is the smaller number.
    if (a.sign() != b.sign()) return a.sign() < b.sign();
    return a.negative_ ? b.magnitude_ < a.magnitude_ : a.magnitude_ < b.magnitude_;
}

long double Integer::toLongDouble() const {
    // Exact through the decimal text: a long double reads it to its own precision.
    const long double value = std::strtold(BigInteger::toDecimalText(magnitude_).c_str(), nullptr);
    return negative_ ? -value : value;
}

std::string Integer::text() const {
    return (negative_ ? "-" : "") + BigInteger::toDecimalText(magnitude_);
}

}  // namespace numiko::equation
