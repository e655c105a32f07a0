#include "views/caret_display.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <utility>

#include "views/qt_text.h"

namespace numiko {

namespace {

QFont displayFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"NanumGothicCoding", font.family()});
    font.setPointSize(16);
    return font;
}

}  // namespace

CaretDisplay::CaretDisplay(CaretHandler caretMoved, QWidget* parent)
    : QPlainTextEdit(parent), caretMoved_(std::move(caretMoved)) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(displayFont());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumHeight(fontMetrics().lineSpacing() * 4 + 12);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { reportCaret(); });
    // Select All, or a cursor key that only ends a selection, leaves the position where it
    // was: the selection's change is the one signal that tells the caret has moved.
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { reportCaret(); });
}

void CaretDisplay::reportCaret() {
    if (showing_) return;
    const int start = textCursor().selectionStart();
    const QTextBlock block = document()->findBlock(start);
    caretMoved_({block.blockNumber(), start - block.position()});
}

void CaretDisplay::showEditor(const CaretEditor& editor) {
    showing_ = true;
    QStringList lines;
    for (const std::string& line : editor.displayLines())
        lines << qtText(line);
    setPlainText(lines.join(QLatin1Char('\n')));

    const DisplayPoint caret = editor.caretPoint();
    QTextCursor cursor(document()->findBlockByNumber(caret.line));
    cursor.setPosition(cursor.position() + caret.column);
    setTextCursor(cursor);
    ensureCursorVisible();
    showing_ = false;
    setFocus();
}

}  // namespace numiko
