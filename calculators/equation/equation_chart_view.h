// The chart of the equation: the polynomial over a range that holds every real root, the x
// axis, and the real roots marked on it, in the window's palette. What it draws comes from
// EquationPage::plot(); the frame saves it as a PNG picture.
#pragma once

#include <optional>

#include "calculators/equation/polynomial_plot.h"
#include "views/chart_frame.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace numiko {

class EquationChartView : public ChartFrame {
  public:
    explicit EquationChartView(QWidget* parent = nullptr);

    void showPlot(const std::optional<equation::Plot>& plot);
    bool hasPlot() const { return hasPlot_; }

    QLineSeries* curve() const { return curve_; }
    QScatterSeries* roots() const { return roots_; }

  private:
    void colourSeries(const QPalette& colours);

    QLineSeries* curve_ = nullptr;
    QLineSeries* axis_ = nullptr;
    QScatterSeries* roots_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    bool hasPlot_ = false;
};

}  // namespace numiko
