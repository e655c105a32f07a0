// Integer polynomials: scaling decimal coefficients to integers, exact division, divisors and
// the bounded searches for rational roots and factors of the second degree.
#include "calculators/equation/integer_polynomial.h"

#include <algorithm>
#include <cmath>

namespace numiko::equation {

namespace {

// ====== Residues: a cheap test that rules out almost every candidate root ======

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

std::uint64_t residue(const Integer& n) {
    const std::uint64_t r = n.magnitudeModulo(kPrime);
    return n.isNegative() && r != 0 ? kPrime - r : r;
}

std::uint64_t multiplyModulo(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % kPrime);
}

// homogeneousValue modulo kPrime: not 0 means p/q is no root.
std::uint64_t homogeneousResidue(const std::vector<std::uint64_t>& coefficients, std::uint64_t p,
                                 std::uint64_t q) {
    std::uint64_t value = coefficients.front();
    std::uint64_t qPower = 1;
    for (std::size_t i = 1; i < coefficients.size(); ++i) {
        qPower = multiplyModulo(qPower, q);
        value = (multiplyModulo(value, p) + multiplyModulo(coefficients[i], qPower)) % kPrime;
    }
    return value;
}

std::vector<std::uint64_t> residues(const IntegerPolynomial& p) {
    std::vector<std::uint64_t> out;
    for (const Integer& c : p)
        out.push_back(residue(c));
    return out;
}

// ====== Divisors ======

struct PrimePower {
    Integer prime;
    int exponent = 0;
};

// Trial division up to kTrialDivisorLimit. What is left above 1 is kept as one factor: it is
// a prime when it is below the square of the limit, and may be a product of large primes
// otherwise, whose divisors are then not all found.
std::vector<PrimePower> factorize(BigInteger rest) {
    std::vector<PrimePower> factors;
    for (std::uint64_t d = 2; d <= kTrialDivisorLimit; d += d == 2 ? 1 : 2) {
        if (rest.bitLength() <= 64 && rest.limbs()[0] / d < d) break;  // d² > rest
        int exponent = 0;
        for (BigInteger quotient = rest; quotient.divideSmallInPlace(d) == 0; quotient = rest) {
            rest = quotient;
            ++exponent;
        }
        if (exponent > 0) factors.push_back({Integer(static_cast<std::int64_t>(d)), exponent});
    }
    if (rest > BigInteger::one) factors.push_back({Integer(rest, false), 1});
    return factors;
}

// ====== Bounds ======

// No root is larger in modulus than 1 + max |a_i / a_n| (Cauchy).
long double rootBound(const IntegerPolynomial& p) {
    long double largest = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        largest = std::max(largest, std::fabs(p[i].toLongDouble()));
    return 1 + largest / std::fabs(p.front().toLongDouble());
}

bool rationalLess(const RationalRoot& a, const RationalRoot& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

// The nearest integer to x, when x is within a hundredth of one that fits an int64.
std::optional<Integer> nearInteger(long double x) {
    if (!(std::fabs(x) < 1e18L)) return std::nullopt;
    const long double rounded = std::round(x);
    if (std::fabs(x - rounded) > 0.01L) return std::nullopt;
    return Integer(static_cast<std::int64_t>(rounded));
}

}  // namespace

std::optional<IntegerPolynomial> scaledToIntegers(std::span<const BigNumber> coefficients) {
    if (coefficients.empty() || coefficients.front().isZero()) return std::nullopt;
    int lowest = 0;
    bool first = true;
    for (const BigNumber& c : coefficients) {
        if (c.isZero()) continue;
        lowest = first ? c.exponent : std::min<int>(lowest, c.exponent);
        first = false;
    }
    IntegerPolynomial out;
    Integer common;
    for (const BigNumber& c : coefficients) {
        if (c.isZero()) {
            out.emplace_back();
            continue;
        }
        const int shift = c.exponent - lowest;
        if (BigNumber::digitCount(c.magnitude) + shift > kMaxScaledDigits) return std::nullopt;
        out.emplace_back(c.magnitude * BigNumber::powerOfTen(shift), c.sign < 0);
        common = Integer::gcd(common, out.back());
    }
    if (out.front().isNegative()) common = -common;
    for (Integer& c : out)
        c = Integer::divide(c, common);
    return out;
}

Integer homogeneousValue(const IntegerPolynomial& p, const Integer& numerator,
                         const Integer& denominator) {
    Integer value = p.front();
    Integer qPower(1);
    for (std::size_t i = 1; i < p.size(); ++i) {
        qPower = qPower * denominator;
        value = value * numerator + p[i] * qPower;
    }
    return value;
}

std::optional<IntegerPolynomial> divideExactly(const IntegerPolynomial& dividend,
                                               const IntegerPolynomial& divisor) {
    if (dividend.size() < divisor.size()) return std::nullopt;
    IntegerPolynomial rest = dividend;
    IntegerPolynomial quotient;
    for (std::size_t i = 0; i + divisor.size() <= rest.size(); ++i) {
        Integer remainder;
        const Integer q = Integer::divide(rest[i], divisor.front(), &remainder);
        if (!remainder.isZero()) return std::nullopt;
        for (std::size_t j = 0; j < divisor.size(); ++j)
            rest[i + j] = rest[i + j] - q * divisor[j];
        quotient.push_back(q);
    }
    const bool exact = std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(quotient.size()),
                                   rest.end(), [](const Integer& c) { return c.isZero(); });
    if (!exact) return std::nullopt;
    return quotient;
}

