/*
 * Shows a ScheduleTable in a read-only table, with its balance chart above it when the chart is
 * drawable, plus buttons to copy the table as CSV, close the dialog and save the chart. The dialog
 * owns its copy of the table, and both the cells and the clipboard text are made from table_. The
 * cells go through shownCell for digit grouping, while the CSV keeps the plain digits. chart_ and
 * saveChart_ are created only in the chart branch and stay null otherwise.
 */
#include "calculators/financial/schedule_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "calculators/financial/balance_chart_view.h"
#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_texts.h"
#include "views/chart_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

ScheduleDialog::ScheduleDialog(ScheduleTable table, QWidget* parent)
    : QDialog(parent), table_(std::move(table)) {
    setWindowTitle(qtText(financial_texts::kScheduleTitle));
    // The widget is sized from table_ before fillTable, which loops over rowCount and columnCount.
    // Each row therefore needs at least as many cells as the header.
    view_ = new QTableWidget(static_cast<int>(table_.rows.size()),
                             static_cast<int>(table_.header.size()), this);
    fillTable();

    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(qtText(financial_texts::kCopyCsv), QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(qtText(financial_texts::kClose), QDialogButtonBox::RejectRole);
    // The lambda reads table_ only when the button is clicked, so it always copies the dialog's
    // own table.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(qtText(toCsv(table_))); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (!table_.chart.drawable()) {
        layout->addWidget(view_, 1);
    } else {
        // The chart over the table; the line between them moves.
        auto* split = new QSplitter(Qt::Vertical, this);
        chart_ = new BalanceChartView(table_.chart, split);
        split->addWidget(chart_);
        split->addWidget(view_);
        // Twelve text lines is the least the chart may shrink to, measured in the dialog's font so
        // that it follows the font size.
        chart_->setMinimumHeight(12 * fontMetrics().height());
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        // Neither pane can be dragged down to nothing.
        split->setChildrenCollapsible(false);
        // Only the ratio of these sizes matters: equal numbers give each pane half the splitter's
        // height.
        split->setSizes({1000, 1000});  // half and half
        layout->addWidget(split, 1);
        saveChart_ =
            buttons->addButton(qtText(chart_texts::kSaveChart), QDialogButtonBox::ActionRole);
        saveChart_->setObjectName(controlName(kSaveChartButton));
        connect(saveChart_, &QPushButton::clicked, chart_, &BalanceChartView::askAndSave);
    }
    layout->addWidget(buttons);
    sizeToFitScreen(*this, 560, 720);
    closeWithCtrlW(*this);
}

void ScheduleDialog::fillTable() {
    // The table only shows the schedule, so its cells cannot be edited.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move in the table; Tab leaves it for the buttons under it.
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < view_->columnCount(); ++column)
        view_->setHorizontalHeaderItem(
            column, new QTableWidgetItem(qtText(table_.header[static_cast<std::size_t>(column)])));
    for (int row = 0; row < view_->rowCount(); ++row) {
        const auto& cells = table_.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < view_->columnCount(); ++column) {
            const auto at = static_cast<std::size_t>(column);
            // The first column, the period count, is shown as stored. The amounts are regrouped
            // for display only.
            auto* item = new QTableWidgetItem(qtText(shownCell(at, cells[at])));
            // Right alignment lines up the digits of amounts in the same column.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            view_->setItem(row, column, item);
        }
    }
}

}  // namespace numiko
