/*
 * Builds the row that offers a Korean amount: a wrapping, selectable label with two copy buttons
 * under it. Each button calls the amount source when it is clicked, so it copies the amount as it
 * is then, not as it was when the line was drawn. The free functions give a money field the same
 * forms, as a tooltip and as two entries added to its context menu.
 */
#include "views/korean_amount_row.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "views/qt_text.h"

namespace numiko {

namespace {

// Tab reaches the button and Space presses it, its shortcut does from anywhere in the window;
// Enter stays the page's own.
QPushButton* makeCopyButton(std::string_view text, QKeyCombination shortcut, QWidget* parent) {
    // Tab focus only, so a mouse click leaves the focus in the page's field; autoDefault is off so
    // Enter never presses the button.
    auto* button = new QPushButton(qtText(text), parent);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setShortcut(QKeySequence(shortcut));
    // The tooltip shows the shortcut in the platform's own notation.
    button->setToolTip(button->shortcut().toString(QKeySequence::NativeText));
    return button;
}

}  // namespace

KoreanAmountRow::KoreanAmountRow(KoreanAmountSource amount, QWidget* parent)
    : QWidget(parent), amount_(std::move(amount)) {
    line_ = new QLabel(this);
    line_->setWordWrap(true);
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyWords_ = makeCopyButton(kCopyKoreanWords, Qt::ALT | Qt::Key_K, this);
    copyUnits_ = makeCopyButton(kCopyKoreanUnits, Qt::ALT | Qt::Key_U, this);
    connect(copyWords_, &QPushButton::clicked, this, [this] { copyKoreanAmount(amount_(), true); });
    connect(copyUnits_, &QPushButton::clicked, this,
            [this] { copyKoreanAmount(amount_(), false); });

    auto* copies = new QHBoxLayout;
    copies->addWidget(copyWords_);
    copies->addWidget(copyUnits_);
    copies->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line_);
    layout->addLayout(copies);
    // Called while the row is being built, so the amount source must already answer here; it
    // decides whether the buttons start enabled.
    showLine({});
}

void KoreanAmountRow::showLine(const std::string& line) {
    line_->setText(qtText(line));
    // Whether the buttons are enabled depends on the source at this moment, not on the line's
    // text, so a line explaining why there is no amount leaves both disabled.
    const bool amount = amount_().has_value();
    copyWords_->setEnabled(amount);
    copyUnits_->setEnabled(amount);
}

void copyKoreanAmount(const std::optional<KoreanAmount>& amount, bool words) {
    // Without an amount the clipboard keeps what it held.
    if (!amount) return;
    QGuiApplication::clipboard()->setText(qtText(words ? amount->words : amount->units));
}

void showKoreanTooltip(QLineEdit& field, const std::optional<KoreanAmount>& amount) {
    // An empty QString clears any tooltip left from an earlier amount.
    field.setToolTip(amount ? qtText(amount->words + "\n" + amount->units) : QString());
}

void addKoreanCopies(QLineEdit& field, KoreanAmountSource amount) {
    // With a custom policy the field emits customContextMenuRequested instead of opening its own
    // menu, and the lambda builds the menu itself.
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&field, &QLineEdit::customContextMenuRequested, &field,
                     [&field, amount = std::move(amount)](const QPoint& at) {
                         // The caller owns the standard menu, and unique_ptr deletes it once exec
                         // returns.
                         std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
                         menu->addSeparator();
                         // The amount is read once, as the menu opens, and both entries copy that
                         // value even if the field changes while the menu is open.
                         const std::optional<KoreanAmount> now = amount();
                         for (const bool words : {true, false}) {
                             QAction* copy = menu->addAction(
                                 qtText(words ? kCopyKoreanWords : kCopyKoreanUnits),
                                 [now, words] { copyKoreanAmount(now, words); });
                             copy->setEnabled(now.has_value());
                         }
                         menu->exec(field.mapToGlobal(at));
                     });
}

}  // namespace numiko
