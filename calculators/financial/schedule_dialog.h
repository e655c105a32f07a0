// The schedule of a financial page in a table, with a button that copies it as
// comma-separated text for a spreadsheet.
#pragma once

#include <QDialog>

#include "calculators/financial/schedule_table.h"

class QTableWidget;
class QPushButton;

namespace numiko {

class ScheduleDialog : public QDialog {
  public:
    ScheduleDialog(ScheduleTable table, QWidget* parent = nullptr);

    QTableWidget* table() const { return view_; }
    QPushButton* copyButton() const { return copy_; }

  private:
    ScheduleTable table_;
    QTableWidget* view_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace numiko
