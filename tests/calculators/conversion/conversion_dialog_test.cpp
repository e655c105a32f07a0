/*
 * Drives a shown ConversionDialog with Qt Test and checks what it displays. The tests click keypad
 * buttons, press keys on widgets, choose items in combo boxes and answer modal message boxes, then
 * read field texts, labels, tooltips and the clipboard. The fixture shows the dialog and makes it
 * active before every test, so keyboard tests see focus inside it. Message boxes are handled
 * through the tests/views/dialog_test.h helpers: readNextBox collects the text of the next box
 * into boxes, and onNextModal runs a callback inside the next modal box.
 */
#include "calculators/conversion/conversion_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "calculators/conversion/conversion_texts.h"
#include "tests/views/dialog_test.h"
#include "views/korean_amount_row.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

using Key = ConversionControl;

// A fresh dialog is built for every test. boxes collects the message texts that readNextBox
// captures, in the order the boxes opened.
class ConversionDialogTest : public testing::Test {
  protected:
    // Runs after the dialog member is built, so the dialog is shown and active before any test
    // body starts.
    ConversionDialogTest() { test::showActive(dialog); }

    // Clicks each keypad button in the given order. ASSERT_NE returns only from this helper, so
    // the test goes on and the failure message prints the control's numeric id.
    void click(std::initializer_list<Key> keys) {
        for (Key id : keys) {
            QPushButton* button = dialog.key(id);
            ASSERT_NE(button, nullptr) << static_cast<int>(id);
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    QString unitField(UnitControl id) const { return dialog.unitView().field(id)->text(); }
    QComboBox* unitList(UnitControl id) const { return dialog.unitView().list(id); }
    QString currencyField(CurrencyControl id) const {
        return dialog.currencyView().field(id)->text();
    }
    // Index 1 is the "환율" tab, as TabsAndTheirPagesAreInPlace checks. processEvents lets the page
    // switch finish before any widget on the page is used.
    void showCurrencyPage() {
        dialog.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // Arms the capture of a single box. Call it before the action that opens the box, and once for
    // each box you expect.
    void readNextBox() { test::readNextBox(boxes); }
    // Opens the list, presses the keys in it and waits until it has closed.
    static void keysInOpenList(QComboBox* list, std::initializer_list<Qt::Key> keys) {
        // The popup does not become visible at once, so the keys wait until the view is shown. If
        // it never shows, the ASSERT returns from this helper before any key is sent.
        list->showPopup();
        QWidget* items = list->view();
        ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }));
        for (Qt::Key key : keys)
            QTest::keyClick(items, key);
        EXPECT_TRUE(QTest::qWaitFor([items] { return !items->isVisible(); }));
    }

    ConversionDialog dialog;
    QStringList boxes;
};

// The unit page starts with the first kind and 밀리미터(mm). The currency page starts with won against
// won, so the rate is 1.000000.
TEST_F(ConversionDialogTest, TabsAndTheirPagesAreInPlace) {
    EXPECT_EQ(dialog.windowTitle(), "단위변환 계산기");
    ASSERT_EQ(dialog.tabs()->count(), 2);
    EXPECT_EQ(dialog.tabs()->tabText(0), "측정단위");
    EXPECT_EQ(dialog.tabs()->tabText(1), "환율");
    EXPECT_EQ(unitList(UnitControl::Kind)->count(), 12);
    EXPECT_EQ(unitList(UnitControl::FromUnit)->currentText(), "밀리미터(mm)");
    EXPECT_EQ(dialog.currencyView().label(CurrencyControl::PairLabel)->text(), "한국KRW/한국KRW");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1.000000");
}

