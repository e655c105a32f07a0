// The statistics data dialog: lists the values newest first and deletes the selected rows
// from the calculator's list in place. The list asks for the rows it shows only, so a list of
// a million values opens at once.
#pragma once

#include <QAbstractListModel>
#include <QDialog>

#include "calculators/scientific/statistics_data.h"

class QPushButton;
class QTreeView;

namespace numiko {

// The values as rows of one column, written when the view shows them.
class StatisticsDataModel : public QAbstractListModel {
  public:
    explicit StatisticsDataModel(const StatisticsData& data, QObject* parent = nullptr)
        : QAbstractListModel(parent), data_(data) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The data changed under the model: every row is read again.
    void reload();

  private:
    const StatisticsData& data_;
};

class StatisticsDataDialog : public QDialog {
  public:
    StatisticsDataDialog(StatisticsData& data, QWidget* parent = nullptr);

    QTreeView* list() const { return list_; }
    QPushButton* deleteButton() const { return delete_; }

  private:
    void deleteSelected();

    StatisticsData& data_;
    StatisticsDataModel* model_ = nullptr;
    QTreeView* list_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace numiko
