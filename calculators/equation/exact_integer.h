// A signed integer for the equation solver's exact work: a BigInteger magnitude and a sign.
//
// BigInteger wraps at 1024 bits, and a wrapped value would give a wrong root without a word.
// Every operation here refuses a result past kMaxBits instead and throws IntegerOverflow;
// the solver catches it and solves numerically.
#pragma once

#include <cstdint>
#include <string>

#include "numeric/big_integer.h"

namespace numiko::equation {

struct IntegerOverflow {};

class Integer {
  public:
    static constexpr int kMaxBits = 1000;

    Integer() = default;  // zero
    explicit Integer(std::int64_t value);
    Integer(const BigInteger& magnitude, bool negative);

    bool isZero() const { return magnitude_.isZero(); }
    bool isNegative() const { return negative_; }
    int sign() const { return isZero() ? 0 : (negative_ ? -1 : 1); }
    const BigInteger& magnitude() const { return magnitude_; }
    int bitLength() const { return magnitude_.bitLength(); }

    Integer operator-() const { return Integer(magnitude_, !negative_); }
    Integer abs() const { return Integer(magnitude_, false); }

    friend Integer operator+(const Integer& a, const Integer& b);
    friend Integer operator-(const Integer& a, const Integer& b) { return a + -b; }
    friend Integer operator*(const Integer& a, const Integer& b);
    // Quotient truncated toward zero; the remainder takes the dividend's sign. Throws
    // DivisionByZero for a zero divisor.
    static Integer divide(const Integer& a, const Integer& b, Integer* remainder = nullptr);
    // The greatest common divisor, never negative; gcd(0, 0) is 0.
    static Integer gcd(Integer a, Integer b);
    // The magnitude modulo m (m > 0), sign apart.
    std::uint64_t magnitudeModulo(std::uint64_t m) const;
    // The floor of the square root of a non-negative value.
    Integer isqrt() const { return Integer(BigInteger::isqrt(magnitude_), false); }

    friend bool operator==(const Integer& a, const Integer& b) {
        return a.sign() == b.sign() && a.magnitude_ == b.magnitude_;
    }
    friend bool operator<(const Integer& a, const Integer& b);

    long double toLongDouble() const;
    std::string text() const;  // "-12", "0"

  private:
    BigInteger magnitude_;
    bool negative_ = false;  // never set on zero
};

}  // namespace numiko::equation