TEST_F(ConversionDialogTest, KeypadTypesGroupedAndUnitChoicesConvert) {
    // Five digit keys give 12345, which the value field shows grouped as "12,345".
    click({Key::Key1, Key::Key2, Key::Key3, Key::Key4, Key::Key5});
    EXPECT_EQ(unitField(UnitControl::Value), "12,345");
    click({Key::Clear, Key::Key1});
    // Choosing a unit converts at once. With the value 1, going from km to m gives 1,000 without
    // pressing "=".
    unitList(UnitControl::FromUnit)->setCurrentIndex(3);  // 킬로미터(km)
    unitList(UnitControl::ToUnit)->setCurrentIndex(2);    // 미터(m)
    EXPECT_EQ(unitField(UnitControl::Result), "1,000");

    // Index 1 is the weight kind, and choosing it fills both unit lists again. The result keeps
    // its old text until "=" converts with the new lists, which gives 1.
    unitList(UnitControl::Kind)->setCurrentIndex(1);
    EXPECT_EQ(unitList(UnitControl::FromUnit)->currentText(), "그램(g)");
    EXPECT_EQ(unitList(UnitControl::ToUnit)->count(), 10);
    EXPECT_EQ(unitField(UnitControl::Result), "1,000");
    click({Key::Calculate});
    EXPECT_EQ(unitField(UnitControl::Result), "1");
}

// Two boxes are expected: one from "=" with an empty value, and one from choosing a unit, which
// also converts.
TEST_F(ConversionDialogTest, AMissingValueIsToldInABox) {
    readNextBox();
    click({Key::Calculate});
    readNextBox();
    unitList(UnitControl::ToUnit)->setCurrentIndex(1);
    EXPECT_EQ(boxes, QStringList({"변환시키려는 값을 입력시켜 주세요",
                                  "변환시키려는 값을 입력시켜 주세요"}));
}

TEST_F(ConversionDialogTest, TheKeyboardPressesTheKeypadWhereverTheFocusIs) {
    // Keys typed while the kind list has focus go to the keypad. "25.5" followed by two backspaces
    // leaves "25", and "00" makes it "2,500".
    QComboBox* kind = unitList(UnitControl::Kind);
    kind->setFocus();
    QTest::keyClicks(kind, "25.5");
    QTest::keyClick(kind, Qt::Key_Backspace);
    QTest::keyClick(kind, Qt::Key_Backspace);
    QTest::keyClicks(kind, "00");
    EXPECT_EQ(unitField(UnitControl::Value), "2,500");
    EXPECT_EQ(kind->currentIndex(), 0);                   // no search of the list by typed text
    unitList(UnitControl::FromUnit)->setCurrentIndex(3);  // 킬로미터(km) to 밀리미터(mm)
    click({Key::Clear});
    // With km to mm and the value 3, Return acts as "=": 3 × 1,000,000 = 3,000,000.
    QTest::keyClicks(kind, "3");
    QTest::keyClick(kind, Qt::Key_Return);
    EXPECT_EQ(unitField(UnitControl::Result), "3,000,000");
    // Escape clears the value as "C" does. It does not close the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(unitField(UnitControl::Value), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ConversionDialogTest, CurrencyKeysGoToTheFieldThatHadTheFocus) {
    // No currency field has had focus yet, so the digit key is dropped.
    showCurrencyPage();
    click({Key::Key7});
    EXPECT_EQ(currencyField(CurrencyControl::Amount), "");

    // With USD against KRW, the rate is USD's price in won divided by 1: 1035.4 / 1 = 1035.400000.
    dialog.currencyView().list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD
    EXPECT_EQ(dialog.currencyView().label(CurrencyControl::PairLabel)->text(), "미국USD/한국KRW");
    EXPECT_EQ(dialog.currencyView().label(CurrencyControl::FirstPriceLabel)->text(), "미국USD가격");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1035.400000");

    QTest::mouseClick(dialog.currencyView().field(CurrencyControl::Amount), Qt::LeftButton);
    // 10 × 1035.4 = 10354.000000.
    click({Key::Key1, Key::Key0, Key::Calculate});
    EXPECT_EQ(currencyField(CurrencyControl::Converted), "10354.000000");

    // Clicking the price field moves the keypad's target there. Typing 1200 changes the rate to
    // 1200 / 1 at once and leaves the amount at 10.
    QTest::mouseClick(dialog.currencyView().field(CurrencyControl::FirstPrice), Qt::LeftButton);
    click({Key::Clear});
    QTest::keyClicks(dialog.currencyView().field(CurrencyControl::FirstPrice), "1200");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1200.000000");
    EXPECT_EQ(currencyField(CurrencyControl::Amount), "10");
}

