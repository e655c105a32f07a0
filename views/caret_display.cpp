#include "views/caret_display.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>
#include <utility>

#include "shell/shell_texts.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

// What a number on the display is made of: digits (hexadecimal too), its point, and the
// grouping commas of a money value.
bool isNumberCharacter(QChar c) {
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// Digits, operators and the signs of powers, roots and pi (ⁿ ² ³ √ π) from a font drawn for
// them, one cell each; the Korean of a message from the Korean coding font. The Korean font's
// own signs are tiny superscripts in a double-width cell, so "2ⁿ10" read as "2 ⁿ 10".
QFont displayFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"DejaVu Sans Mono", "NanumGothicCoding", font.family()});
    font.setPointSize(16);
    return font;
}

}  // namespace

CaretDisplay::CaretDisplay(CaretHandler caretMoved, ResultSource lastResult, QWidget* parent)
    : QPlainTextEdit(parent),
      caretMoved_(std::move(caretMoved)),
      lastResult_(std::move(lastResult)) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(displayFont());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumHeight(fontMetrics().lineSpacing() * 4 + 12);
    mark_ = new QLabel(this);
    mark_->setObjectName(QStringLiteral("inexactMark"));
    // The whole margin, in the text's background, so that it reads as part of the display.
    mark_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mark_->setAutoFillBackground(true);
    mark_->setBackgroundRole(QPalette::Base);
    mark_->setForegroundRole(QPalette::Highlight);
    QFont markFont = font();
    markFont.setBold(true);
    mark_->setFont(markFont);
    setViewportMargins(0, 0, fontMetrics().horizontalAdvance(QLatin1Char('0')) * 2, 0);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { reportCaret(); });
    // Select All, or a cursor key that only ends a selection, leaves the position where it
    // was: the selection's change is the one signal that tells the caret has moved.
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { reportCaret(); });
}

void CaretDisplay::copyResult() {
    const std::string result = lastResult_();
    if (!result.empty()) QGuiApplication::clipboard()->setText(qtText(result));
}

void CaretDisplay::copyResultOrSelection() {
    if (textCursor().hasSelection()) {
        copy();
    } else {
        copyResult();
    }
}

void CaretDisplay::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyResultOrSelection();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CaretDisplay::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    QAction* copyResultAction = new QAction(qtText(shell_texts::kCopyResult), menu.get());
    copyResultAction->setEnabled(!lastResult_().empty());
    connect(copyResultAction, &QAction::triggered, this, [this] { copyResult(); });
    menu->insertAction(menu->actions().value(0), copyResultAction);
    menu->insertSeparator(menu->actions().value(1));
    menu->exec(event->globalPos());
}

// The whole number under the pointer, point and fraction included, where a word selection
// would stop at the point.
void CaretDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    const QString line = at.block().text();
    const int column = at.positionInBlock();
    int start = column;
    int end = column;
    while (start > 0 && isNumberCharacter(line[start - 1]))
        --start;
    while (end < line.size() && isNumberCharacter(line[end]))
        ++end;
    if (start == end) return;
    if (start > 0 && line[start - 1] == QLatin1Char('-')) --start;
    QTextCursor number(at.block());
    number.setPosition(at.block().position() + start);
    number.setPosition(at.block().position() + end, QTextCursor::KeepAnchor);
    setTextCursor(number);
}

void CaretDisplay::showMark(const std::optional<std::string>& note) {
    mark_->setToolTip(note ? qtText(*note) : QString());
    mark_->setText(note ? qtText(shell_texts::kInexactMark) : QString());
}

// The mark stands in the margin right of the text, level with the first line.
void CaretDisplay::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect text = viewport()->geometry();
    mark_->setGeometry(text.right() + 1, text.top(), viewportMargins().right(), text.height());
    mark_->setContentsMargins(0, static_cast<int>(document()->documentMargin()), 0, 0);
}

void CaretDisplay::reportCaret() {
    if (showing_) return;
    const auto pointAt = [this](int position) {
        const QTextBlock block = document()->findBlock(position);
        return DisplayPoint{block.blockNumber(), position - block.position()};
    };
    const QTextCursor cursor = textCursor();
    caretMoved_(pointAt(cursor.anchor()), pointAt(cursor.position()));
}

void CaretDisplay::showEditor(const CaretEditor& editor) {
    // A full line of the display never wraps, however small the window is made.
    const int lineWidth = fontMetrics().horizontalAdvance(
        QString(editor.layout().lineLength() + 1, QLatin1Char('0')));
    setMinimumWidth(lineWidth + viewportMargins().right() +
                    2 * (frameWidth() + static_cast<int>(document()->documentMargin())) +
                    verticalScrollBar()->sizeHint().width());
    showing_ = true;
    QStringList lines;
    for (const std::string& line : editor.displayLines())
        lines << qtText(line);
    setPlainText(lines.join(QLatin1Char('\n')));

    const auto positionOf = [this](DisplayPoint point) {
        return document()->findBlockByNumber(point.line).position() + point.column;
    };
    QTextCursor cursor(document());
    cursor.setPosition(positionOf(editor.anchorPoint()));
    cursor.setPosition(positionOf(editor.caretPoint()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    showing_ = false;
}

}  // namespace numiko
