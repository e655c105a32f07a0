// The roots of a polynomial of degree one to four in long double precision, for what the
// exact search leaves: the Aberth-Ehrlich iteration from points on a circle that holds every
// root, then Newton steps on each root.
#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

namespace numiko::equation {

using ComplexRoot = std::complex<long double>;

// Coefficients from the highest power down, the first not 0. Nothing when an iterate leaves
// long double's range.
std::optional<std::vector<ComplexRoot>> approximateRoots(std::span<const long double> coefficients);

// Newton steps from the root, each kept only while it brings the value of the polynomial
// down: a root that is already as good as the precision allows stays where it is.
ComplexRoot polished(std::span<const long double> coefficients, ComplexRoot root);

}  // namespace numiko::equation
