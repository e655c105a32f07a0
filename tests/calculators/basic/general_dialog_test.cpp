/*
 * Drives the general calculator dialog through Qt Test, clicking its buttons and sending key
 * presses and clipboard shortcuts to its display, then reads back the display text, caret, slot
 * captions, the approximation mark and the clipboard. Each fixture test shows the dialog and waits
 * until it is exposed before any input. Most tests use the fake evaluator, which knows only a few
 * sums and fails on anything else.
 */
#include "calculators/basic/general_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "calculators/basic/general_texts.h"
#include "tests/calculators/fake_evaluator.h"
#include "tests/views/dialog_test.h"

namespace numiko {
namespace {

using Id = GeneralControl;

class GeneralDialogTest : public testing::Test {
  protected:
    // Shown and exposed before any test input, so clicks and key presses reach a mapped window.
    GeneralDialogTest() {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // A button the dialog does not have fails the test and skips the click.
    void click(Id id) {
        QPushButton* button = dialog.button(id);
        ASSERT_NE(button, nullptr) << static_cast<int>(id);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString shown() const { return dialog.display()->toPlainText(); }
    // Slots are counted from 0, and kGeneralSlots gives each one's control id.
    QString slotCaption(int slot) const {
        return dialog.button(static_cast<Id>(kGeneralSlots[slot].id))->text();
    }

    // The fake knows "1 + 2", "12 + 2", "1" and "7"; anything else fails, which the dialog shows
    // as the error message.
    GeneralDialog dialog{fakeEvaluator()};
};

TEST_F(GeneralDialogTest, ClickedKeysReachTheDisplay) {
    click(Id::Key1);
    click(Id::Plus);
    click(Id::Key2);
    EXPECT_EQ(shown(), "1 + 2");
    click(Id::Evaluate);
    EXPECT_EQ(shown(), "1 + 2 = 3");
    EXPECT_EQ(dialog.display()->textCursor().position(), 9);  // the caret follows the text
}

TEST_F(GeneralDialogTest, BackspaceAndClearKeys) {
    click(Id::Key1);
    click(Id::Key2);
    click(Id::Backspace);
    EXPECT_EQ(shown(), "1");
    click(Id::Clear);
    EXPECT_EQ(shown(), "");
}

// A lone " + " is an expression the fake does not know, so it fails.
TEST_F(GeneralDialogTest, ErrorTextReplacesTheExpression) {
    click(Id::Plus);
    click(Id::Evaluate);
    EXPECT_EQ(shown(), QString::fromUtf8(general_texts::kEvaluationError.data()));
}

// After MemoryStore, Slot1 recalls 7 into the cleared display and the empty Slot2 adds nothing.
TEST_F(GeneralDialogTest, MemoryKeysFillAndEmptyTheSlotButtons) {
    click(Id::Key7);
    click(Id::Evaluate);
    click(Id::MemoryStore);
    EXPECT_EQ(slotCaption(0), "7");
    EXPECT_EQ(slotCaption(1), "");
    click(Id::Clear);
    click(Id::Slot1);
    click(Id::Slot2);  // empty: nothing
    EXPECT_EQ(shown(), "7");
    click(Id::MemoryClear);
    EXPECT_EQ(slotCaption(0), "");
}

// The plain text breaks lines with a single newline where the calculator's text has CR LF.
TEST_F(GeneralDialogTest, LongExpressionWrapsIntoLinesOf23) {
    for (int i = 0; i < 24; ++i)
        click(Id::Key1);
    EXPECT_EQ(shown(), QString(23, '1') + "\n1");
}

TEST_F(GeneralDialogTest, OffClosesTheDialog) {
    click(Id::Off);
    EXPECT_FALSE(dialog.isVisible());
    // Off closes the dialog by accepting it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(GeneralDialogTest, KeyboardTypesAndEvaluates) {
    QTest::keyClicks(dialog.display(), "1+2");
    EXPECT_EQ(shown(), "1 + 2");
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    EXPECT_EQ(shown(), "1 + 2 = 3");
}

TEST_F(GeneralDialogTest, KeyboardBackspaceAndEscape) {
    QTest::keyClicks(dialog.display(), "12*");
    QTest::keyClick(dialog.display(), Qt::Key_Backspace);
    // Backspace removes one character, the space after "*", not the whole " * ".
    EXPECT_EQ(shown(), "12 *");
    QTest::keyClick(dialog.display(), Qt::Key_Escape);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(dialog.isVisible());  // Escape is "C" here, not "close"
    // Enter, like Return, evaluates; on the empty display that fails.
    QTest::keyClick(dialog.display(), Qt::Key_Enter);
    EXPECT_EQ(shown(), QString::fromUtf8(general_texts::kEvaluationError.data()));
}

TEST_F(GeneralDialogTest, ClickPlacesTheCaret) {
    QTest::keyClicks(dialog.display(), "2+2");
    QTextCursor start = dialog.display()->textCursor();
    start.setPosition(0);
    // Clicks at the middle of the caret rectangle for position 0 so the caret moves to the start;
    // "12 + 2" is then known to the fake.
    const QPoint point = dialog.display()->cursorRect(start).center();
    QTest::mouseClick(dialog.display()->viewport(), Qt::LeftButton, {}, point);
    QTest::keyClicks(dialog.display(), "1");
    EXPECT_EQ(shown(), "12 + 2");
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    EXPECT_EQ(shown(), "12 + 2 = 14");
}

TEST_F(GeneralDialogTest, CaretMovedByArrowKeysIsWhereKeysInsert) {
    QTest::keyClicks(dialog.display(), "12");
    // Moves the caret between "1" and "2", where the clicked Plus then inserts.
    QTest::keyClick(dialog.display(), Qt::Key_Left);
    click(Id::Plus);
    EXPECT_EQ(shown(), "1 + 2");
}

TEST_F(GeneralDialogTest, CaretAfterSelectAllFollowsTheNextCursorKey) {
    // The caret before the selection (after "1") must not be where the digit goes.
    struct Case {
        Qt::Key cursorKey;
        const char* shown;
    };
    const Case cases[] = {
        {Qt::Key_End, "123459"},
        {Qt::Key_Home, "912345"},
        {Qt::Key_Right, "123459"},
    };
    for (const Case& c : cases) {
        click(Id::Clear);
        QTest::keyClicks(dialog.display(), "12345");
        // Home and Right leave the caret after "1" before Ctrl+A selects everything; the next
        // cursor key decides the caret, End and Right taking it to the end and Home to the start.
        QTest::keyClick(dialog.display(), Qt::Key_Home);
        QTest::keyClick(dialog.display(), Qt::Key_Right);
        QTest::keyClick(dialog.display(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.display(), c.cursorKey);
        QTest::keyClicks(dialog.display(), "9");
        EXPECT_EQ(shown(), QString(c.shown)) << c.cursorKey;
    }
}

TEST_F(GeneralDialogTest, DisplayTextCanBeSelectedAndCopied) {
    QTest::keyClicks(dialog.display(), "1+2=");
    QTest::keyClick(dialog.display(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog.display(), Qt::Key_C, Qt::ControlModifier);
    // Copying a selection takes the display text, and copying leaves the display as it was.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 + 2 = 3");
    EXPECT_EQ(shown(), "1 + 2 = 3");
}

TEST_F(GeneralDialogTest, PastedExpressionIsTypedIn) {
    QGuiApplication::clipboard()->setText("1+2");
    QTest::keyClick(dialog.display(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), "1 + 2");
}

// Ctrl+C without a selection copies the answer alone, as plain digits.
TEST_F(GeneralDialogTest, CopyWithoutASelectionTakesTheLastResult) {
    QGuiApplication::clipboard()->setText("old");
    QTest::keyClick(dialog.display(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old");  // no result yet: nothing copied
    QTest::keyClicks(dialog.display(), "1+2");
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    QTest::keyClick(dialog.display(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
}

// A result shown with fewer digits than it has carries the mark; its tooltip and a copy give
// every digit, and the mark goes once the display changes. An exact one has none.
TEST(GeneralDialogMark, ACutResultIsMarkedAndCopiesInFull) {
    // A fake whose answers the test sets, so 1 / 3 can answer with twenty decimals while the
    // display shows four.
    FakeEvaluator fake;
    fake.answers = {{"1 / 3", "0.33333333333333333333"}, {"1 + 2", "3."}};
    GeneralDialog dialog{fake.function()};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLabel* mark = dialog.display()->mark();

    QTest::keyClicks(dialog.display(), "1/3");
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    EXPECT_EQ(dialog.display()->toPlainText(), "1 / 3 = 0.3333");
    EXPECT_EQ(mark->text(), "≈");
    EXPECT_TRUE(mark->toolTip().endsWith("\n0.33333333333333333333"))
        << mark->toolTip().toStdString();
    QTest::keyClick(dialog.display(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.33333333333333333333");

    // Typing after the result changes the display, which drops the mark.
    QTest::keyClicks(dialog.display(), "+");
    EXPECT_EQ(mark->text(), "");

    QTest::keyClick(dialog.display(), Qt::Key_Escape);
    QTest::keyClicks(dialog.display(), "1+2");
    QTest::keyClick(dialog.display(), Qt::Key_Return);
    // An exact result, 3 from "3.", gets no mark.
    EXPECT_EQ(mark->text(), "");
}

// A word selection would stop at the point; a number is selected whole.
TEST_F(GeneralDialogTest, DoubleClickSelectsTheWholeNumber) {
    QTest::keyClicks(dialog.display(), "7+12.58");
    QTextCursor inside = dialog.display()->textCursor();
    inside.setPosition(6);  // between "1" and "2" of "12.58"
    const QPoint point = dialog.display()->cursorRect(inside).center();
    // Double-clicks between "1" and "2" of "12.58"; the selection spans the point to cover the
    // number.
    QTest::mouseDClick(dialog.display()->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(dialog.display()->textCursor().selectedText(), "12.58");
}

// Shrunk to the smallest size it allows, the window still shows a full line as one line.
TEST_F(GeneralDialogTest, AFullLineFitsAtTheSmallestSize) {
    dialog.resize(dialog.minimumSizeHint());
    QTest::keyClicks(dialog.display(), QString(23, QLatin1Char('8')));
    // Lets the resize and the typed text reach the layout before its line count is read.
    QApplication::processEvents();
    const QTextBlock line = dialog.display()->document()->firstBlock();
    EXPECT_EQ(line.text().size(), 23);
    EXPECT_EQ(line.layout()->lineCount(), 1);
}

// The keys the keyboard cannot type are pressed by the combinations their tooltips name.
TEST_F(GeneralDialogTest, MemoryKeysAnswerTheirCombinations) {
    // The combinations are sent after test::showActive; a slot button's tooltip gives its caption
    // and then its combination, as in "3 (Ctrl+1)".
    test::showActive(dialog);
    EXPECT_EQ(dialog.button(Id::MemoryStore)->toolTip(), "Ctrl+P");
    QTest::keyClicks(dialog.display(), "1+2=");
    QTest::keyClick(dialog.display(), Qt::Key_P, Qt::ControlModifier);  // M+
    EXPECT_EQ(slotCaption(0), "3");
    EXPECT_EQ(dialog.button(static_cast<Id>(kGeneralSlots[0].id))->toolTip(), "3 (Ctrl+1)");
    QTest::keyClick(dialog.display(), Qt::Key_Escape);
    QTest::keyClick(dialog.display(), Qt::Key_1, Qt::ControlModifier);  // the first slot
    EXPECT_EQ(shown(), "3");
    QTest::keyClick(dialog.display(), Qt::Key_L, Qt::ControlModifier);  // MC
    EXPECT_EQ(slotCaption(0), "");
}

// The display edits like a field: what is selected is replaced by typing, Delete removes
// after the caret.
TEST_F(GeneralDialogTest, TypingReplacesTheSelectionAndDeleteRemovesAfterTheCaret) {
    QTest::keyClicks(dialog.display(), "123");
    // Two Shift+Left presses select "23", which the typed 9 replaces; Home then Delete removes the
    // "1" after the caret.
    QTest::keyClick(dialog.display(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(dialog.display(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(dialog.display(), "9");
    EXPECT_EQ(shown(), "19");
    QTest::keyClick(dialog.display(), Qt::Key_Home);
    QTest::keyClick(dialog.display(), Qt::Key_Delete);
    EXPECT_EQ(shown(), "9");
    QTest::keyClick(dialog.display(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog.display(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace numiko
