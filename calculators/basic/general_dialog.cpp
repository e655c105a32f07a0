#include "calculators/basic/general_dialog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>
#include <utility>

#include "app/qt_text.h"
#include "calculators/basic/general_texts.h"

namespace numiko {

namespace {

using Id = GeneralControl;

// The keypad, row by row; each id's caption comes from the key tables.
constexpr Id kKeypadRows[5][5] = {
    {Id::Clear, Id::Backspace, Id::OpenParen, Id::CloseParen, Id::Off},
    {Id::Key7, Id::Key8, Id::Key9, Id::Divide, Id::MemoryClear},
    {Id::Key4, Id::Key5, Id::Key6, Id::Multiply, Id::MemoryStore},
    {Id::Key1, Id::Key2, Id::Key3, Id::Minus, Id::MemoryRemove},
    {Id::Key0, Id::Key00, Id::Point, Id::Plus, Id::Evaluate},
};

std::string_view captionOf(Id id) {
    for (const GeneralInputKey& key : kGeneralInputKeys) {
        if (key.id == id) return key.caption;
    }
    switch (id) {
        case Id::Clear:
            return general_texts::kCaptionClear;
        case Id::Backspace:
            return general_texts::kCaptionBackspace;
        case Id::Evaluate:
            return general_texts::kCaptionEvaluate;
        case Id::MemoryStore:
            return general_texts::kCaptionMemoryStore;
        case Id::MemoryRemove:
            return general_texts::kCaptionMemoryRemove;
        case Id::MemoryClear:
            return general_texts::kCaptionMemoryClear;
        case Id::Off:
            return general_texts::kCaptionOff;
        default:
            return {};
    }
}

QFont displayFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"NanumGothicCoding", font.family()});
    font.setPointSize(16);
    return font;
}

}  // namespace

GeneralDialog::GeneralDialog(CalculatorEvaluator evaluate, QWidget* parent)
    : QDialog(parent), logic_(std::move(evaluate)) {
    setWindowTitle(qtText(general_texts::kTitle));
    setObjectName(QStringLiteral("dialog%1").arg(kGeneralDialogTemplate));
    display_ = new QPlainTextEdit(this);
    display_->setObjectName(QStringLiteral("control%1").arg(static_cast<int>(Id::Display)));
    display_->setReadOnly(true);
    // Read-only, yet with a caret the user can place and text the user can select and copy.
    display_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    display_->setFont(displayFont());
    display_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    display_->setMinimumHeight(display_->fontMetrics().lineSpacing() * 4 + 12);
    display_->installEventFilter(this);
    connect(display_, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display_, 2);
    layout->addWidget(makeSlotRows(), 1);
    layout->addWidget(makeKeypad(), 5);
    resize(420, 620);
    refresh();
    display_->setFocus();
}

QWidget* GeneralDialog::makeSlotRows() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t slot = 0; slot < kGeneralSlotKeys.size(); ++slot) {
        QPushButton* button = addButton(kGeneralSlotKeys[slot], {});
        // Six equal slots however long a stored value is; the tooltip shows it whole.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        button->setMinimumWidth(0);
        grid->addWidget(button, static_cast<int>(slot / 3), static_cast<int>(slot % 3));
    }
    return rows;
}

QWidget* GeneralDialog::makeKeypad() {
    auto* keypad = new QWidget(this);
    auto* grid = new QGridLayout(keypad);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Id id = kKeypadRows[row][column];
            grid->addWidget(addButton(id, captionOf(id)), row, column);
        }
    }
    return keypad;
}

QPushButton* GeneralDialog::addButton(GeneralControl id, std::string_view caption) {
    auto* button = new QPushButton(qtText(caption), this);
    button->setObjectName(QStringLiteral("control%1").arg(static_cast<int>(id)));
    // The keys never take the focus: typing keeps going to the display.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setMinimumSize(48, 36);
    QFont font = button->font();
    font.setPointSize(14);
    button->setFont(font);
    connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
    buttons_[id] = button;
    return button;
}

QPushButton* GeneralDialog::button(GeneralControl id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

void GeneralDialog::press(GeneralControl id) {
    if (logic_.press(id)) {
        accept();
        return;
    }
    refresh();
}

void GeneralDialog::caretMoved() {
    if (refreshing_) return;
    const int start = display_->textCursor().selectionStart();
    const QTextBlock block = display_->document()->findBlock(start);
    logic_.placeCaret(displayPositionAt({block.blockNumber(), start - block.position()}));
}

void GeneralDialog::refresh() {
    refreshing_ = true;
    QStringList lines;
    for (const std::string& line : logic_.displayLines())
        lines << qtText(line);
    display_->setPlainText(lines.join(QLatin1Char('\n')));

    const DisplayPoint caret = logic_.caretPoint();
    QTextCursor cursor(display_->document()->findBlockByNumber(caret.line));
    cursor.setPosition(cursor.position() + caret.column);
    display_->setTextCursor(cursor);
    display_->ensureCursorVisible();
    refreshing_ = false;

    const MemorySlots& memory = logic_.memory();
    for (std::size_t slot = 0; slot < kGeneralSlotKeys.size(); ++slot) {
        const QString caption = qtText(memory.caption(static_cast<int>(slot)));
        button(kGeneralSlotKeys[slot])->setText(caption);
        button(kGeneralSlotKeys[slot])->setToolTip(caption);
    }
    display_->setFocus();
}

bool GeneralDialog::handleKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        logic_.typeText(utf8Text(QGuiApplication::clipboard()->text()));
        refresh();
        return true;
    }
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press(Id::Evaluate);
            return true;
        case Qt::Key_Backspace:
            press(Id::Backspace);
            return true;
        case Qt::Key_Escape:
            press(Id::Clear);
            return true;
        default:
            break;
    }
    // Ctrl+C and the like stay with the display (copying the selection).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<Id> key = generalKeyForTypedText(utf8Text(event.text()));
    if (!key) return false;
    press(*key);
    return true;
}

void GeneralDialog::keyPressEvent(QKeyEvent* event) {
    // Escape means "C" here, never "close the window".
    if (!handleKey(*event)) QDialog::keyPressEvent(event);
}

bool GeneralDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display_ && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

}  // namespace numiko
