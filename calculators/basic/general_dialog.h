// The general calculator window: builds the keys and the display, hands every event to
// GeneralCalculator and shows what it holds.
#pragma once

#include <QDialog>
#include <map>

#include "calculators/basic/general_calculator.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace numiko {

class GeneralDialog : public QDialog {
  public:
    GeneralDialog(CalculatorEvaluator evaluate, QWidget* parent = nullptr);

    const GeneralCalculator& logic() const { return logic_; }
    QPushButton* button(GeneralControl id) const;
    QPlainTextEdit* display() const { return display_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* makeSlotRows();
    QWidget* makeKeypad();
    QPushButton* addButton(GeneralControl id, std::string_view caption);
    bool handleKey(const QKeyEvent& event);
    void press(GeneralControl id);
    void caretMoved();
    void refresh();

    GeneralCalculator logic_;
    QPlainTextEdit* display_ = nullptr;
    std::map<GeneralControl, QPushButton*> buttons_;
    bool refreshing_ = false;
};

}  // namespace numiko
