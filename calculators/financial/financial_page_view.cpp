#include "calculators/financial/financial_page_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_texts.h"
#include "calculators/financial/schedule_dialog.h"
#include "views/control_names.h"
#include "views/field_binding.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

FinancialPageView::FinancialPageView(FinancialPage& page) : page_(page) {
    grid_ = new QGridLayout(this);
    grid_->setColumnStretch(1, 1);
}

QLineEdit* FinancialPageView::makeEdit(int id) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(controlName(id));
    edit->setAlignment(Qt::AlignRight);
    bindings_[id] = new FieldBinding(*edit, page_, id, [this] { refresh(); });
    // The unknown's edit is disabled but holds the answer: keep its text fully legible.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    edit->setPalette(palette);
    edits_[id] = edit;
    return edit;
}

QLabel* FinancialPageView::makeLabel(std::string_view text) {
    return new QLabel(qtText(text), this);
}

QComboBox* FinancialPageView::makeCombo(int id, std::span<const std::string_view> items) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(controlName(id));
    for (std::string_view item : items)
        combo->addItem(qtText(item));
    return combo;
}

void FinancialPageView::addRow(QWidget* name, QWidget* field, QWidget* after) {
    const int row = grid_->rowCount();
    grid_->addWidget(name, row, 0);
    grid_->addWidget(field, row, 1);
    if (after != nullptr) grid_->addWidget(after, row, 2);
}

void FinancialPageView::addWideRow(QWidget* widget) {
    grid_->addWidget(widget, grid_->rowCount(), 0, 1, 3);
}

void FinancialPageView::finishRows() {
    scheduleButton_ = new QPushButton(qtText(financial_texts::kScheduleButton), this);
    scheduleButton_->setObjectName(controlName(kScheduleButton));
    // Tab reaches it and Space or Enter presses it; Alt+D does from anywhere on the page.
    scheduleButton_->setFocusPolicy(Qt::TabFocus);
    scheduleButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    scheduleButton_->setToolTip(scheduleButton_->shortcut().toString(QKeySequence::NativeText));
    connect(scheduleButton_, &QPushButton::clicked, this, [this] { showSchedule(); });
    grid_->addWidget(scheduleButton_, grid_->rowCount(), 2);
    grid_->setRowStretch(grid_->rowCount(), 1);
}

QLineEdit* FinancialPageView::edit(int id) const {
    const auto found = edits_.find(id);
    return found == edits_.end() ? nullptr : found->second;
}

std::vector<QLineEdit*> FinancialPageView::edits() const {
    std::vector<QLineEdit*> all;
    for (const auto& [id, edit] : edits_)
        all.push_back(edit);
    return all;
}

void FinancialPageView::refresh() {
    for (const auto& [id, edit] : edits_) {
        bindings_.at(id)->show();
        edit->setEnabled(page_.isFieldEnabled(id));
    }
    refreshChoices();
}

void FinancialPageView::showSchedule() {
    const std::optional<ScheduleTable> table = page_.schedule();
    if (!table) {
        showMessageBox(this, page_.takeMessage());
        return;
    }
    ScheduleDialog dialog(*table, this);
    dialog.exec();
}

}  // namespace numiko
