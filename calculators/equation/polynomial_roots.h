// Every root of an equation of the third or fourth degree, exactly where it can be.
//
// The coefficients are scaled to integers. Rational roots are taken out by the rational root
// theorem; a rest of the second degree, or a fourth-degree rest that splits into two
// factors of the second degree, gives its roots exactly as surds; whatever is left is solved
// numerically (Cardano's formulas for a cubic, the Aberth iteration for a quartic) and
// polished in long double.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calculators/equation/quadratic_surd.h"
#include "numeric/big_number.h"
#include "numeric/complex.h"

namespace numiko::equation {

struct SolvedRoot {
    Complex value;
    std::optional<Surd> exact;  // nothing for a root found numerically
    int multiplicity = 1;       // of an exact root; numerical roots come one by one
};

// The roots of a polynomial of the first to the fourth degree (coefficients from the highest
// power down, the first not 0): the exact ones first, real before complex and largest first,
// then the numerical ones. Nothing when double precision cannot hold a root.
std::optional<std::vector<SolvedRoot>> solvePolynomial(std::span<const BigNumber> coefficients);

}  // namespace numiko::equation
