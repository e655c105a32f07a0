// The window of a calculator that edits its expression at a caret (the general and the
// scientific calculator): the display, and the keys typed in the window. Enter, Backspace
// and Escape press the table's "=", "<-" and "C"; Delete removes after the caret; a typed
// character goes to the calculator; Ctrl+V types in the clipboard's text; Ctrl+C copies the
// selection or the last result, every digit of it.
#pragma once

#include <QDialog>
#include <span>
#include <string_view>

#include "shell/expression_calculator.h"
#include "shell/key_table.h"
#include "views/caret_display.h"

class QKeyEvent;

namespace numiko {

class ExpressionDialog : public QDialog {
  public:
    CaretDisplay* display() const { return display_; }

  protected:
    ExpressionDialog(std::span<const KeyDef> keys, QWidget* parent);

    // The display over the calculator's editor, named after its control id; it has the focus
    // when the window opens. The caret and selection placed in it go to the calculator.
    CaretDisplay* makeDisplay(int id, ExpressionCalculator& calculator);

    // The calculator's expression on the display, with the mark of a result that is not the
    // exact value.
    void showCalculator();

    virtual void pressKey(int id) = 0;
    // A character typed on the keyboard; false when it means nothing to the calculator.
    virtual bool typeCharacter(char32_t c) = 0;
    // Pasted text.
    virtual void typeText(std::string_view text) = 0;
    virtual void refresh() = 0;

    // Escape means "C" here, never "close the window".
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool handleKey(const QKeyEvent& event);

    std::span<const KeyDef> keys_;
    ExpressionCalculator* calculator_ = nullptr;
    CaretDisplay* display_ = nullptr;
};

}  // namespace numiko
