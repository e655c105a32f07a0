#include "calculators/financial/financial_page_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_texts.h"
#include "calculators/financial/schedule_dialog.h"
#include "views/control_names.h"
#include "views/field_binding.h"
#include "views/korean_amount_row.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

// Rows that scroll up and down, never across: as wide as they need, as tall as they would
// like to be where there is room, and a few lines tall at the least.
class RowsScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override { return withBar(widget()->sizeHint()); }
    QSize minimumSizeHint() const override {
        return withBar({widget()->minimumSizeHint().width(), 6 * fontMetrics().height()});
    }

  private:
    QSize withBar(QSize size) const {
        return size + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
};

}  // namespace

// The rows scroll where the window cannot show them all (200 % on a small screen); where it
// can, the page looks as if they did not.
FinancialPageView::FinancialPageView(FinancialPage& page) : page_(page) {
    auto* scroll = new RowsScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* rows = new QWidget(scroll);
    rows->setAutoFillBackground(false);
    grid_ = new QGridLayout(rows);
    grid_->setColumnStretch(1, 1);
    scroll->setWidget(rows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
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
    if (page_.isMoneyField(id)) {
        edit->installEventFilter(this);
        addKoreanCopies(*edit, [this, id] { return page_.koreanAmountOf(id); });
    }
    return edit;
}

bool FinancialPageView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [id, edit] : edits_) {
            if (edit != watched) continue;
            page_.selectKoreanField(id);
            refreshKorean();
        }
    }
    return KeypadPageView::eventFilter(watched, event);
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

namespace {

QString nameText(const QWidget* name) {
    if (const auto* label = qobject_cast<const QLabel*>(name)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(name)) return button->text();
    return {};
}

}  // namespace

void FinancialPageView::addRow(QWidget* name, QWidget* field, QWidget* after) {
    for (const auto& [id, edit] : edits_)
        if (edit == field || field->isAncestorOf(edit)) names_[id] = nameText(name);
    const int row = grid_->rowCount();
    grid_->addWidget(name, row, 0);
    grid_->addWidget(field, row, 1);
    if (after != nullptr) grid_->addWidget(after, row, 2);
}

void FinancialPageView::addWideRow(QWidget* widget) {
    grid_->addWidget(widget, grid_->rowCount(), 0, 1, 3);
}

// The amount in Korean with its copies, and beside its buttons the "상세" button.
void FinancialPageView::finishRows() {
    korean_ =
        new KoreanAmountRow([this] { return page_.koreanAmountOf(page_.koreanField()); }, this);
    korean_->line()->setObjectName(controlName(kKoreanLine));
    korean_->copyWordsButton()->setObjectName(controlName(kCopyWordsButton));
    korean_->copyUnitsButton()->setObjectName(controlName(kCopyUnitsButton));

    scheduleButton_ = new QPushButton(qtText(financial_texts::kScheduleButton), this);
    scheduleButton_->setObjectName(controlName(kScheduleButton));
    // Tab reaches it and Space or Enter presses it; Alt+D does from anywhere on the page.
    scheduleButton_->setFocusPolicy(Qt::TabFocus);
    scheduleButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    scheduleButton_->setToolTip(scheduleButton_->shortcut().toString(QKeySequence::NativeText));
    connect(scheduleButton_, &QPushButton::clicked, this, [this] { showSchedule(); });
    const int row = grid_->rowCount();
    grid_->addWidget(korean_, row, 0, 1, 2);
    grid_->addWidget(scheduleButton_, row, 2, Qt::AlignBottom);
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
    refreshKorean();
}

// The line names the field it reads out by its row: "만기시: 금 일백오만원정 (105만원)".
void FinancialPageView::refreshKorean() {
    if (korean_ == nullptr) return;  // still building the rows
    for (const auto& [id, edit] : edits_)
        if (page_.isMoneyField(id)) showKoreanTooltip(*edit, page_.koreanAmountOf(id));
    const std::string line = page_.koreanLine();
    const auto name = names_.find(page_.koreanField());
    korean_->showLine(line.empty() || name == names_.end() ? line
                                                           : utf8Text(name->second) + ": " + line);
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
