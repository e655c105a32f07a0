#include "calculators/scientific/statistics_data_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "calculators/scientific/scientific_keys.h"
#include "calculators/scientific/scientific_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

StatisticsDataDialog::StatisticsDataDialog(StatisticsData& data, QWidget* parent)
    : QDialog(parent), data_(data) {
    setWindowTitle(qtText(scientific_texts::kDataTitle));
    setObjectName(dialogName(kStatisticsDataDialogTemplate));

    list_ = new QTreeWidget(this);
    list_->setObjectName(controlName(StatisticsDataControl::List));
    list_->setColumnCount(1);
    list_->setHeaderLabels({qtText(scientific_texts::kDataColumn)});
    list_->header()->setStretchLastSection(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    delete_ = new QPushButton(qtText(scientific_texts::kDelete), this);
    delete_->setObjectName(controlName(StatisticsDataControl::Delete));
    delete_->setEnabled(false);
    auto* close = new QPushButton(qtText(scientific_texts::kClose), this);
    close->setObjectName(controlName(StatisticsDataControl::Close));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(delete_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { delete_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    // The Delete key deletes the selected rows, as the button does.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    connect(deleteKey, &QShortcut::activated, this, [this] {
        if (delete_->isEnabled()) deleteSelected();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    fill();
    sizeToFitScreen(*this, 320, 420);
    closeWithCtrlW(*this);
}

void StatisticsDataDialog::fill() {
    list_->clear();
    for (const std::string& text : data_.texts())
        list_->addTopLevelItem(new QTreeWidgetItem({qtText(text)}));
}

void StatisticsDataDialog::deleteSelected() {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : list_->selectedItems())
        rows.push_back(list_->indexOfTopLevelItem(item));
    data_.removeRows(rows);
    fill();
}

}  // namespace numiko
