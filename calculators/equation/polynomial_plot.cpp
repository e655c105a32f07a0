// The range and the samples of the equation chart.
#include "calculators/equation/polynomial_plot.h"

#include <algorithm>
#include <cmath>

#include "calculators/equation/polynomial_roots.h"
#include "numeric/double_crossing.h"

namespace numiko::equation {

namespace {

// A numerical root whose imaginary part is this small beside its size is a real root, and
// real roots this close are marked once.
constexpr double kRealTolerance = 1e-6;
// The y range leaves this share of its height free above and below the curve: a twentieth
// when it holds the whole curve, a half when it holds the part between the outer roots.
constexpr double kWholeCurveMargin = 0.05;
constexpr double kBetweenRootsMargin = 0.5;

double valueAt(std::span<const long double> k, double x) {
    long double value = 0;
    for (long double c : k)
        value = value * x + c;
    return static_cast<double>(value);
}

std::vector<double> realRootsOf(std::span<const SolvedRoot> roots) {
    std::vector<double> real;
    for (const SolvedRoot& root : roots) {
        const double size = std::hypot(root.value.real(), root.value.imaginary());
        const bool isReal =
            root.exact ? root.exact->isReal()
                       : std::fabs(root.value.imaginary()) <= kRealTolerance * std::max(1.0, size);
        if (isReal) real.push_back(root.value.real());
    }
    std::sort(real.begin(), real.end());
    // A repeated root is marked once.
    real.erase(std::unique(real.begin(), real.end(),
                           [](double a, double b) {
                               return std::fabs(a - b) <=
                                      kRealTolerance * std::max(1.0, std::fabs(a));
                           }),
               real.end());
    return real;
}

}  // namespace

YRange plotHeight(std::span<const PlotPoint> curve, std::span<const double> realRoots) {
    double low = 0;
    double high = 0;
    bool between = realRoots.size() >= 2;
    for (const PlotPoint& p : curve) {
        if (between && (p.x < realRoots.front() || p.x > realRoots.back())) continue;
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const double share = between ? kBetweenRootsMargin : kWholeCurveMargin;
    const double margin = std::max((high - low) * share, 1e-9);
    return {low - margin, high + margin};
}

XRange plotRange(std::span<const double> realRoots, double centre, double spread) {
    if (realRoots.empty()) {
        const double half = std::max(1.0, spread);
        return {centre - half, centre + half};
    }
    const auto [low, high] = std::minmax_element(realRoots.begin(), realRoots.end());
    const double margin = std::max(1.0, (*high - *low) / 4);
    return {*low - margin, *high + margin};
}

std::optional<Plot> plotPolynomial(std::span<const BigNumber> coefficients) {
    std::vector<BigNumber> used;
    std::vector<long double> k;
    for (const BigNumber& c : coefficients) {
        if (used.empty() && c.isZero()) continue;
        used.push_back(c);
        k.push_back(detail::toDouble(c));
    }
    if (k.size() < 2 ||
        !std::all_of(k.begin(), k.end(), [](long double c) { return std::isfinite(c); }))
        return std::nullopt;
    const std::optional<std::vector<SolvedRoot>> roots = solvePolynomial(used);
    if (!roots) return std::nullopt;

    Plot plot;
    plot.roots = realRootsOf(*roots);
    double centre = 0;
    for (const SolvedRoot& root : *roots)
        centre += root.value.real() / static_cast<double>(roots->size());
    double spread = 0;
    for (const SolvedRoot& root : *roots)
        spread = std::max(spread, std::hypot(root.value.real() - centre, root.value.imaginary()));
    const XRange range = plotRange(plot.roots, centre, spread);
    plot.xFrom = range.from;
    plot.xTo = range.to;

    for (int i = 0; i < kPlotSamples; ++i) {
        const double x = range.from + (range.to - range.from) * i / (kPlotSamples - 1);
        plot.curve.push_back({x, valueAt(k, x)});
    }
    const YRange y = plotHeight(plot.curve, plot.roots);
    plot.yFrom = y.from;
    plot.yTo = y.to;
    if (!std::isfinite(plot.yFrom) || !std::isfinite(plot.yTo)) return std::nullopt;
    return plot;
}

}  // namespace numiko::equation
