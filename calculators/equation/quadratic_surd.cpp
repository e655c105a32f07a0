// The exact quadratic formula over the integers, and the texts of its roots.
#include "calculators/equation/quadratic_surd.h"

#include <algorithm>
#include <cmath>

#include "calculators/equation/integer_polynomial.h"
#include "numeric/elementary_functions.h"

namespace numiko::equation {

namespace {

// Decimal digits a terminating quotient may need, kept well inside BigNumber's 153.
constexpr int kMaxDecimalDigits = 140;

BigNumber toBigNumber(const Integer& n) {
    // The magnitude is converted first and the sign is set only for a negative value, so zero
    // keeps BigNumber's own sign.
    BigNumber x = BigNumber::fromBigInteger(n.magnitude());
    if (n.isNegative()) x.sign = -1;
    return x;
}

// How many factors 2 and 5 the denominator has, when it has no other prime factor.
std::optional<int> decimalPlaces(const Integer& denominator) {
    // Each loop divides a copy and keeps the quotient only while divideSmallInPlace reports 0.
    // Example: 40 = 2³·5 gives twos 3 and fives 1, so 3 places (1/40 = 0.025). 6 leaves rest 3,
    // which gives nothing, and 1 gives 0 places.
    BigInteger rest = denominator.magnitude();
    int twos = 0;
    int fives = 0;
    for (BigInteger next = rest; next.divideSmallInPlace(2) == 0; next = rest) {
        rest = next;
        ++twos;
    }
    for (BigInteger next = rest; next.divideSmallInPlace(5) == 0; next = rest) {
        rest = next;
        ++fives;
    }
    if (rest != BigInteger::one) return std::nullopt;
    return std::max(twos, fives);
}

// s√m with s = ±1 written as √m or -√m.
std::string rootTerm(const Integer& s, const Integer& m) {
    // A unit coefficient writes no digits, and any other coefficient writes its magnitude: s = -3,
    // m = 5 gives "-3√5".
    const std::string factor = s.abs() == Integer(1) ? "" : s.abs().text();
    return (s.isNegative() ? "-" : "") + factor + "√" + m.text();
}

std::string over(const std::string& numerator, const Integer& q) {
    return q == Integer(1) ? numerator : numerator + "/" + q.text();
}

}  // namespace

std::string rationalText(const Integer& numerator, const Integer& denominator) {
    // A decimal is written only when the numerator's digits plus the places stay within
    // kMaxDecimalDigits, so the quotient is exact in BigNumber. 1/4 takes this branch; -1/3 has a
    // factor 3 and falls through to "-1/3".
    const std::optional<int> places = decimalPlaces(denominator);
    if (places && BigNumber::digitCount(numerator.magnitude()) + *places <= kMaxDecimalDigits)
        return BigNumber::format(toBigNumber(numerator) / toBigNumber(denominator), 10, -1);
    return numerator.text() + "/" + denominator.text();
}

Surd Surd::rational(const Integer& numerator, const Integer& denominator) {
    // The divisor takes the sign of the denominator, so the result's denominator is positive: (3,
    // -6) is divided by -3, giving -1/2.
    Integer common = Integer::gcd(numerator, denominator);
    if (denominator.isNegative()) common = -common;
    return {Integer::divide(numerator, common), Integer(), Integer::divide(denominator, common),
            Integer()};
}

bool Surd::isPlainDecimal() const {
    const std::string shown = text();
    return shown.find('/') == std::string::npos && shown.find("√") == std::string::npos;
}

// A negative d gives the complex value p/q + i·s√|d|/q. For a real surd, the branch below uses the
// product identity on a worked case: p = 3, s = -1, d = 8 gives norm 9 - 8 = 1, divided by 3 + √8
// ≈ 5.83, which is ≈ 0.1716, without subtracting the two close values 3 and 2.83.
std::complex<long double> Surd::value() const {
    const long double qValue = q.toLongDouble();
    if (isRational()) return p.toLongDouble() / qValue;
    const long double root = std::sqrt(std::fabs(d.toLongDouble()));
    const long double sRoot = s.toLongDouble() * root;
    if (d.isNegative()) return {p.toLongDouble() / qValue, sRoot / qValue};
    // p and s√d of opposite signs cancel: take this root from the product of the two.
    if (p.sign() * s.sign() < 0) {
        const long double norm = (p * p - s * s * d).toLongDouble();
        return norm / (qValue * (p.toLongDouble() - sRoot));
    }
    return (p.toLongDouble() + sRoot) / qValue;
}

BigNumber Surd::realNumber() const {
    BigNumber numerator = toBigNumber(p);
    // Only a real irrational surd adds s√d to the real part; for a complex one, s√d is imaginary
    // and the real part is p/q alone.
    if (isReal() && !isRational()) numerator += toBigNumber(s) * elementary::sqrt(toBigNumber(d));
    return numerator / toBigNumber(q);
}

BigNumber Surd::imaginaryNumber() const {
    if (isReal()) return BigNumber();
    return toBigNumber(s) * elementary::sqrt(toBigNumber(-d)) / toBigNumber(q);
}

std::string Surd::realPartText() const {
    return rationalText(p, q);
}

std::string Surd::imaginaryPartText() const {
    // "0." follows the integer text style of rationalText. With d = -1 the imaginary part is
    // rational: s = 1, q = 2 gives "0.5". Otherwise s = 1, d = -3, q = 2 gives "√3/2".
    if (isReal()) return "0.";
    if (d == Integer(-1)) return rationalText(s, q);
    return over(rootTerm(s, -d), q);
}

std::string Surd::text() const {
    if (isRational()) return realPartText();
    if (d.isNegative()) {
        const std::string im = "i * " + imaginaryPartText();
        return p.isZero() ? im : realPartText() + " + " + im;
    }
    if (p.isZero()) return over(rootTerm(s, d), q);
    // The sign of s becomes the joining operator and its magnitude goes into the root term: p = 3,
    // s = 1, d = 5, q = 2 gives "(3 + √5)/2".
    const std::string numerator =
        p.text() + (s.isNegative() ? " - " : " + ") + rootTerm(s.abs(), d);
    return q == Integer(1) ? numerator : "(" + numerator + ")/" + q.text();
}

QuadraticRoots solveQuadraticExactly(const Integer& a, const Integer& b, const Integer& c) {
    // A zero discriminant gives one rational root flagged as repeated. A perfect-square
    // discriminant, whose rest is 1, gives two rationals. Otherwise the gcd is negated for a
    // negative a so that Q stays positive. Example: 2x² - 6x + 2 has discriminant 20 = 2²·5,
    // common gcd(gcd(-6, 2), 4) = 2, so P = 3, S = 1, Q = 2, giving (3 ± √5)/2 with the + root
    // first.
    const Integer twoA = a * Integer(2);
    const Integer discriminant = b * b - Integer(4) * a * c;
    if (discriminant.isZero()) {
        const Surd root = Surd::rational(-b, twoA);
        return {{root, root}, true};
    }
    const SquareSplit split = splitSquare(discriminant);
    if (split.rest == Integer(1))
        return {{Surd::rational(-b + split.root, twoA), Surd::rational(-b - split.root, twoA)}};
    // (-b ± k√m) / 2a with the common factor of -b, k and 2a taken out and the denominator
    // made positive.
    Integer common = Integer::gcd(Integer::gcd(b, split.root), twoA);
    if (a.isNegative()) common = -common;
    const Integer p = Integer::divide(-b, common);
    const Integer s = Integer::divide(split.root, common);
    const Integer q = Integer::divide(twoA, common);
    return {{Surd{p, s, q, split.rest}, Surd{p, -s, q, split.rest}}};
}

}  // namespace numiko::equation
