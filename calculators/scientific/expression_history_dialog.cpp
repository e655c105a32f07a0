/*
 * Shows the entries of an ExpressionHistory in a list, in the order entries() gives them, so list
 * row n is entry n. After the dialog closes with OK, chosen() maps the current row back to that
 * entry's code string. The dialog holds only a reference to the history, so the history must
 * outlive the dialog.
 */
#include "calculators/scientific/expression_history_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/scientific/scientific_keys.h"
#include "calculators/scientific/scientific_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

ExpressionHistoryDialog::ExpressionHistoryDialog(const ExpressionHistory& history, QWidget* parent)
    : QDialog(parent), history_(history) {
    setWindowTitle(qtText(scientific_texts::kHistoryTitle));
    setObjectName(dialogName(kExpressionHistoryDialogTemplate));

    list_ = new QListWidget(this);
    list_->setObjectName(controlName(ExpressionHistoryControl::List));
    // Rows are added in entries() order, so each row index equals its entry index, which chosen()
    // relies on.
    for (const HistoryEntry& entry : history_.entries())
        list_->addItem(qtText(entry.shown));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(qtText(scientific_texts::kOk));
    ok->setObjectName(controlName(ExpressionHistoryControl::Ok));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(qtText(scientific_texts::kCancel));
    cancel->setObjectName(controlName(ExpressionHistoryControl::Cancel));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking a row accepts the dialog just as OK does.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The newest expression is chosen from the start: Enter takes it back at once.
    if (list_->count() > 0) list_->setCurrentRow(0);
    sizeToFitScreen(*this, 360, 420);
    closeWithCtrlW(*this);
}

std::optional<std::u32string> ExpressionHistoryDialog::chosen() const {
    const int row = list_->currentRow();
    // Gives nothing when there is no current row, when the current item is not selected (a row can
    // be current without being selected), or when the row lies past the history's entries.
    if (row < 0 || !list_->currentItem()->isSelected() ||
        row >= static_cast<int>(history_.entries().size()))
        return std::nullopt;
    return history_.entries()[static_cast<std::size_t>(row)].codes;
}

}  // namespace numiko
