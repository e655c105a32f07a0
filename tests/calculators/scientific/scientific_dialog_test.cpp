/*
 * Drives the Qt window around the calculator logic with QTest clicks and keys on a shown dialog,
 * checking what reaches dialog.logic() and the display. The fixture gives FakeEvaluator two preset
 * answers, builds the dialog around its function, and waits until the window is exposed so input
 * events arrive. Child windows opened modally by a key are handled through test::onNextModal,
 * which runs a callback on the next modal window; withModal casts that window to the expected
 * dialog and checks the callback ran. Later tests also check where keyboard focus stays after
 * typing into the spin box, the radix list or the data window.
 */
#include "calculators/scientific/scientific_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "calculators/scientific/expression_history_dialog.h"
#include "calculators/scientific/scientific_texts.h"
#include "calculators/scientific/statistics_data_dialog.h"
#include "tests/calculators/fake_evaluator.h"
#include "tests/views/dialog_test.h"
#include "views/control_names.h"

namespace numiko {
namespace {

using Id = ScientificControl;

class ScientificDialogTest : public testing::Test {
  protected:
    ScientificDialogTest() {
        // Two answers shared by several tests: 2^10 and the plain number 5.
        evaluator.answers = {{"pow(2,10)", "1024."}, {"5", "5."}};
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    void click(Id id) {
        QPushButton* button = dialog.button(id);
        // Stops before a null button would be clicked.
        ASSERT_NE(button, nullptr) << static_cast<int>(id);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString shown() const { return dialog.display()->toPlainText(); }
    // Selects rows of the data window's list, as Ctrl+click does.
    static void select(StatisticsDataDialog& data, std::initializer_list<int> rows) {
        QAbstractItemModel* model = data.list()->model();
        for (int row : rows)
            data.list()->selectionModel()->select(model->index(row, 0),
                                                  QItemSelectionModel::Select);
    }
    // Runs the action, which opens a modal dialog, and hands that dialog to `inside`.
    template <typename Dialog>
    void withModal(const std::function<void()>& action,
                   const std::function<void(Dialog&)>& inside) {
        // Set by onNextModal once the callback has run, so a window that never opened fails the
        // test.
        bool seen = false;
        test::onNextModal(
            [&inside](QWidget& window) {
                // A different kind of modal window gives null here and fails.
                auto* modal = dynamic_cast<Dialog*>(&window);
                ASSERT_NE(modal, nullptr);
                inside(*modal);
            },
            &seen);
        action();
        EXPECT_TRUE(seen);
    }

    FakeEvaluator evaluator;
    // Declared after the evaluator, so the evaluator exists when the dialog takes its function.
    ScientificDialog dialog{evaluator.function()};
};

TEST_F(ScientificDialogTest, ClickedKeysShowLabelsAndTheResult) {
    for (Id id : {Id::Key2, Id::Power, Id::Key1, Id::Key0})
        click(id);
    EXPECT_EQ(shown(), "2ⁿ10");
    click(Id::Evaluate);
    EXPECT_EQ(shown(), "2ⁿ10 = 1024");
    // 2ⁿ10 = 1024 is 11 characters, with ⁿ counted as one.
    EXPECT_EQ(dialog.display()->textCursor().position(), 11);
}

TEST_F(ScientificDialogTest, KeyboardTypesEvaluatesDeletesAndClears) {
    QTest::keyClicks(dialog.display(), "2^10");
    EXPECT_EQ(shown(), "2ⁿ10");
    QTest::keyClick(dialog.display(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), "2ⁿ1");
    QTest::keyClick(dialog.display(), Qt::Key_0);
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    EXPECT_EQ(shown(), "2ⁿ10 = 1024");
    // Escape clears the expression instead of closing the window.
    QTest::keyClick(dialog.display(), Qt::Key_Escape);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ScientificDialogTest, CopyTakesTheResultWhenNothingIsSelected) {
    QTest::keyClicks(dialog.display(), "5=");
    // Clearing first keeps old clipboard text from passing the check.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(dialog.display(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5");
}

TEST_F(ScientificDialogTest, ShiftAndRadixChangeTheKeys) {
    click(Id::Shift);
    EXPECT_EQ(dialog.button(Id::Xor)->text(), "Load");
    EXPECT_EQ(dialog.button(Id::Key4)->text(), "4");
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand.
    dialog.radixList()->setCurrentIndex(3);
    emit dialog.radixList()->activated(3);  // 16진수
    EXPECT_EQ(dialog.button(Id::Key4)->text(), "A");
    emit dialog.radixList()->activated(1);  // 2진수
    // In radix 2 the 2 key loses its caption and is disabled.
    EXPECT_EQ(dialog.button(Id::Key2)->text(), "");
    EXPECT_FALSE(dialog.button(Id::Key2)->isEnabled());
    click(Id::Shift);
    EXPECT_EQ(dialog.button(Id::Xor)->text(), "Xor");
}

TEST_F(ScientificDialogTest, ModeControlsReachTheLogic) {
    dialog.digits()->stepUp();
    EXPECT_EQ(dialog.logic().digitsToShow(), 16);
    // Stepping up takes 15 to 16; a value below -1 is clamped.
    dialog.digits()->setValue(-5);  // the stepper stops at -1
    EXPECT_EQ(dialog.logic().digitsToShow(), -1);
    QTest::keyClicks(dialog.display(), "180");
    dialog.radianBox()->setChecked(true);
    EXPECT_TRUE(shown().startsWith("3.14159265358979"));
    dialog.correctionBox()->setChecked(true);
    EXPECT_TRUE(dialog.logic().correction());
}

TEST_F(ScientificDialogTest, MemoryListShowsNewestFirstAndTypesAnEntry) {
    QTest::keyClicks(dialog.display(), "5=");
    click(Id::MemoryStore);
    click(Id::Clear);
    for (Id id : {Id::Key2, Id::Power, Id::Key1, Id::Key0, Id::Evaluate, Id::MemoryStore})
        click(id);
    ASSERT_EQ(dialog.memoryList()->count(), 2);
    // Row 0 is the newest store; activating row 1 types the older 5 into the empty display.
    EXPECT_EQ(dialog.memoryList()->itemText(0), "1024");
    click(Id::Clear);
    emit dialog.memoryList()->activated(1);
    EXPECT_EQ(shown(), "5");
}

TEST_F(ScientificDialogTest, HistoryDialogPutsTheChosenExpressionBack) {
    for (Id id : {Id::Key2, Id::Power, Id::Key1, Id::Key0, Id::Evaluate})
        click(id);
    // The History key opens the history list modally. Accepting with a row chosen puts its
    // expression back, and accepting with none chosen changes nothing.
    withModal<ExpressionHistoryDialog>([this] { click(Id::History); },
                                       [](ExpressionHistoryDialog& history) {
                                           ASSERT_EQ(history.list()->count(), 1);
                                           EXPECT_EQ(history.list()->item(0)->text(), "2ⁿ10");
                                           history.list()->setCurrentRow(0);
                                           history.accept();
                                       });
    EXPECT_EQ(shown(), "2ⁿ10");
    click(Id::Clear);
    withModal<ExpressionHistoryDialog>([this] { click(Id::History); },
                                       [](ExpressionHistoryDialog& history) {
                                           history.list()->clearSelection();
                                           history.accept();
                                       });
    EXPECT_EQ(shown(), "");  // nothing chosen: nothing changes
    // The newest row is chosen from the start: Enter alone takes it back.
    withModal<ExpressionHistoryDialog>(
        [this] { click(Id::History); },
        [](ExpressionHistoryDialog& history) { QTest::keyClick(history.list(), Qt::Key_Return); });
    EXPECT_EQ(shown(), "2ⁿ10");
}

TEST_F(ScientificDialogTest, LoadedValuesAppearInTheDataDialog) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "numiko_scientific_dialog_test.csv").string();
    // Values are split by commas and lines, and an empty field adds nothing, so this file gives
    // four values.
    std::ofstream(path) << "12.5,3\n1,,2\n";
    // The chooser is replaced so no real file dialog opens.
    dialog.setFileChooser([&path](QWidget*) { return QString::fromStdString(path); });
    click(Id::Shift);
    click(Id::Xor);
    std::filesystem::remove(path);
    EXPECT_EQ(dialog.logic().data().count(), 4);

