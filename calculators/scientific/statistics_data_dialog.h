// The statistics data dialog: lists the values newest first and deletes the selected rows
// from the calculator's list in place.
#pragma once

#include <QDialog>

#include "calculators/scientific/statistics_data.h"

class QPushButton;
class QTreeWidget;

namespace numiko {

class StatisticsDataDialog : public QDialog {
  public:
    StatisticsDataDialog(StatisticsData& data, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QPushButton* deleteButton() const { return delete_; }

  private:
    void fill();
    void deleteSelected();

    StatisticsData& data_;
    QTreeWidget* list_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace numiko
