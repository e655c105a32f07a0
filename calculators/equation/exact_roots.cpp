// First and second degree, exactly in decimal arithmetic.
#include "calculators/equation/equation_solver.h"
#include "calculators/equation/equation_texts.h"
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