// "=" reads the converted amount out in Korean under it; the keyboard alone reaches both
// copies (Tab, then Space; or Alt+K and Alt+U), and the result's tooltip shows both forms.
TEST_F(ConversionDialogTest, TheConvertedAmountIsReadOutAndCopiedInKorean) {
    showCurrencyPage();
    CurrencyPageView& view = dialog.currencyView();
    // Before any conversion the Korean row is empty and the word copy button is disabled.
    EXPECT_EQ(view.koreanRow()->line()->text(), "");
    EXPECT_FALSE(view.koreanRow()->copyWordsButton()->isEnabled());
    view.list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD to 한국KRW
    QTest::mouseClick(view.field(CurrencyControl::Amount), Qt::LeftButton);
    QTest::keyClicks(view.field(CurrencyControl::Amount), "10");
    QTest::keyClick(view.field(CurrencyControl::Amount), Qt::Key_Return);
    // 10 × 1035.4 = 10354 won. The line gives the amount in words, then the units form in
    // parentheses.
    EXPECT_EQ(view.koreanRow()->line()->text(), "금 일만삼백오십사원정 (1만 354원)");
    EXPECT_EQ(view.field(CurrencyControl::Converted)->toolTip(),
              "금 일만삼백오십사원정\n1만 354원");

    QClipboard* clipboard = QGuiApplication::clipboard();
    // A shortcut presses its button as a click does, released a moment later.
    QTest::keySequence(&dialog, QKeySequence(Qt::ALT | Qt::Key_U));
    EXPECT_TRUE(QTest::qWaitFor([clipboard] { return clipboard->text() == "1만 354원"; }));
    QTest::keySequence(&dialog, QKeySequence(Qt::ALT | Qt::Key_K));
    EXPECT_TRUE(
        QTest::qWaitFor([clipboard] { return clipboard->text() == "금 일만삼백오십사원정"; }));

    // Clearing the clipboard first means the Space press must put the text there again. Tab is
    // pressed at most 20 times, until focus reaches the units copy button.
    clipboard->clear();
    QPushButton* copyUnits = view.koreanRow()->copyUnitsButton();
    for (int i = 0; i < 20 && QApplication::focusWidget() != copyUnits; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), copyUnits);
    // keyClick sends the press and the release together, so the clipboard is checked without a
    // wait.
    QTest::keyClick(copyUnits, Qt::Key_Space);
    EXPECT_EQ(clipboard->text(), "1만 354원");
}

// Keys typed while a message box is open act in the box alone.
TEST_F(ConversionDialogTest, DigitsTypedInAMessageBoxStayThere) {
    bool closed = false;
    // Return in the empty value field acts as "=", which opens the missing-value box. The callback
    // types into that box and closes it with Escape, and closed records whether the box really
    // went away.
    test::onNextModal([&closed](QWidget& box) {
        QTest::keyClicks(&box, "12");
        QTest::keyClick(&box, Qt::Key_Escape);
        closed = !box.isVisible();
    });
    QTest::keyClick(dialog.unitView().field(UnitControl::Value), Qt::Key_Return);
    EXPECT_TRUE(closed);
    // The "12" typed in the box must not reach the value field.
    EXPECT_EQ(unitField(UnitControl::Value), "");
}

// Keys in an open unit list choose a unit and nothing more: Enter is not also "=", Escape
// not also "C".
TEST_F(ConversionDialogTest, KeysInAnOpenListActOnTheList) {
    QComboBox* to = unitList(UnitControl::ToUnit);
    // The 700 ms wait below outlasts the 600 ms given to closeStrayBoxesLater, and stray must stay
    // 0.
    int stray = 0;
    test::closeStrayBoxesLater(stray, 600);
    readNextBox();  // choosing a unit converts: with no value, one box says so
    // Down and Return pick index 1. Only one box appears, so Return did not also act as "=".
    keysInOpenList(to, {Qt::Key_Down, Qt::Key_Return});
    QTest::qWait(700);
    EXPECT_EQ(to->currentIndex(), 1);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(stray, 0);

    QTest::keyClicks(dialog.unitView().field(UnitControl::Value), "5");
    // Escape closes the list and keeps "5" in the value field, so it did not act as "C".
    keysInOpenList(to, {Qt::Key_Escape});
    EXPECT_EQ(unitField(UnitControl::Value), "5");
    EXPECT_EQ(to->currentIndex(), 1);
}

