// The roots of Ax + B = 0 up to Ax⁴ + Bx³ + Cx² + Dx + E = 0 as the result text of the
// equation page. Each function returns the text to show: lines separated by "\n", empty when
// every coefficient that decides the degree is 0.
//
// Degree one is solved in decimal arithmetic. From the second degree on, rational roots and
// roots that are square roots are found and shown exactly (3., 1/3, (3 + √5)/2) while the
// coefficients scale to integers of at most kMaxScaledDigits digits; other roots of the
// third and fourth degree are found numerically (see polynomial_roots.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "numeric/big_number.h"
#include "numeric/complex.h"

namespace numiko::equation {

inline constexpr int kFractionDigits = 10;        // of a real root
inline constexpr int kComplexFractionDigits = 2;  // of the parts of a complex quadratic root

std::string solveFirstDegree(const BigNumber& a, const BigNumber& b);
// Each root as "X = " and its text; an exact root that is not a plain decimal has its value
// below it, "  ≈ 0.3333333333" (two fraction digits for each part of a complex root).
std::string solveSecondDegree(const BigNumber& a, const BigNumber& b, const BigNumber& c);

// The third and fourth degree: each root as "X=" and its text over its polar form. Nothing
// when double precision cannot hold the computation (a root would be NaN or infinite). A
// part of a numerical root that shows as 0 at six fraction digits is 0: such a root is real,
// or purely imaginary. A repeated root is listed once, marked as a double, triple or
// quadruple root.
std::optional<std::string> solveThirdDegree(const BigNumber& a, const BigNumber& b,
                                            const BigNumber& c, const BigNumber& d);
std::optional<std::string> solveFourthDegree(const BigNumber& a, const BigNumber& b,
                                             const BigNumber& c, const BigNumber& d,
                                             const BigNumber& e);

// The three roots of ax³ + bx² + cx + d = 0 (a not 0) in the order the result lists them:
// u + v, ωu + ω²v, ω²u + ωv, each shifted by -b / 3a.
std::array<Complex, 3> cubicRoots(double a, double b, double c, double d);

}  // namespace numiko::equation
