// The frame every chart of the program is drawn in: a Qt Charts chart and its view, coloured
// from the window's palette (again whenever the palette changes), with as many axis labels as
// there is room for, and saved as a PNG picture where the user chooses. A screen adds its
// axes and series to chart() and colours its series in the function it hands to
// setSeriesColours().
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

class QAbstractSeries;
class QChart;
class QChartView;
class QValueAxis;

namespace numiko {

// Where an axis puts its labels, as many as there is room for.
enum class AxisSteps {
    Even,   // evenly across its range, wherever they fall ("%.3g")
    Round,  // at round values, 1, 2 or 5 x 10^n apart ("%.3g")
    Whole,  // at round whole values: counts ("%.0f")
};

class ChartFrame : public QWidget {
  public:
    // pictureName is the file name the save dialog suggests ("equation.png").
    explicit ChartFrame(QString pictureName, QWidget* parent = nullptr);

    QChart* chart() const { return chart_; }
    QChartView* view() const { return view_; }

    // A value axis along the bottom or the left edge.
    QValueAxis* addValueAxis(Qt::Alignment edge, AxisSteps steps = AxisSteps::Even);
    // Shows the axis from min to max, its labels fitted to the new range before it is set:
    // round steps of a small range over a large one would make a label of every step.
    void setRange(QValueAxis& axis, double min, double max);
    // Adds series to the chart over the given axes.
    void addSeries(QAbstractSeries& series, QValueAxis& x, QValueAxis& y);
    // Called now and on every palette change, after the frame has coloured the chart and its
    // axes: the place to give each series a colour of the palette.
    void setSeriesColours(std::function<void(const QPalette&)> colour);

    // The chart as it is drawn now, written to path as a PNG picture; false on failure.
    bool savePicture(const QString& path) const;
    // Asks for a file name and saves there, saying so in a box when it cannot.
    void askAndSave();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyPalette();
    void fitTicks();
    void fitTicks(QValueAxis& axis, AxisSteps steps, double min, double max);

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QString pictureName_;
    std::function<void(const QPalette&)> colourSeries_;
    std::vector<std::pair<QValueAxis*, AxisSteps>> axes_;
};

}  // namespace numiko