std::vector<Integer> divisorsOf(const Integer& n) {
    std::vector<Integer> divisors{Integer(1)};
    for (const PrimePower& factor : factorize(n.magnitude())) {
        const std::size_t before = divisors.size();
        Integer power(1);
        for (int e = 1; e <= factor.exponent && divisors.size() < 4 * kMaxDivisors; ++e) {
            power = power * factor.prime;
            for (std::size_t i = 0; i < before; ++i)
                divisors.push_back(divisors[i] * power);
        }
    }
    std::sort(divisors.begin(), divisors.end());
    if (divisors.size() > kMaxDivisors) divisors.resize(kMaxDivisors);
    return divisors;
}

namespace {

// Divides p by (q x - numerator) as often as numerator / q is a root; returns how often.
int takeRoot(IntegerPolynomial& p, std::vector<std::uint64_t>& coefficients,
             const Integer& numerator, const Integer& q) {
    int multiplicity = 0;
    while (degree(p) >= 3 &&
           homogeneousResidue(coefficients, residue(numerator), residue(q)) == 0 &&
           homogeneousValue(p, numerator, q).isZero()) {
        const Integer common = Integer::gcd(numerator, q);
        p = *divideExactly(p, {Integer::divide(q, common), -Integer::divide(numerator, common)});
        coefficients = residues(p);
        ++multiplicity;
    }
    return multiplicity;
}

// Every p/q with q dividing the first coefficient and p the last, within the root bound, as
// long as the rest is of the third degree or more and the candidates last.
void searchRationalRoots(IntegerPolynomial& p, std::vector<RationalRoot>& roots) {
    const long double bound = rootBound(p);
    const std::vector<Integer> denominators = divisorsOf(p.front());
    const std::vector<Integer> numerators = divisorsOf(p.back());
    std::vector<std::uint64_t> coefficients = residues(p);
    long tried = 0;
    for (const Integer& q : denominators) {
        const long double qValue = q.toLongDouble();
        for (const Integer& magnitude : numerators) {
            if (magnitude.toLongDouble() > bound * qValue) break;
            for (const Integer& numerator : {magnitude, -magnitude}) {
                if (degree(p) < 3 || ++tried > kMaxCandidates) return;
                if (const int multiplicity = takeRoot(p, coefficients, numerator, q)) {
                    const Integer common = Integer::gcd(numerator, q);
                    roots.push_back({Integer::divide(numerator, common), Integer::divide(q, common),
                                     multiplicity});
                }
            }
        }
    }
}

}  // namespace

SquareSplit splitSquare(const Integer& n) {
    SquareSplit out{Integer(1), Integer(n.isNegative() ? -1 : 1)};
    for (const PrimePower& factor : factorize(n.magnitude())) {
        Integer prime = factor.prime;
        // A factor left over from trial division may be a square of a prime beyond the limit.
        if (factor.exponent == 1 && prime.isqrt() * prime.isqrt() == prime) {
            prime = prime.isqrt();
            out.root = out.root * prime;
            continue;
        }
        for (int e = 0; e < factor.exponent / 2; ++e)
            out.root = out.root * prime;
        if (factor.exponent % 2 == 1) out.rest = out.rest * prime;
    }
    return out;
}

RationalRoots takeRationalRoots(IntegerPolynomial p) {
    RationalRoots out;
    int zeros = 0;
    while (p.size() > 1 && p.back().isZero()) {
        p.pop_back();
        ++zeros;
    }
    if (zeros > 0) out.roots.push_back({Integer(), Integer(1), zeros});
    if (degree(p) >= 3) searchRationalRoots(p, out.roots);
    std::sort(out.roots.begin(), out.roots.end(),
              [](const RationalRoot& a, const RationalRoot& b) { return rationalLess(b, a); });
    out.rest = std::move(p);
    return out;
}

std::optional<IntegerPolynomial> findQuadraticFactor(
    const IntegerPolynomial& p, std::span<const std::complex<long double>> approximateRoots) {
    if (degree(p) != 4 || approximateRoots.size() != 4) return std::nullopt;
    const std::vector<Integer> leading = divisorsOf(p.front());
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = i + 1; j < 4; ++j) {
            // x² - s x + t has the two roots; a x² + b x + c is it with the common denominator.
            const std::complex<long double> s = approximateRoots[i] + approximateRoots[j];
            const std::complex<long double> t = approximateRoots[i] * approximateRoots[j];
            for (const Integer& a : leading) {
                const long double aValue = a.toLongDouble();
                const std::optional<Integer> b = nearInteger(-s.real() * aValue);
                const std::optional<Integer> c = nearInteger(t.real() * aValue);
                if (!b || !c || std::fabs(s.imag() * aValue) > 0.01L ||
                    std::fabs(t.imag() * aValue) > 0.01L)
                    continue;
                if (Integer::gcd(Integer::gcd(a, *b), *c) != Integer(1)) continue;
                const IntegerPolynomial factor{a, *b, *c};
                if (divideExactly(p, factor)) return factor;
            }
        }
    }
    return std::nullopt;
}

}  // namespace numiko::equation
