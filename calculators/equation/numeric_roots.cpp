// Aberth-Ehrlich iteration and Newton polishing in long double.
#include "calculators/equation/numeric_roots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace numiko::equation {

namespace {

constexpr int kMaxIterations = 500;
constexpr int kPolishSteps = 4;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();

struct Value {
    ComplexRoot p;
    ComplexRoot derivative;
};

// p(z) and p'(z) by Horner's rule.
Value evaluate(std::span<const long double> coefficients, ComplexRoot z) {
    // The derivative is updated from the previous p before p advances. For x² - 3 at z = 2 ({1, 0,
    // -3}): derivative 1 then 4, p 2 then 1, so p(2) = 1 and p'(2) = 4.
    Value v{coefficients.front(), 0};
    for (std::size_t i = 1; i < coefficients.size(); ++i) {
        v.derivative = v.derivative * z + v.p;
        v.p = v.p * z + coefficients[i];
    }
    return v;
}

bool finite(ComplexRoot z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// Twice the largest |a_i / a_0|^(1/i): no root lies outside this radius (Fujiwara).
long double rootRadius(std::span<const long double> coefficients) {
    // For x^n with every lower coefficient 0 the radius is 0. All starts are then at 0, where p is
    // 0, so every Aberth step leaves them there.
    long double radius = 0;
    for (std::size_t i = 1; i < coefficients.size(); ++i) {
        const long double ratio = std::fabs(coefficients[i] / coefficients.front());
        radius = std::max(radius, std::pow(ratio, 1.0L / static_cast<long double>(i)));
    }
    return 2 * radius;
}

// One Aberth step for every root; returns the largest step relative to its root.
long double aberthStep(std::span<const long double> coefficients, std::vector<ComplexRoot>& z) {
    long double largest = 0;
    for (std::size_t k = 0; k < z.size(); ++k) {
        const Value v = evaluate(coefficients, z[k]);
        // An iterate that already sits on a root is left, and no division by a possibly zero
        // derivative is made.
        if (v.p == ComplexRoot(0)) continue;
        ComplexRoot repulsion = 0;
        for (std::size_t j = 0; j < z.size(); ++j)
            if (j != k) repulsion += 1.0L / (z[k] - z[j]);
        const ComplexRoot newton = v.p / v.derivative;
        // The Newton step corrected by the pull of the other iterates, which keeps two iterates
        // from settling on the same simple root.
        const ComplexRoot step = newton / (1.0L - newton * repulsion);
        // A step that is not finite, as when two iterates coincide or the derivative is 0, skips
        // this root for the round; the root keeps its value.
        if (!finite(step)) continue;
        z[k] -= step;
        // The step is measured against the root's size, with kEpsilon as the floor so that a root
        // near 0 gives no division by zero.
        largest = std::max(largest, std::abs(step) / std::max(std::abs(z[k]), kEpsilon));
    }
    return largest;
}

}  // namespace

ComplexRoot polished(std::span<const long double> coefficients, ComplexRoot root) {
    long double size = std::abs(evaluate(coefficients, root).p);
    for (int i = 0; i < kPolishSteps && size > 0; ++i) {
        const Value v = evaluate(coefficients, root);
        const ComplexRoot next = root - v.p / v.derivative;
        const long double nextSize = std::abs(evaluate(coefficients, next).p);
        // A NaN value fails the < test, so it ends the polishing like a value that does not fall.
        if (!finite(next) || !(nextSize < size)) break;
        root = next;
        size = nextSize;
    }
    return root;
}

std::optional<std::vector<ComplexRoot>> approximateRoots(
    std::span<const long double> coefficients) {
    // The degree, and so the number of roots and starting points.
    const std::size_t n = coefficients.size() - 1;
    const long double radius = rootRadius(coefficients);
    // An infinite radius, as when a tiny first coefficient makes a ratio overflow, gives nothing.
    if (!std::isfinite(radius)) return std::nullopt;
    std::vector<ComplexRoot> z;
    for (std::size_t k = 0; k < n; ++k) {
        // Off the axes, so that no start is a symmetric point of a real polynomial.
        const long double angle = 2 * std::numbers::pi_v<long double> * k / n + 0.7L;
        // n points evenly spaced on the circle of that radius.
        z.push_back(std::polar(radius, angle));
    }
    for (int i = 0; i < kMaxIterations; ++i)
        if (aberthStep(coefficients, z) < 4 * kEpsilon) break;
    for (ComplexRoot& root : z) {
        root = polished(coefficients, root);
        // One root that is not finite after polishing empties the whole result.
        if (!finite(root)) return std::nullopt;
    }
    return z;
}

}  // namespace numiko::equation
