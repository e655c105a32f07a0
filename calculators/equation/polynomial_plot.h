// What the equation screen's chart draws: the polynomial over a range of x that holds every
// real root with room on both sides, sampled evenly, and the roots to mark on it.
//
// Plain arithmetic, no drawing: the chart view only turns these numbers into series.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "numeric/big_number.h"

namespace numiko::equation {

struct PlotPoint {
    double x = 0;
    double y = 0;
};

struct Plot {
    double xFrom = 0;
    double xTo = 0;
    double yFrom = 0;
    double yTo = 0;
    std::vector<PlotPoint> curve;  // kPlotSamples points from xFrom to xTo
    std::vector<double> roots;     // the real roots, smallest first, each once
};

inline constexpr int kPlotSamples = 401;

// The plot of the polynomial with these coefficients (highest power first; leading zeros are
// skipped). Nothing when no power of x is left or double precision cannot hold the values.
std::optional<Plot> plotPolynomial(std::span<const BigNumber> coefficients);

// The x range for these real roots: every one lies inside, with a margin of a quarter of
// their spread and at least 1 on each side. Without real roots the range is centre ± spread
// (the mean real part of the complex roots and their largest distance from it), at least ± 1.
struct XRange {
    double from = 0;
    double to = 0;
};
XRange plotRange(std::span<const double> realRoots, double centre, double spread);

// The y range for the sampled curve, always with y = 0 in it. With two real roots or more it
// fits the curve between the outermost ones, where the curve turns, with half its height to
// spare above and below: the steep ends beyond may leave the chart. Otherwise it fits the
// whole curve.
struct YRange {
    double from = 0;
    double to = 0;
};
YRange plotHeight(std::span<const PlotPoint> curve, std::span<const double> realRoots);

}  // namespace numiko::equation
