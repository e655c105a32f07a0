// The chart of the equation: the polynomial over a range that holds every real root, the x
// axis, and the real roots marked on it, in the window's palette. What it draws comes from
// EquationPage::plot(); askAndSave() saves it as a PNG picture where the user chooses.
#pragma once

#include <optional>

#include <QWidget>

#include "calculators/equation/polynomial_plot.h"

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace numiko {

class EquationChartView : public QWidget {
  public:
    explicit EquationChartView(QWidget* parent = nullptr);

    void showPlot(const std::optional<equation::Plot>& plot);
    bool hasPlot() const { return hasPlot_; }
    // The chart as it is drawn now, written to path as a PNG picture; false on failure.
    bool savePicture(const QString& path) const;
    // Asks for a file name and saves there, saying so in a box when it cannot.
    void askAndSave();

    QChart* chart() const { return chart_; }
    QLineSeries* curve() const { return curve_; }
    QScatterSeries* roots() const { return roots_; }

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyPalette();
    void fitTicks();

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* curve_ = nullptr;
    QLineSeries* axis_ = nullptr;
    QScatterSeries* roots_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    bool hasPlot_ = false;
};

}  // namespace numiko
