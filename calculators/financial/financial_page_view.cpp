#include "calculators/financial/financial_page_view.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QLineEdit::customContextMenuRequested, this,
                [this, id](const QPoint& at) { showMoneyMenu(id, at); });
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

// The edit's own menu, and under it the amount's two Korean forms to copy.
void FinancialPageView::showMoneyMenu(int id, const QPoint& at) {
    QLineEdit* edit = edits_.at(id);
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    menu->addSeparator();
    const bool amount = page_.koreanAmountOf(id).has_value();
    QAction* words =
        menu->addAction(qtText(financial_texts::kCopyWords), [this, id] { copyKorean(id, true); });
    QAction* units =
        menu->addAction(qtText(financial_texts::kCopyUnits), [this, id] { copyKorean(id, false); });
    words->setEnabled(amount);
    units->setEnabled(amount);
    menu->exec(edit->mapToGlobal(at));
}

void FinancialPageView::copyKorean(int id, bool words) const {
    const std::optional<KoreanAmount> amount = page_.koreanAmountOf(id);
    if (!amount) return;
    QGuiApplication::clipboard()->setText(qtText(words ? amount->words : amount->units));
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

// Tab reaches a button and Space or Enter presses it; its shortcut does from anywhere on the
// page.
QPushButton* FinancialPageView::makeButton(std::string_view text, int id,
                                           const QKeySequence& shortcut) {
    auto* button = new QPushButton(qtText(text), this);
    button->setObjectName(controlName(id));
    button->setFocusPolicy(Qt::TabFocus);
    button->setShortcut(shortcut);
    button->setToolTip(button->shortcut().toString(QKeySequence::NativeText));
    return button;
}

void FinancialPageView::finishRows() {
    koreanLine_ = makeLabel({});
    koreanLine_->setObjectName(controlName(kKoreanLine));
    koreanLine_->setWordWrap(true);
    koreanLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWideRow(koreanLine_);

    const auto copyShown = [this](bool words) { copyKorean(page_.koreanField(), words); };
    copyWords_ = makeButton(financial_texts::kCopyWords, kCopyWordsButton,
                            QKeySequence(Qt::ALT | Qt::Key_K));
    connect(copyWords_, &QPushButton::clicked, this, [copyShown] { copyShown(true); });
    copyUnits_ = makeButton(financial_texts::kCopyUnits, kCopyUnitsButton,
                            QKeySequence(Qt::ALT | Qt::Key_U));
    connect(copyUnits_, &QPushButton::clicked, this, [copyShown] { copyShown(false); });
    for (QPushButton* copy : {copyWords_, copyUnits_})
        copy->setAutoDefault(false);  // Enter stays "="; the 상세 button stays the default
    auto* copies = new QWidget(this);
    auto* copiesLayout = new QHBoxLayout(copies);
    copiesLayout->setContentsMargins(0, 0, 0, 0);
    copiesLayout->addWidget(copyWords_);
    copiesLayout->addWidget(copyUnits_);
    copiesLayout->addStretch(1);

    scheduleButton_ = makeButton(financial_texts::kScheduleButton, kScheduleButton,
                                 QKeySequence(Qt::ALT | Qt::Key_D));
    connect(scheduleButton_, &QPushButton::clicked, this, [this] { showSchedule(); });
    const int row = grid_->rowCount();
    grid_->addWidget(copies, row, 0, 1, 2);
    grid_->addWidget(scheduleButton_, row, 2);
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

void FinancialPageView::refreshKorean() {
    if (koreanLine_ == nullptr) return;  // still building the rows
    for (const auto& [id, edit] : edits_) {
        if (!page_.isMoneyField(id)) continue;
        const std::optional<KoreanAmount> amount = page_.koreanAmountOf(id);
        edit->setToolTip(amount ? qtText(amount->words + "\n" + amount->units) : QString());
    }
    const int shown = page_.koreanField();
    const std::string line = page_.koreanLine();
    const auto name = names_.find(shown);
    koreanLine_->setText(line.empty() || name == names_.end()
                             ? qtText(line)
                             : name->second + QStringLiteral(": ") + qtText(line));
    const bool amount = page_.koreanAmountOf(shown).has_value();
    copyWords_->setEnabled(amount);
    copyUnits_->setEnabled(amount);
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
