// The roots of Ax + B = 0, Ax² + Bx + C = 0 and Ax³ + Bx² + Cx + D = 0 as the result text
// of the equation page. Each function returns the text to show: lines separated by "\n",
// empty when every coefficient that decides the degree is 0.
//
// Degrees one and two are solved exactly in decimal arithmetic; the cubic is solved with
// Cardano's formulas in double precision.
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
std::string solveSecondDegree(const BigNumber& a, const BigNumber& b, const BigNumber& c);
// Nothing when double precision cannot hold the computation (a root would be NaN or
// infinite). A part of a root that shows as 0 at six fraction digits is 0: such a root is
// real, or purely imaginary, and a root equal to another as shown is listed once, marked as
// a double or triple root.
std::optional<std::string> solveThirdDegree(const BigNumber& a, const BigNumber& b,
                                            const BigNumber& c, const BigNumber& d);

// The three roots of ax³ + bx² + cx + d = 0 (a not 0) in the order the result lists them:
// u + v, ωu + ω²v, ω²u + ωv, each shifted by -b / 3a.
std::array<Complex, 3> cubicRoots(double a, double b, double c, double d);

}  // namespace numiko::equation
