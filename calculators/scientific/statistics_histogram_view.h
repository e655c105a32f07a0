// The histogram in the statistics data window: a bar for each bin of the values, drawn in the
// shared chart frame (the window's palette, any scale, saved as PNG), with a line over it that
// says how many bins of what width, or why there are none. The bins come from
// statistics_histogram.h.
#pragma once

#include "calculators/scientific/statistics_histogram.h"
#include "views/chart_frame.h"

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace numiko {

class StatisticsHistogramView : public ChartFrame {
  public:
    explicit StatisticsHistogramView(QWidget* parent = nullptr);

    void showHistogram(const Histogram& histogram);
    // The bins are being worked out: no bars, a line that says so.
    void showComputing();
    bool hasBars() const { return hasBars_; }

    QAreaSeries* bars() const { return bars_; }
    QValueAxis* valueAxis() const { return x_; }
    QValueAxis* countAxis() const { return y_; }

  private:
    void clear();
    void colourSeries(const QPalette& colours);

    QLineSeries* outline_ = nullptr;
    QAreaSeries* bars_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    bool hasBars_ = false;
};

}  // namespace numiko
