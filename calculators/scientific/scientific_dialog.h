// The scientific calculator window: builds the keys, the display and the mode controls, hands
// every event to ScientificCalculator, runs the dialogs it asks for and shows what it holds.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "calculators/scientific/scientific_calculator.h"
#include "views/caret_display.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QSpinBox;

namespace numiko {

class KeyGrid;

class ScientificDialog : public QDialog {
  public:
    // Asks the user for a data file; an empty path when none is chosen.
    using FileChooser = std::function<QString(QWidget* parent)>;

    ScientificDialog(Evaluator evaluate, QWidget* parent = nullptr);

    const ScientificCalculator& logic() const { return logic_; }
    QPushButton* button(ScientificControl id) const;
    CaretDisplay* display() const { return display_; }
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
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* makeModeRow();
    void serve(ScientificRequest request);
    bool handleKey(const QKeyEvent& event);
    void refresh();
    void refreshKeys();
    void refreshMemory();

    ScientificCalculator logic_;
    CaretDisplay* display_ = nullptr;
    KeyGrid* keypad_ = nullptr;
    QComboBox* radixList_ = nullptr;
    QComboBox* memoryList_ = nullptr;
    QSpinBox* digits_ = nullptr;
    QCheckBox* radian_ = nullptr;
    QCheckBox* correction_ = nullptr;
    FileChooser chooseFile_;
};

}  // namespace numiko
