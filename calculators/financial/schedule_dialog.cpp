#include "calculators/financial/schedule_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "calculators/financial/financial_texts.h"
#include "views/qt_text.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

ScheduleDialog::ScheduleDialog(ScheduleTable table, QWidget* parent)
    : QDialog(parent), table_(std::move(table)) {
    setWindowTitle(qtText(financial_texts::kScheduleTitle));
    view_ = new QTableWidget(static_cast<int>(table_.rows.size()),
                             static_cast<int>(table_.header.size()), this);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < view_->columnCount(); ++column)
        view_->setHorizontalHeaderItem(
            column, new QTableWidgetItem(qtText(table_.header[static_cast<std::size_t>(column)])));
    for (int row = 0; row < view_->rowCount(); ++row) {
        const auto& cells = table_.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < view_->columnCount(); ++column) {
            const auto at = static_cast<std::size_t>(column);
            auto* item = new QTableWidgetItem(qtText(shownCell(at, cells[at])));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            view_->setItem(row, column, item);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(qtText(financial_texts::kCopyCsv), QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(qtText(financial_texts::kClose), QDialogButtonBox::RejectRole);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(qtText(toCsv(table_))); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
    sizeToFitScreen(*this, 440, 520);
    closeWithCtrlW(*this);
}

}  // namespace numiko
