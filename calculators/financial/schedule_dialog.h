// The schedule of a financial page in a table under the chart of its balance, with buttons
// that copy the table as comma-separated text for a spreadsheet and save the chart as a PNG
// picture.
#pragma once

#include <QDialog>

#include "calculators/financial/schedule_table.h"

class QTableWidget;
class QPushButton;

namespace numiko {

class BalanceChartView;

class ScheduleDialog : public QDialog {
  public:
    ScheduleDialog(ScheduleTable table, QWidget* parent = nullptr);

    QTableWidget* table() const { return view_; }
    QPushButton* copyButton() const { return copy_; }
    // None for a schedule without a chart.
    BalanceChartView* chart() const { return chart_; }
    QPushButton* saveChartButton() const { return saveChart_; }

  private:
    void fillTable();

    ScheduleTable table_;
    QTableWidget* view_ = nullptr;
    QPushButton* copy_ = nullptr;
    BalanceChartView* chart_ = nullptr;
    QPushButton* saveChart_ = nullptr;
};

}  // namespace numiko
