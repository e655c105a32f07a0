// The elementary functions on BigNumber, named after the script built-ins they serve.
//
// Square roots, integer powers, factorials, permutations, combinations, percent and ppm are
// exact decimal arithmetic. Logarithms, trigonometric and hyperbolic functions and
// fractional powers cross to double precision through text and come back with the double's
// value printed to 20 fraction digits.
//
// Errors: DivisionByZero for a zero divisor (minussqr(0), logbn with base 1), OutOfDomain
// for an argument outside the function's domain or a result double precision cannot hold.
#pragma once

#include "numeric/big_number.h"

namespace numiko::elementary {

BigNumber getpi();                         // 128 significant digits of pi
BigNumber gete();                          // 128 significant digits of e
BigNumber getppm(const BigNumber& x);      // x / 1000000
BigNumber getpercent(const BigNumber& x);  // x / 100
BigNumber minussqr(const BigNumber& x);    // 1 / x

BigNumber pow(const BigNumber& x, const BigNumber& y);
BigNumber pow2(const BigNumber& x);   // x^2
BigNumber pow3(const BigNumber& x);   // x^3
BigNumber pow10(const BigNumber& x);  // 10^x
BigNumber powe(const BigNumber& x);   // e^x
BigNumber sqrt(const BigNumber& x);   // about 154 exact digits; OutOfDomain below zero

// Products of consecutive integers: n!, n! / (n - r)!, n! / ((n - r)! r!). Arguments are
// non-negative integers; r above n gives 0.
BigNumber fact(const BigNumber& n);
BigNumber npr(const BigNumber& n, const BigNumber& r);
BigNumber ncr(const BigNumber& n, const BigNumber& r);

BigNumber log10(const BigNumber& x);
BigNumber log(const BigNumber& x);
BigNumber logbn(const BigNumber& base, const BigNumber& x);  // log10(x) / log10(base)

// Arguments in degrees.
BigNumber sin(const BigNumber& degrees);
BigNumber cos(const BigNumber& degrees);
BigNumber tan(const BigNumber& degrees);
BigNumber sinh(const BigNumber& degrees);
BigNumber cosh(const BigNumber& degrees);
BigNumber tanh(const BigNumber& degrees);
// Arguments in radians.
BigNumber sin_r(const BigNumber& radians);
BigNumber cos_r(const BigNumber& radians);
BigNumber tan_r(const BigNumber& radians);
BigNumber sinh_r(const BigNumber& radians);
BigNumber cosh_r(const BigNumber& radians);
BigNumber tanh_r(const BigNumber& radians);
// Results in radians.
BigNumber asin(const BigNumber& x);
BigNumber acos(const BigNumber& x);
BigNumber atan(const BigNumber& x);

}  // namespace numiko::elementary
