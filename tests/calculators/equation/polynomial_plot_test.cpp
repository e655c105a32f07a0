// The equation chart's numbers: a range of x that holds every real root, the curve sampled
// over it, and the roots to mark.
#include "calculators/equation/polynomial_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numiko::equation {
namespace {

std::vector<BigNumber> numbers(const std::vector<std::string>& texts) {
    std::vector<BigNumber> out;
    for (const std::string& t : texts)
        out.push_back(BigNumber(t));
    return out;
}

TEST(PolynomialPlot, RangeHoldsEveryRealRootWithRoomAround) {
    struct Case {
        const char* name;
        std::vector<std::string> coefficients;
        std::vector<double> roots;
        double from;
        double to;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"linear", {"2", "-4"}, {2}, 1, 3},
             {"two roots", {"1", "-4", "3"}, {1, 3}, 0, 4},
             {"four roots", {"1", "0", "-5", "0", "4"}, {-2, -1, 1, 2}, -3, 3},
             {"far apart", {"1", "-20", "-300"}, {-10, 30}, -20, 40},
             {"a double root marked once", {"1", "-4", "4"}, {2}, 1, 3},
             {"a quadruple root", {"1", "-4", "6", "-4", "1"}, {1}, 0, 2},
             {"a real root beside a complex pair", {"1", "0", "0", "-8"}, {2}, 1, 3},
             // Without real roots the range is centred on the complex roots.
             {"no real roots", {"1", "2", "5"}, {}, -3, 1},
             {"leading zeros skipped", {"0", "0", "1", "-1"}, {1}, 0, 2},
         }) {
        const std::optional<Plot> plot = plotPolynomial(numbers(c.coefficients));
        ASSERT_TRUE(plot) << c.name;
        ASSERT_EQ(plot->roots.size(), c.roots.size()) << c.name;
        for (std::size_t i = 0; i < c.roots.size(); ++i)
            EXPECT_NEAR(plot->roots[i], c.roots[i], 1e-6) << c.name;
        EXPECT_NEAR(plot->xFrom, c.from, 1e-6) << c.name;
        EXPECT_NEAR(plot->xTo, c.to, 1e-6) << c.name;
    }
}

TEST(PolynomialPlot, CurveIsSampledEvenly) {
    const std::optional<Plot> plot = plotPolynomial(numbers({"1", "0", "-5", "0", "4"}));
    ASSERT_TRUE(plot);
    ASSERT_EQ(plot->curve.size(), static_cast<std::size_t>(kPlotSamples));
    EXPECT_DOUBLE_EQ(plot->curve.front().x, plot->xFrom);
    EXPECT_DOUBLE_EQ(plot->curve.back().x, plot->xTo);
    const double step = (plot->xTo - plot->xFrom) / (kPlotSamples - 1);
    for (std::size_t i = 0; i < plot->curve.size(); ++i) {
        const double x = plot->curve[i].x;
        EXPECT_NEAR(x, plot->xFrom + step * static_cast<double>(i), 1e-12);
        EXPECT_NEAR(plot->curve[i].y, (x * x - 1) * (x * x - 4), 1e-9);
    }
}

// Between the outer roots the curve turns and is seen whole, with room around it; the steep
// ends may leave the chart. With fewer than two real roots the whole curve is in sight. The
// x axis, where the roots are marked, always is.
TEST(PolynomialPlot, HeightShowsWhereTheCurveTurns) {
    const std::vector<PlotPoint> curve{{-3, 40}, {-2, 0}, {0, 4}, {1.5, -2.1875}, {2, 0}, {3, 40}};
    const std::vector<double> roots{-2, 2};
    const YRange between = plotHeight(curve, roots);
    EXPECT_NEAR(between.from, -2.1875 - 3.09375, 1e-12);
    EXPECT_NEAR(between.to, 4 + 3.09375, 1e-12);

    const std::vector<double> oneRoot{-2};
    const YRange whole = plotHeight(curve, oneRoot);
    EXPECT_NEAR(whole.from, -2.1875 - 2.109375, 1e-12);
    EXPECT_NEAR(whole.to, 40 + 2.109375, 1e-12);

    const std::vector<PlotPoint> above{{-1, 101}, {0, 100}, {1, 101}};
    const YRange noRoots = plotHeight(above, {});
    EXPECT_LT(noRoots.from, 0);
    EXPECT_GT(noRoots.to, 101);
}

TEST(PolynomialPlot, NothingToDraw) {
    EXPECT_FALSE(plotPolynomial(numbers({"0", "0", "5"})));
    EXPECT_FALSE(plotPolynomial(numbers({"1", "1" + std::string(400, '0'), "1"})));
}

}  // namespace
}  // namespace numiko::equation
