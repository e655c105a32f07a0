/*
 * Lists the statistics values in a one-column model that reads each row from the data only when
 * the view shows it, and works out their histogram on a worker thread. A deletion stops and joins
 * the worker, changes the data, resets the model and starts a new worker, so the data never
 * changes while it is read. Each answer returns through the event loop tagged with a generation
 * number, and only the latest start's answer is shown.
 */
#include "calculators/scientific/statistics_data_dialog.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>
#include <vector>

#include "calculators/scientific/scientific_keys.h"
#include "calculators/scientific/scientific_texts.h"
#include "calculators/scientific/statistics_histogram.h"
#include "calculators/scientific/statistics_histogram_view.h"
#include "views/chart_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

StatisticsDataDialog::StatisticsDataDialog(StatisticsData& data, QWidget* parent)
    : QDialog(parent), data_(data) {
    setWindowTitle(qtText(scientific_texts::kDataTitle));
    setObjectName(dialogName(kStatisticsDataDialogTemplate));

    model_ = new StatisticsDataModel(data_, this);
    list_ = new QTreeView(this);
    list_->setObjectName(controlName(StatisticsDataControl::List));
    list_->setModel(model_);
    list_->header()->setStretchLastSection(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // no row is measured before it is shown
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    delete_ = new QPushButton(qtText(scientific_texts::kDelete), this);
    delete_->setObjectName(controlName(StatisticsDataControl::Delete));
    delete_->setEnabled(false);
    auto* close = new QPushButton(qtText(scientific_texts::kClose), this);
    close->setObjectName(controlName(StatisticsDataControl::Close));

    histogram_ = new StatisticsHistogramView(this);
    // Kept out of the focus chain, so Tab moves only between the list and the buttons.
    histogram_->view()->setFocusPolicy(Qt::NoFocus);
    save_ = new QPushButton(qtText(chart_texts::kSaveChart), this);
    save_->setObjectName(controlName(StatisticsDataControl::SaveHistogram));
    connect(save_, &QPushButton::clicked, this, [this] { histogram_->askAndSave(); });

    // Tab goes down the window and along the buttons as they stand.
    QWidget::setTabOrder(list_, save_);
    QWidget::setTabOrder(save_, delete_);
    QWidget::setTabOrder(delete_, close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(delete_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(histogram_, 1);
    layout->addLayout(buttons);

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { delete_->setEnabled(list_->selectionModel()->hasSelection()); });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    // The Delete key deletes the selected rows, as the button does.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    // The check keeps the key from deleting anything while nothing is selected.
    connect(deleteKey, &QShortcut::activated, this, [this] {
        if (delete_->isEnabled()) deleteSelected();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    sizeToFitScreen(*this, 360, 640);
    closeWithCtrlW(*this);
    startHistogram();
}

void StatisticsDataDialog::deleteSelected() {
    std::vector<int> rows;
    // The list and the data both number values newest first, so each row number is the index
    // removeRows expects.
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The worker must be joined before the data changes under it.
    stopHistogram();
    data_.removeRows(rows);
    // The reset makes the view read the row count and every shown row again.
    model_->reload();
    delete_->setEnabled(false);
    startHistogram();
}

void StatisticsDataDialog::stopHistogram() {
    if (worker_.joinable()) {
        // The worker looks at the stop request every 65536 values, so the join waits for at most
        // that much reading, or for the binning once every value is read.
        worker_.request_stop();
        worker_.join();
    }
}

// The worker reads the data while this window waits for nothing: the window changes the data
// only after stopHistogram(), and the data outlives the window. Its answer comes back through
// the event loop, tagged, so that an answer about data since changed is never shown.
void StatisticsDataDialog::startHistogram() {
    // Until the new answer arrives, the histogram is reported as not done and nothing can be
    // saved.
    histogramDone_ = false;
    save_->setEnabled(false);
    histogram_->showComputing();
    // Example: the first start takes 1, and a deletion moves it to 2, so an answer tagged 1 still
    // in the queue is dropped by showHistogram.
    const int generation = ++generation_;
    // The previous worker, if any, has already been joined by stopHistogram, so this assignment
    // waits for nothing.
    worker_ = std::jthread([this, generation](std::stop_token stop) {
        std::optional<Histogram> histogram = histogramOf(data_, stop);
        if (!histogram) return;
        // The queued call runs the lambda on the dialog's thread, where the widgets may be
        // touched.
        QMetaObject::invokeMethod(
            this,
            [this, generation, bins = std::move(*histogram)] { showHistogram(generation, bins); },
            Qt::QueuedConnection);
    });
}

void StatisticsDataDialog::showHistogram(int generation, const Histogram& histogram) {
    // Any other generation means the data has changed since this answer was worked out.
    if (generation != generation_) return;
    histogram_->showHistogram(histogram);
    histogramDone_ = true;
    // Saving is offered only when bars were drawn, not for the no-values or too-large captions.
    save_->setEnabled(histogram_->hasBars());
}

int StatisticsDataModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data_.count();
}

QVariant StatisticsDataModel::data(const QModelIndex& index, int role) const {
    // Only display text is given, and a row past the data's count gets nothing.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= data_.count()) return {};
    return qtText(data_.text(index.row()));
}

QVariant StatisticsDataModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0) return {};
    return qtText(scientific_texts::kDataColumn);
}

void StatisticsDataModel::reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace numiko
