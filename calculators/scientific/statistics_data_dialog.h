// The statistics data dialog: lists the values newest first and deletes the selected rows
// from the calculator's list in place, with the histogram of the values under the list. The
// list asks for the rows it shows only, and the histogram is worked out on a thread of its
// own, so a list of a million values opens at once.
#pragma once

#include <QAbstractListModel>
#include <QDialog>
#include <thread>

#include "calculators/scientific/statistics_data.h"

class QPushButton;
class QTreeView;

namespace numiko {

struct Histogram;
class StatisticsHistogramView;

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
    StatisticsHistogramView* histogram() const { return histogram_; }
    QPushButton* saveButton() const { return save_; }
    // Whether the histogram shows the data as it is now (not being worked out).
    bool histogramDone() const { return histogramDone_; }

  private:
    void deleteSelected();
    // Stops the histogram being worked out, if it is; the data may change after it.
    void stopHistogram();
    // Works the histogram out on a thread of its own and shows it when it is done.
    void startHistogram();
    void showHistogram(int generation, const Histogram& histogram);

    StatisticsData& data_;
    StatisticsDataModel* model_ = nullptr;
    QTreeView* list_ = nullptr;
    QPushButton* delete_ = nullptr;
    StatisticsHistogramView* histogram_ = nullptr;
    QPushButton* save_ = nullptr;
    bool histogramDone_ = false;
    int generation_ = 0;  // of the histogram being worked out: a late answer is left unshown
    // Last, so that it is stopped and joined before anything it reads goes.
    std::jthread worker_;
};

}  // namespace numiko
