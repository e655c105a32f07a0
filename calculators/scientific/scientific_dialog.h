// The scientific calculator window: builds the keys, the display and the mode controls, hands
// every event to ScientificCalculator, runs the dialogs it asks for and shows what it holds.
#pragma once

#include <QString>
#include <functional>

#include "calculators/scientific/scientific_calculator.h"
#include "views/expression_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace numiko {

class KeyGrid;

class ScientificDialog : public ExpressionDialog {
  public:
    // Asks the user for a data file; an empty path when none is chosen.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // Opens with what the settings kept of the last run and keeps its state there when it
    // goes; without settings, with a fresh set in memory of its own.
    ScientificDialog(Evaluator evaluate, QWidget* parent = nullptr, Settings* kept = nullptr);
    ~ScientificDialog() override;

    const ScientificCalculator& logic() const { return logic_; }
    QPushButton* button(ScientificControl id) const;
    QComboBox* radixList() const { return radixList_; }
    QComboBox* memoryList() const { return memoryList_; }
    QSpinBox* digits() const { return digits_; }
    QCheckBox* radianBox() const { return radian_; }
    QCheckBox* correctionBox() const { return correction_; }
    // Tests and tools choose the file without the file dialog.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // A key as if clicked (also what the screenshots use).
    void press(ScientificControl id);

  protected:
    void pressKey(int id) override { press(static_cast<ScientificControl>(id)); }
    bool typeCharacter(char32_t c) override { return logic_.typeCharacter(c); }
    // Pasted text types in what the calculator takes and leaves out the rest.
    void typeText(std::string_view text) override;
    void refresh() override;

  private:
    QWidget* makeModeRow();
    void serve(ScientificRequest request);
    void loadData(const std::string& path);
    void refreshKeys();
    void refreshModes();
    void refreshMemory();

    ScreenSettings kept_;
    ScientificCalculator logic_;
    KeyGrid* keypad_ = nullptr;
    QComboBox* radixList_ = nullptr;
    QComboBox* memoryList_ = nullptr;
    QSpinBox* digits_ = nullptr;
    QCheckBox* radian_ = nullptr;
    QCheckBox* correction_ = nullptr;
    FileChooser chooseFile_;
};

}  // namespace numiko
