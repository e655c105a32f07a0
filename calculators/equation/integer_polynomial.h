// Polynomials with integer coefficients, and the exact factors the equation solver looks for
// in them: rational roots by the rational root theorem, and factors of the second degree.
//
// Every search here is bounded, so that a coefficient of any size answers at once: the
// divisors of a coefficient are found by trial division up to kTrialDivisorLimit, at most
// kMaxDivisors of them are used, and at most kMaxCandidates candidate roots are tried. Past a
// bound the search is incomplete, never wrong: each factor it reports divides exactly.
#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "calculators/equation/exact_integer.h"
#include "numeric/big_number.h"

namespace numiko::equation {

// Coefficients from the highest power down; the first is never 0.
using IntegerPolynomial = std::vector<Integer>;

inline constexpr int kMaxScaledDigits = 40;
inline constexpr std::uint64_t kTrialDivisorLimit = 50'000;
inline constexpr std::size_t kMaxDivisors = 2'000;
inline constexpr long kMaxCandidates = 200'000;

inline int degree(const IntegerPolynomial& p) {
    return static_cast<int>(p.size()) - 1;
}

// The coefficients times one power of ten, divided by their greatest common divisor, the
// first made positive: the same roots in integers. Nothing when the first coefficient is 0
// or a scaled coefficient would have more than kMaxScaledDigits digits.
std::optional<IntegerPolynomial> scaledToIntegers(std::span<const BigNumber> coefficients);

// a_n p^n + a_(n-1) p^(n-1) q + ... + a_0 q^n, which is 0 exactly when p/q is a root (q not 0).
Integer homogeneousValue(const IntegerPolynomial& p, const Integer& numerator,
                         const Integer& denominator);
// The quotient when the divisor divides the dividend with no remainder; the divisor's
// coefficients have no common factor, so the quotient has integer coefficients.
std::optional<IntegerPolynomial> divideExactly(const IntegerPolynomial& dividend,
                                               const IntegerPolynomial& divisor);

// The positive divisors of n (not 0), smallest first, as far as the bounds above find them.
std::vector<Integer> divisorsOf(const Integer& n);

// n (not 0) as k² m: k > 0 as large as the bounds above find, m of n's sign.
struct SquareSplit {
    Integer root;  // k
    Integer rest;  // m
};
SquareSplit splitSquare(const Integer& n);

struct RationalRoot {
    Integer numerator;
    Integer denominator;  // positive, no factor in common with the numerator
    int multiplicity = 1;
};

struct RationalRoots {
    std::vector<RationalRoot> roots;  // largest first
    IntegerPolynomial rest;           // the polynomial divided by each root's factor
};

// Takes out the rational roots while the rest is of the third degree or more: a rest of the
// second degree or less is solved exactly by the caller.
RationalRoots takeRationalRoots(IntegerPolynomial p);

// A factor a x² + b x + c of p (of the fourth degree) with integer coefficients, guessed from
// two of p's approximate roots and checked by exact division; nothing when none is found.
std::optional<IntegerPolynomial> findQuadraticFactor(
    const IntegerPolynomial& p, std::span<const std::complex<long double>> approximateRoots);

}  // namespace numiko::equation