    // The rows are newest first: 2, 1, 3, 12.5. Deleting rows 1 and 3 removes 1 and 12.5, and
    // accepting writes the remaining 2 and 3 back to the logic.
    withModal<StatisticsDataDialog>([this] { click(Id::ShiftLeft); },
                                    [](StatisticsDataDialog& data) {
                                        QAbstractItemModel* rows = data.list()->model();
                                        EXPECT_EQ(rows->headerData(0, Qt::Horizontal),
                                                  "통계 데이터");
                                        ASSERT_EQ(rows->rowCount(), 4);
                                        EXPECT_EQ(rows->index(0, 0).data(), "2");
                                        EXPECT_FALSE(data.deleteButton()->isEnabled());
                                        select(data, {1, 3});
                                        EXPECT_TRUE(data.deleteButton()->isEnabled());
                                        data.deleteButton()->click();
                                        ASSERT_EQ(rows->rowCount(), 2);
                                        EXPECT_EQ(rows->index(1, 0).data(), "3");
                                        EXPECT_FALSE(data.deleteButton()->isEnabled());
                                        data.accept();
                                    });
    EXPECT_EQ(dialog.logic().data().texts(), (std::vector<std::string>{"2", "3"}));
}

// The digits box edits like a field: what is typed there stays there.
TEST_F(ScientificDialogTest, TheDigitsBoxKeepsTheFocusAndItsKeys) {
    QSpinBox* digits = dialog.digits();
    digits->setFocus();
    digits->selectAll();
    // The typed digits replace the selected value and set 25 without reaching the expression.
    QTest::keyClicks(digits, "25");
    EXPECT_EQ(dialog.logic().digitsToShow(), 25);
    EXPECT_EQ(shown(), "");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(digits, Qt::Key_Up);
    EXPECT_EQ(dialog.logic().digitsToShow(), 28);
    EXPECT_EQ(QApplication::focusWidget(), digits);
}

// The arrow keys step through the closed radix list and the keyboard stays there; a pick
// from the open list hands it back to the expression.
TEST_F(ScientificDialogTest, TheRadixListStepsWithTheArrowsAndAPickReturnsToTheExpression) {
    QComboBox* radix = dialog.radixList();
    QTest::keyClicks(dialog.display(), "12");
    radix->setFocus();
    // Index 0 is decimal, so two Downs pass through binary (1100) to octal.
    QTest::keyClick(radix, Qt::Key_Down);
    QTest::keyClick(radix, Qt::Key_Down);
    EXPECT_EQ(dialog.logic().radix(), 8);
    EXPECT_EQ(shown(), "14");  // 12 through 2진수 (1100) to 8진수
    EXPECT_EQ(QApplication::focusWidget(), radix);

    radix->showPopup();
    // In the open list, Down moves from octal to hex, and Return picks it.
    QTest::keyClick(radix->view(), Qt::Key_Down);
    QTest::keyClick(radix->view(), Qt::Key_Return);
    EXPECT_EQ(dialog.logic().radix(), 16);
    EXPECT_EQ(QApplication::focusWidget(), dialog.display());
}

TEST_F(ScientificDialogTest, PasteTypesTheClipboardsText) {
    QGuiApplication::clipboard()->setText("2^10 zz");
    QTest::keyClick(dialog.display(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), "2ⁿ10");  // what the calculator does not take is left out
}

// The data window deletes its selected rows with Delete and closes with Escape or Ctrl+W;
// its keys never reach the calculator behind it.
TEST_F(ScientificDialogTest, TheDataWindowTakesItsOwnKeys) {
    // The values are 2, 3 and 4, shown newest first. Each round deletes row 0 and then types 7
    // into the list, so the two rounds remove 4 and 3. The 7 never reaches the display, and
    // deletions stay whichever key closes the window.
    for (Id id : {Id::Key2, Id::Data, Id::Key3, Id::Data, Id::Key4, Id::Data})
        click(id);
    for (QKeySequence closing :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        bool closed = false;
        click(Id::Shift);
        bool opened = false;
        test::onNextModal(
            [&closed, &closing](QWidget& window) {
                auto& data = dynamic_cast<StatisticsDataDialog&>(window);
                data.list()->setFocus();
                select(data, {0});
                QTest::keyClick(data.list(), Qt::Key_Delete);
                QTest::keyClicks(data.list(), "7");
                QTest::keySequence(&data, closing);
                closed = !data.isVisible();
            },
            &opened);
        click(Id::ShiftLeft);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(closed) << closing.toString().toStdString();
        click(Id::Shift);
    }
    EXPECT_EQ(dialog.logic().data().texts(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(shown(), "");
}

// Function keys are pressed by the combinations their tooltips name; Alt+F is Shift.
TEST_F(ScientificDialogTest, FunctionKeysAnswerTheirCombinations) {
    // The window must be active for the Alt combinations to reach it.
    test::showActive(dialog);
    EXPECT_EQ(dialog.button(Id::Sin)->toolTip(), "Alt+S");
    click(Id::Sin);
    const QString sine = shown();
    click(Id::Clear);
    QTest::keyClick(dialog.display(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(shown(), sine);
    // Alt+F toggles shift in the logic and checks the Shift button.
    QTest::keyClick(dialog.display(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(dialog.logic().shifted());
    EXPECT_TRUE(dialog.button(Id::Shift)->isChecked());
}

TEST_F(ScientificDialogTest, OffClosesTheDialog) {
    // Off makes the logic ask to close, and the dialog hides.
    click(Id::Off);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace numiko
