// The general calculator window: builds the keys and the display, hands every event to
// GeneralCalculator and shows what it holds.
#pragma once

#include "calculators/basic/general_calculator.h"
#include "views/expression_dialog.h"

class QPushButton;

namespace numiko {

class KeyGrid;

class GeneralDialog : public ExpressionDialog {
  public:
    // Opens with the memory slots the settings kept and keeps them there when it goes;
    // without settings, with a fresh set in memory of its own.
    GeneralDialog(Evaluator evaluate, QWidget* parent = nullptr, Settings* kept = nullptr);
    ~GeneralDialog() override;

    const GeneralCalculator& logic() const { return logic_; }
    QPushButton* button(GeneralControl id) const;

  protected:
    void pressKey(int id) override { press(static_cast<GeneralControl>(id)); }
    bool typeCharacter(char32_t c) override { return logic_.typeCharacter(c); }
    void typeText(std::string_view text) override { logic_.typeText(text); }
    void refresh() override;

  private:
    QWidget* makeSlotRows();
    QWidget* makeKeypad();
    void press(GeneralControl id);

    ScreenSettings kept_;
    GeneralCalculator logic_;
    KeyGrid* keypad_ = nullptr;
    KeyGrid* slots_ = nullptr;
};

}  // namespace numiko
