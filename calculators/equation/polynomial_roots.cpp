// The solver behind the third and fourth degree: exact factors first, numbers for the rest.
#include "calculators/equation/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include "calculators/equation/equation_solver.h"
#include "calculators/equation/integer_polynomial.h"
#include "calculators/equation/numeric_roots.h"
#include "numeric/double_crossing.h"

namespace numiko::equation {

namespace {

// Each long double part is narrowed to double for the Complex that SolvedRoot carries; finite()
// below is what turns away a part that did not come through as a finite double.
Complex toComplex(ComplexRoot z) {
    return Complex(static_cast<double>(z.real()), static_cast<double>(z.imag()));
}

bool finite(const Complex& z) {
    return std::isfinite(z.real()) && std::isfinite(z.imaginary());
}

// The coefficients of the monic polynomial in long double.
std::vector<long double> monic(std::span<const long double> coefficients) {
    // Divides every coefficient by the leading one, so the first entry comes out as 1: {2, -6, 4,
    // 8} gives {1, -3, 2, 4}. The leading coefficient must not be 0.
    std::vector<long double> out;
    for (long double c : coefficients)
        out.push_back(c / coefficients.front());
    return out;
}

// Real before complex (as shown, to six fraction digits), then the larger real part, then
// the larger imaginary part.
bool listedBefore(ComplexRoot a, ComplexRoot b) {
    // An imaginary part under half a unit of the sixth fraction digit shows as 0, so it sorts as
    // real: 4e-7 counts as real, 6e-7 as complex.
    constexpr long double kShownZero = 0.5e-6L;
    const bool aReal = std::fabs(a.imag()) < kShownZero;
    const bool bReal = std::fabs(b.imag()) < kShownZero;
    if (aReal != bReal) return aReal;
    // Example: 2, -1, 1-i and 1+i are listed as 2, -1, 1+i, 1-i.
    if (a.real() != b.real()) return a.real() > b.real();
    return a.imag() > b.imag();
}

// Numerical roots, each polished: in Cardano's order for a cubic, in listing order for a
// quartic.
std::optional<std::vector<SolvedRoot>> numericRoots(std::span<const long double> coefficients) {
    // Four monic coefficients mean a cubic, which goes through the double-precision formulas and
    // has each root polished against the long double coefficients. Any other size goes to
    // approximateRoots; if that finds nothing, roots stays empty and the check below returns
    // nothing.
    const std::vector<long double> k = monic(coefficients);
    std::vector<ComplexRoot> roots;
    if (k.size() == 4) {
        for (const Complex& root : cubicRoots(1, static_cast<double>(k[1]),
                                              static_cast<double>(k[2]), static_cast<double>(k[3])))
            roots.push_back(polished(k, {root.real(), root.imaginary()}));
    } else if (std::optional<std::vector<ComplexRoot>> found = approximateRoots(k)) {
        roots = *found;
        std::sort(roots.begin(), roots.end(), listedBefore);
    }
    std::vector<SolvedRoot> out;
    for (ComplexRoot root : roots)
        out.push_back({toComplex(root), std::nullopt});
    // An empty list or any root that is not finite in double gives nothing rather than a partial
    // answer.
    if (out.empty() ||
        !std::all_of(out.begin(), out.end(), [](const SolvedRoot& r) { return finite(r.value); }))
        return std::nullopt;
    return out;
}

std::vector<long double> toLongDouble(const IntegerPolynomial& p) {
    std::vector<long double> out;
    for (const Integer& c : p)
        out.push_back(c.toLongDouble());
    return out;
}

// Equal exact roots merge by adding their multiplicities. Surd::rational reduces the fraction and
// makes the denominator positive, so 2/4 and -1/-2 compare equal. Example: a rational root 1 and a
// quadratic rest that also gives 1 leave one entry with multiplicity 2.
void addExact(std::vector<SolvedRoot>& roots, const Surd& root, int multiplicity) {
    for (SolvedRoot& seen : roots) {
        if (seen.exact == root) {
            seen.multiplicity += multiplicity;
            return;
        }
    }
    roots.push_back({toComplex(root.value()), root, multiplicity});
}

// p[0] is the x² coefficient. A repeated root enters once with multiplicity 2.
void addQuadratic(std::vector<SolvedRoot>& roots, const IntegerPolynomial& p) {
    const QuadraticRoots found = solveQuadraticExactly(p[0], p[1], p[2]);
    if (found.repeated) {
        addExact(roots, found.roots[0], 2);
        return;
    }
    for (const Surd& root : found.roots)
        addExact(roots, root, 1);
}

// Exact roots of the integer polynomial; what they leave is solved numerically. Throws
// IntegerOverflow when the exact work outgrows its integers.
std::optional<std::vector<SolvedRoot>> solveIntegers(const IntegerPolynomial& p) {
    RationalRoots rational = takeRationalRoots(p);
    std::vector<SolvedRoot> roots;
    for (const RationalRoot& root : rational.roots)
        addExact(roots, Surd::rational(root.numerator, root.denominator), root.multiplicity);

    const IntegerPolynomial& rest = rational.rest;
    std::vector<SolvedRoot> numeric;
    // A linear rest a x + b has its root at -b/a, with rest[0] = a: 2x - 3 gives 3/2.
    if (degree(rest) == 1) {
        addExact(roots, Surd::rational(-rest[1], rest[0]), 1);
    } else if (degree(rest) == 2) {
        addQuadratic(roots, rest);
    } else if (degree(rest) >= 3) {
        // Only a quartic rest looks for an integer quadratic factor, guided by its approximate
        // roots, so that all four roots come out exact. A cubic rest, or a quartic that does not
        // split, is solved numerically. numericRoots makes k monic itself.
        const std::vector<long double> k = toLongDouble(rest);
        const std::optional<std::vector<ComplexRoot>> approximate =
            degree(rest) == 4 ? approximateRoots(monic(k)) : std::nullopt;
        const std::optional<IntegerPolynomial> factor =
            approximate ? findQuadraticFactor(rest, *approximate) : std::nullopt;
        if (factor) {
            addQuadratic(roots, *factor);
            addQuadratic(roots, *divideExactly(rest, *factor));
        } else if (std::optional<std::vector<SolvedRoot>> found = numericRoots(k)) {
            numeric = std::move(*found);
        } else {
            return std::nullopt;
        }
    }
    // The exact roots are checked here because the numeric ones were already checked in
    // numericRoots.
    if (!std::all_of(roots.begin(), roots.end(),
                     [](const SolvedRoot& r) { return finite(r.value); }))
        return std::nullopt;
    // Only exact roots are in the list at this point, so exact always holds a value. The stable
    // sort keeps equal keys in insertion order, and the numeric roots appended after keep their
    // own order.
    std::stable_sort(roots.begin(), roots.end(), [](const SolvedRoot& a, const SolvedRoot& b) {
        return listedBefore(a.exact->value(), b.exact->value());
    });
    roots.insert(roots.end(), numeric.begin(), numeric.end());
    return roots;
}

}  // namespace

std::optional<std::vector<SolvedRoot>> solvePolynomial(std::span<const BigNumber> coefficients) {
    // Integer scaling may fail, or the exact work may throw IntegerOverflow. Either way the
    // coefficients go to the numeric path as doubles, and a coefficient that is not finite there
    // gives nothing.
    if (const std::optional<IntegerPolynomial> p = scaledToIntegers(coefficients)) {
        try {
            return solveIntegers(*p);
        } catch (const IntegerOverflow&) {
            // Solved numerically below.
        }
    }
    std::vector<long double> k;
    for (const BigNumber& c : coefficients)
        k.push_back(detail::toDouble(c));
    if (!std::all_of(k.begin(), k.end(), [](long double c) { return std::isfinite(c); }))
        return std::nullopt;
    return numericRoots(k);
}

}  // namespace numiko::equation
