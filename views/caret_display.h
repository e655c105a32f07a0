// The display of a calculator that edits its expression at a caret (see CaretEditor): shows
// the editor's lines and caret, and reports where the user puts the caret. Read-only, yet the
// user can place the caret and select and copy text. Typed keys are the screen's business:
// it watches the display's key presses with an event filter.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "shell/caret_editor.h"

namespace numiko {

class CaretDisplay : public QPlainTextEdit {
  public:
    using CaretHandler = std::function<void(DisplayPoint caret)>;

    CaretDisplay(CaretHandler caretMoved, QWidget* parent = nullptr);

    // Shows the editor's text with its caret in view, and takes the focus.
    void showEditor(const CaretEditor& editor);

  private:
    void reportCaret();

    CaretHandler caretMoved_;
    bool showing_ = false;  // the caret moves while text is shown: not the user's doing
};

}  // namespace numiko
