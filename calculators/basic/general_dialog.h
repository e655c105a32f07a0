// The general calculator window: builds the keys and the display, hands every event to
// GeneralCalculator and shows what it holds.
#pragma once

#include <QDialog>

#include "calculators/basic/general_calculator.h"
#include "views/caret_display.h"

class QKeyEvent;
class QPushButton;

namespace numiko {

class KeyGrid;

class GeneralDialog : public QDialog {
  public:
    GeneralDialog(Evaluator evaluate, QWidget* parent = nullptr);

    const GeneralCalculator& logic() const { return logic_; }
    QPushButton* button(GeneralControl id) const;
    CaretDisplay* display() const { return display_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* makeSlotRows();
    QWidget* makeKeypad();
    bool handleKey(const QKeyEvent& event);
    void press(GeneralControl id);
    void refresh();

    GeneralCalculator logic_;
    CaretDisplay* display_ = nullptr;
    KeyGrid* keypad_ = nullptr;
    KeyGrid* slots_ = nullptr;
};

}  // namespace numiko
