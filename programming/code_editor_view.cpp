/*
 * The editor widget: a plain-text edit with a line-number margin, syntax colouring and a check on
 * every edit that could grow the program. Typed keys, input-method commits, pastes and drops go
 * through keyFits, acceptsEdit or acceptsRemoval, and all of them end in acceptsReplacing. That
 * function measures the selection's place in its lines and asks editFit whether the edit fits. A
 * refused edit leaves its message for takeRefusal, beeps, shows a tooltip at the caret, and the
 * event is dropped. The margin widget holds no state of its own; hints_ drives both its "!" marks
 * and the wavy underlines.
 */
#include "programming/code_editor_view.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QToolTip>

#include "programming/program_size.h"
#include "programming/syntax_spans.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

// The margin is a child of the editor that sends its painting and events back to the editor, so
// only the editor keeps the line numbers and hints.
class Margin : public QWidget {
  public:
    explicit Margin(CodeEditorView* editor) : QWidget(editor), editor_(editor) {}
    // The height of 0 does not matter here: resizeEvent sets the margin's full geometry.
    QSize sizeHint() const override { return {editor_->marginWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintMargin(event); }
    bool event(QEvent* event) override {
        // marginEvent handles only tooltip events; every other event falls through to QWidget.
        return editor_->marginEvent(event) || QWidget::event(event);
    }

  private:
    CodeEditorView* editor_;
};

// Block state 1 means "inside a comment" and carries that state from one block to the next. The
// value stored is inComment as it stands after syntaxSpans has read the block. When a block's
// stored state changes, QSyntaxHighlighter highlights the following block again, so a comment
// opened or closed on one line recolours the lines after it.
class ScriptHighlighter : public QSyntaxHighlighter {
  public:
    explicit ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

  protected:
    void highlightBlock(const QString& text) override {
        bool inComment = previousBlockState() == 1;
        for (const SyntaxSpan& span : syntaxSpans(text.toStdU16String(), inComment))
            setFormat(static_cast<int>(span.start), static_cast<int>(span.length),
                      format(span.kind));
        setCurrentBlockState(inComment ? 1 : 0);
    }

  private:
    // Each SyntaxKind gets a foreground colour; types and keywords are also bold and comments
    // italic. A kind not handled in the switch gets a default format.
    static QTextCharFormat format(SyntaxKind kind) {
        QTextCharFormat f;
        switch (kind) {
            case SyntaxKind::Type:
                f.setForeground(QColor(0x00, 0x5c, 0xc5));
                f.setFontWeight(QFont::Bold);
                break;
            case SyntaxKind::Keyword:
                f.setForeground(QColor(0x8b, 0x00, 0x8b));
                f.setFontWeight(QFont::Bold);
                break;
            case SyntaxKind::Builtin:
                f.setForeground(QColor(0x00, 0x80, 0x80));
                break;
            case SyntaxKind::String:
                f.setForeground(QColor(0xa3, 0x15, 0x15));
                break;
            case SyntaxKind::Number:
                f.setForeground(QColor(0x09, 0x86, 0x58));
                break;
            case SyntaxKind::Comment:
                f.setForeground(QColor(0x6a, 0x73, 0x7d));
                f.setFontItalic(true);
                break;
        }
        return f;
    }
};

}  // namespace

// The margin is built before anything asks for marginWidth. blockCountChanged widens the reserved
// left strip when a new digit is needed. updateRequest keeps the margin in step with scrolling and
// repainting. The highlighter is created with the document as its parent, so it lives as long as
// the document. A tab stop is four space widths.
CodeEditorView::CodeEditorView(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new Margin(this)) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    setFont(font);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    new ScriptHighlighter(document());
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(marginWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this,
            [this](const QRect& rect, int dy) { updateMargin(rect, dy); });
    setViewportMargins(marginWidth(), 0, 0, 0);
}

// The width grows with the number of digits in the block count, which is never taken below 1. For
// example, 9 blocks give 1 digit, 10 give 2 and 1234 give 4. The width is 8, plus the width of '!'
// plus 6 for the mark, plus the digit count times the width of '9'.
int CodeEditorView::marginWidth() const {
    int digits = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digits;
    const int markWidth = fontMetrics().horizontalAdvance(QLatin1Char('!')) + 6;
    return 8 + markWidth + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// When dy is nonzero, the margin scrolls by the same amount as the text. Otherwise only the
// horizontal strip matching the repainted rect is redrawn.
void CodeEditorView::updateMargin(const QRect& rect, int dy) {
    if (dy != 0) {
        margin_->scroll(0, dy);
    } else {
        margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
}

// The margin covers the left edge of the contents rect, which is the strip that setViewportMargins
// keeps free of text.
void CodeEditorView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    margin_->setGeometry(QRect(area.left(), area.top(), marginWidth(), area.height()));
}

bool CodeEditorView::acceptsEdit(const QString& inserted) {
    return acceptsReplacing(textCursor(), inserted);
}

// Counts are in document positions. characterCount() - 1 leaves out the document's final paragraph
// separator, and length() - 1 leaves out the last block's own separator. Example: in "ab\ncd"
// (characterCount 6), a selection from 1 to 4 gives total 5, removed 3, before 1 (the "a") and
// after 3 + 3 - 1 - 4 = 1 (the "d"). Any negative count is clamped to 0.
bool CodeEditorView::acceptsReplacing(const QTextCursor& range, const QString& inserted) {
    const int start = range.selectionStart();
    const int end = range.selectionEnd();
    const QTextBlock first = document()->findBlock(start);
    const QTextBlock last = document()->findBlock(end);
    const auto count = [](int n) { return static_cast<std::size_t>(std::max(0, n)); };
    const ProgramFit fit =
        editFit(count(document()->characterCount() - 1), count(end - start),
                count(start - first.position()), count(last.position() + last.length() - 1 - end),
                inserted.toStdU16String());
    if (fit.fits()) return true;
    lastRefusal_ = qtText(editRefusal(fit));
    QApplication::beep();
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), lastRefusal_, this);
    return false;
}

