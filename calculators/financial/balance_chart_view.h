// The chart under "상세": the balance of a schedule over its periods, its parts stacked as
// areas (principal under interest) in the window's palette, with the amounts counted in the
// unit that keeps the labels short. What it draws comes from BalanceChart.
#pragma once

#include <vector>

#include "calculators/financial/balance_chart.h"
#include "views/chart_frame.h"

class QAreaSeries;

namespace numiko {

class BalanceChartView : public ChartFrame {
  public:
    explicit BalanceChartView(const BalanceChart& chart, QWidget* parent = nullptr);

    // The area of each part, bottom first.
    const std::vector<QAreaSeries*>& areas() const { return areas_; }

  private:
    void colourAreas(const QPalette& colours);

    std::vector<QAreaSeries*> areas_;
};

}  // namespace numiko