TEST_F(ConversionDialogTest, TheValueFieldEditsAtItsCaret) {
    QLineEdit* value = dialog.unitView().field(UnitControl::Value);
    EXPECT_EQ(QApplication::focusWidget(), value);  // typing starts in the value
    QTest::keyClicks(value, "1234");
    // Home moves the caret to the start, so the 9 goes in front: 91234, shown as "91,234".
    QTest::keyClick(value, Qt::Key_Home);
    QTest::keyClicks(value, "9");
    EXPECT_EQ(unitField(UnitControl::Value), "91,234");
    // Ctrl+A selects the whole text, so the keypad 7 replaces it.
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    click({Key::Key7});
    EXPECT_EQ(unitField(UnitControl::Value), "7");
}

// The longest currency names wrap beside the fields, which keep a usable width.
TEST_F(ConversionDialogTest, LongCurrencyNamesLeaveTheFieldsTheirRoom) {
    showCurrencyPage();
    QComboBox* first = dialog.currencyView().list(CurrencyControl::First);
    QComboBox* second = dialog.currencyView().list(CurrencyControl::Second);
    // Finds the longest currency name, starting from index 0. Both lists then choose it, which
    // makes the widest labels.
    int longest = 0;
    for (int i = 1; i < first->count(); ++i)
        if (first->itemText(i).size() > first->itemText(longest).size()) longest = i;
    first->setCurrentIndex(longest);
    second->setCurrentIndex(longest);
    QApplication::processEvents();
    const int width = dialog.width();
    for (CurrencyControl id : {CurrencyControl::Rate, CurrencyControl::FirstPrice}) {
        QLineEdit* field = dialog.currencyView().field(id);
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()))
            << first->itemText(longest).toStdString();
    }
    // The dialog's minimum width still fits its current width with both long names shown.
    EXPECT_LE(dialog.minimumSizeHint().width(), width);
}

// A typed price shows the day beside it; "기본값으로" asks, and only its "되돌리기" gives every
// currency its built-in price again.
TEST_F(ConversionDialogTest, BuiltInPricesComeBackAfterTheQuestion) {
    showCurrencyPage();
    CurrencyPageView& view = dialog.currencyView();
    view.list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD
    QLabel* day = view.label(CurrencyControl::FirstPriceDate);
    // A price from the table shows "기본값". A typed price shows todayText() followed by " 수정".
    EXPECT_EQ(day->text(), "기본값");
    QTest::mouseClick(view.field(CurrencyControl::FirstPrice), Qt::LeftButton);
    click({Key::Clear});
    QTest::keyClicks(view.field(CurrencyControl::FirstPrice), "1200");
    EXPECT_EQ(day->text(), QString::fromStdString(todayText()) + " 수정");

    // Each answer arms a handler that records the box's question and clicks the button with the
    // given caption. It then clicks the built-in prices button.
    const auto answer = [&view](std::string_view caption) {
        QString question;
        test::onNextModal([&question, caption](QWidget& box) {
            question = static_cast<QMessageBox&>(box).text();
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->text() == qtText(caption)) QTest::mouseClick(button, Qt::LeftButton);
        });
        QTest::mouseClick(view.builtInPricesButton(), Qt::LeftButton);
        EXPECT_EQ(question, qtText(conversion_texts::kAskRestorePrices)) << caption;
    };
    answer(conversion_texts::kCancelAnswer);
    EXPECT_EQ(currencyField(CurrencyControl::FirstPrice), "1200");
    // The cancel answer kept 1200. The restore answer brings back 1035.4 for the price, and the
    // rate becomes 1035.4 / 1 again.
    answer(conversion_texts::kRestoreAnswer);
    EXPECT_EQ(currencyField(CurrencyControl::FirstPrice), "1035.400000");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1035.400000");
    EXPECT_EQ(day->text(), "기본값");
}

TEST_F(ConversionDialogTest, OffClosesTheScreen) {
    // The Off key hides the dialog.
    click({Key::Off});
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace numiko
