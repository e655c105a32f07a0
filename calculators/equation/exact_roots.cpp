// First and second degree: exact roots over the integers, decimal arithmetic otherwise.
#include "calculators/equation/equation_solver.h"
#include "calculators/equation/equation_texts.h"
#include "calculators/equation/integer_polynomial.h"
#include "calculators/equation/quadratic_surd.h"
#include "numeric/elementary_functions.h"

namespace numiko::equation {

namespace {

// A root of 0 is written "0." whatever sign the arithmetic left on it.
std::string rootText(BigNumber x, int fractionDigits = kFractionDigits) {
    if (x.isZero()) x.sign = 1;
    return BigNumber::format(x, 10, fractionDigits);
}

BigNumber negated(const BigNumber& x) {
    return BigNumber() - x;
}

// "X = " and the root, with its decimal value below when the text is not a plain decimal.
// A complex root is written re + i * im or re - i * im, one of each conjugate pair.
std::string rootLines(const Surd& root, bool conjugate = false) {
    const auto complexText = [conjugate](const std::string& re, std::string im) {
        if (im.starts_with('-')) im.erase(0, 1);
        return re + (conjugate ? " - i * " : " + i * ") + im;
    };
    if (root.isReal()) {
        std::string text = "X = " + root.text();
        if (!root.isPlainDecimal()) text += "\n  ≈ " + rootText(root.realNumber());
        return text;
    }
    std::string text = "X = " + complexText(root.realPartText(), root.imaginaryPartText());
    if (!root.isPlainDecimal())
        text += "\n  ≈ " + complexText(rootText(root.realNumber(), kComplexFractionDigits),
                                       rootText(root.imaginaryNumber(), kComplexFractionDigits));
    return text;
}

std::string exactSecondDegree(const IntegerPolynomial& p) {
    const QuadraticRoots found = solveQuadraticExactly(p[0], p[1], p[2]);
    if (found.repeated)
        return rootLines(found.roots[0]) + "\n" + std::string(equation_texts::kDoubleRoot);
    // Of a complex pair, the root with the positive imaginary part comes first.
    const bool swap = !found.roots[0].isReal() && found.roots[0].s.isNegative();
    const Surd& first = found.roots[swap ? 1 : 0];
    const Surd& second = found.roots[swap ? 0 : 1];
    return rootLines(first) + "\n" + rootLines(second, !second.isReal());
}

}  // namespace

// Coefficients are tested for zero by their digits: a zero typed as "-0" carries a minus
// sign, and BigNumber's equality tells -0 from 0.
std::string solveFirstDegree(const BigNumber& a, const BigNumber& b) {
    if (a.isZero())
        return std::string(b.isZero() ? equation_texts::kEveryNumberSolves
                                      : equation_texts::kNoSolution);
    return "X = " + rootText(negated(b) / a);
}

std::string solveSecondDegree(const BigNumber& a, const BigNumber& b, const BigNumber& c) {
    if (a.isZero()) return b.isZero() ? std::string() : solveFirstDegree(b, c);
    try {
        if (const std::optional<IntegerPolynomial> p = scaledToIntegers(std::array{a, b, c}))
            return exactSecondDegree(*p);
    } catch (const IntegerOverflow&) {
        // Solved in decimal arithmetic below.
    }

    const BigNumber twoA = a * 2;
    const BigNumber discriminant = b * b - a * c * 4;
    if (discriminant.isZero())
        return "X = " + rootText(negated(b / twoA)) + "\n" +
               std::string(equation_texts::kDoubleRoot);
    if (discriminant.sign > 0) {
        const BigNumber root = elementary::sqrt(discriminant);
        return "X = " + rootText((negated(b) + root) / twoA) +
               "\nX = " + rootText((negated(b) - root) / twoA);
    }
    const std::string re = rootText(negated(b / twoA), kComplexFractionDigits);
    const std::string im =
        rootText(elementary::sqrt(negated(discriminant)) / twoA, kComplexFractionDigits);
    return "X = " + re + " + i * " + im + "\nX = " + re + " - i * " + im;
}

}  // namespace numiko::equation
