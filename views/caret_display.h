// The display of a calculator that edits its expression at a caret (see CaretEditor): shows
// the editor's lines and caret, and reports where the user puts the caret. Read-only, yet the
// user can place the caret and select and copy text. Ctrl+C without a selection, and the
// context menu's "결과 복사", copy the last result; a double-click selects a whole number.
// Other typed keys are the window's business: it watches them with an event filter.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>

#include "shell/caret_editor.h"

class QLabel;

namespace numiko {

class CaretDisplay : public QPlainTextEdit {
  public:
    // The user moved the caret or selected: the selection's other end, and the caret.
    using CaretHandler = std::function<void(DisplayPoint anchor, DisplayPoint caret)>;
    // The last result as plain digits; empty before the first one.
    using ResultSource = std::function<std::string()>;

    CaretDisplay(CaretHandler caretMoved, ResultSource lastResult, QWidget* parent = nullptr);

    // Shows the editor's text with its caret and selection, the caret in view; the focus
    // stays where the user put it.
    void showEditor(const CaretEditor& editor);

    // Ctrl+C: the selection when there is one, else the last result.
    void copyResultOrSelection();

    // The mark beside the text that says the result shown is not the exact value, with the
    // note as its tooltip; nullopt takes it away. It has a margin of its own, so text never
    // runs under it.
    void showMark(const std::optional<std::string>& note);
    QLabel* mark() const { return mark_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void reportCaret();
    void copyResult();

    CaretHandler caretMoved_;
    ResultSource lastResult_;
    bool showing_ = false;  // the caret moves while text is shown: not the user's doing
    QLabel* mark_ = nullptr;
};

}  // namespace numiko
