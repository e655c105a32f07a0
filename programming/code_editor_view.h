// A plain-text code editor: monospace text with line numbers in a margin, the language's
// words coloured, and a margin mark with a tooltip on lines that carry a hint.
#pragma once

#include <QPlainTextEdit>
#include <map>
#include <utility>

namespace numiko {

class CodeEditorView : public QPlainTextEdit {
  public:
    explicit CodeEditorView(QWidget* parent = nullptr);

    // Hints by line (0-based); each line with one gets a mark in the margin and is
    // underlined, and the mark's tooltip tells the hint.
    void setLineHints(std::map<int, QString> hints);
    const std::map<int, QString>& lineHints() const { return hints_; }

    // Whether replacing the selection with `inserted` keeps the program within the editor's
    // sizes (see program_size.h); when not, the caret shows why and the edit is not made.
    bool acceptsEdit(const QString& inserted);
    // Whether removing the selection, or else the character before (backward) or after the
    // caret, keeps the program within them (a removed line break joins two lines).
    bool acceptsRemoval(bool backward);
    // What the last refused edit was told since this was last asked ("" when none was).
    QString takeRefusal() { return std::exchange(lastRefusal_, {}); }

    int marginWidth() const;
    void paintMargin(QPaintEvent* event);
    bool marginEvent(QEvent* event);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Typed keys, input methods, pastes and drops are held to the program's sizes.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    bool acceptsReplacing(const QTextCursor& range, const QString& inserted);
    bool keyFits(const QKeyEvent* event);
    void updateMargin(const QRect& rect, int dy);
    void underlineHintLines();

    QWidget* margin_;
    std::map<int, QString> hints_;
    QString lastRefusal_;
};

}  // namespace numiko
