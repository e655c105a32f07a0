// Exact roots of the second degree, (P ± S√d) / Q, and the texts they are shown with.
//
// A rational root is a surd with S = 0. Texts: "3.", "0.25" and "-1/3" for rational values,
// "(3 + √5)/2" and "√5/2" for real surds, and "re + i * im" with exact parts for complex ones.
#pragma once

#include <array>
#include <complex>
#include <string>

#include "calculators/equation/exact_integer.h"
#include "numeric/big_number.h"

namespace numiko::equation {

// "3." for an integer (the number text of the other results), the exact decimal when the
// denominator has no prime factor but 2 and 5, "p/q" otherwise. The denominator is positive.
std::string rationalText(const Integer& numerator, const Integer& denominator);

struct Surd {
    Integer p;
    Integer s;     // 0 for a rational value
    Integer q{1};  // positive
    Integer d;     // the number under the root: not a square, never 1; -1 gives i

    static Surd rational(const Integer& numerator, const Integer& denominator);

    bool isRational() const { return s.isZero(); }
    bool isReal() const { return isRational() || d.sign() > 0; }
    // The text is a plain decimal number (or two, for a complex value): no fraction, no root.
    bool isPlainDecimal() const;
    friend bool operator==(const Surd& a, const Surd& b) = default;

    std::complex<long double> value() const;
    // The real part, and the imaginary part's coefficient of i, in decimal arithmetic.
    BigNumber realNumber() const;
    BigNumber imaginaryNumber() const;

    // A real value as a whole; a complex one as "re + i * im", or "i * im" when re is 0.
    std::string text() const;
    std::string realPartText() const;
    std::string imaginaryPartText() const;  // signed
};

struct QuadraticRoots {
    std::array<Surd, 2> roots;  // (P + S√d) / Q first
    bool repeated = false;      // the two are the same
};

// The roots of a x² + b x + c = 0, a not 0.
QuadraticRoots solveQuadraticExactly(const Integer& a, const Integer& b, const Integer& c);

}  // namespace numiko::equation