// With no selection, a plain deletion never lengthens the text or a line, so only the join of two
// lines is checked. Backspace at the start of a block (but not of the document) selects the break
// before it. Delete at the end of a block selects the break after it. Any other single deletion is
// allowed.
bool CodeEditorView::acceptsRemoval(bool backward) {
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) return acceptsReplacing(cursor, {});
    // Removing a line break joins two lines.
    QTextCursor joint = cursor;
    if (backward && cursor.atBlockStart() && !cursor.atStart()) {
        joint.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        return acceptsReplacing(joint, {});
    }
    if (!backward && cursor.atBlockEnd() && !cursor.atEnd()) {
        joint.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return acceptsReplacing(joint, {});
    }
    return true;
}

// A key that adds text, or removes a selection or a line break, is checked before it acts.
bool CodeEditorView::keyFits(const QKeyEvent* event) {
    // In read-only mode no key changes the text, so there is nothing to refuse.
    if (isReadOnly()) return true;
    if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::DeleteStartOfWord))
        return acceptsRemoval(true);
    if (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord) ||
        event->matches(QKeySequence::DeleteEndOfLine))
        return acceptsRemoval(false);
    // Cut is checked as the selection replaced by nothing.
    if (event->matches(QKeySequence::Cut)) return acceptsReplacing(textCursor(), {});
    // Return and Enter are measured as one inserted line break.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return acceptsEdit(QStringLiteral("\n"));
    const QString text = event->text();
    // Only printable text, or a tab, typed without Ctrl or Meta counts as insertion. Navigation
    // keys, shortcuts and other keys pass through unchecked.
    const bool typesText = !text.isEmpty() && (text.front().isPrint() || text.front() == '\t') &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
    return !typesText || acceptsEdit(text);
}

// A refused key is accepted so that Qt does not pass it on to a parent widget.
void CodeEditorView::keyPressEvent(QKeyEvent* event) {
    if (!keyFits(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// An empty event is passed on so that the base class drops the pre-edit text and commits nothing.
void CodeEditorView::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && !acceptsEdit(event->commitString())) {
        // The composition ends without adding its text.
        QInputMethodEvent cleared;
        QPlainTextEdit::inputMethodEvent(&cleared);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Sources without text go to the base class unchecked.
void CodeEditorView::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && !acceptsEdit(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
}

// The loop walks blocks from the first visible one, keeping top in viewport coordinates through
// contentOffset. It stops once a block starts below the dirty rect. Each visible block gets its
// 1-based number right-aligned, plus an orange "!" when hints_ has an entry for it. top advances
// by the height of the block just drawn, read through previous() after block has moved on.
void CodeEditorView::paintMargin(QPaintEvent* event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), QColor(0xf0, 0xf0, 0xf0));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int height = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible()) {
            const int line = block.blockNumber();
            if (hints_.count(line) != 0) {
                painter.setPen(QColor(0xd0, 0x70, 0x00));
                painter.drawText(2, top, 12, height, Qt::AlignLeft, QStringLiteral("!"));
            }
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawText(0, top, margin_->width() - 4, height, Qt::AlignRight,
                             QString::number(line + 1));
        }
        block = block.next();
        top += qRound(blockBoundingRect(block.previous()).height());
    }
}

// The tooltip's y position is mapped to a block at x 0. The tooltip shows that block's hint, or is
// hidden if the block has none. Every tooltip event returns true, so QWidget never shows a tooltip
// of its own over the margin.
bool CodeEditorView::marginEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QTextCursor at = cursorForPosition(QPoint(0, help->pos().y()));
    const auto hint = hints_.find(at.blockNumber());
    if (hint == hints_.end()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), hint->second, margin_);
    }
    return true;
}

// Equal hints skip both the relayout of underlines and the margin repaint.
void CodeEditorView::setLineHints(std::map<int, QString> hints) {
    if (hints == hints_) return;
    hints_ = std::move(hints);
    underlineHintLines();
    margin_->update();
}

// Hints whose line lies past the end of the document are skipped. Each mark spans its whole block
// and carries the hint as a tooltip. setExtraSelections replaces the earlier list, so lines whose
// hints were removed lose their underline.
void CodeEditorView::underlineHintLines() {
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [line, hint] : hints_) {
        const QTextBlock block = document()->findBlockByNumber(line);
        if (!block.isValid()) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(QColor(0xd0, 0x70, 0x00));
        mark.format.setToolTip(hint);
        marks.push_back(mark);
    }
    setExtraSelections(marks);
}

}  // namespace numiko
