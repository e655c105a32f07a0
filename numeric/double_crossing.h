// Hands a BigNumber to a double-precision math function and brings the result back.
#pragma once

#include "numeric/big_number.h"

namespace numiko::detail {

using UnaryMath = double (*)(double);

// The double nearest to x (an infinity when it is out of range).
inline double toDouble(const BigNumber& x) {
    return BigNumber::toDouble(x);
}
// The double's value printed with 20 fraction digits; OutOfDomain for NaN or infinity.
BigNumber fromDoubleResult(double result);
BigNumber crossUnary(UnaryMath f, const BigNumber& x);
// Moves |x| by whole powers of 10^stepDigits into 10^-stepDigits .. 10^stepDigits, so that
// double precision holds it; returns the powers taken out (negative when x was small).
long scaleIntoRange(BigNumber& x, int stepDigits);

}  // namespace numiko::detail
