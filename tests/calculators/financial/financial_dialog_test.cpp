/*
 * Exercises a real FinancialDialog through QTest mouse and key events. Tests type into the pages'
 * edits, press the on-screen keypad, switch tabs and open modal windows. Because a modal window
 * blocks the event that opens it, each test that looks inside one arms its checks first, with
 * QTimer::singleShot, test::onNextModal or test::readNextBox. The window is then closed from
 * within those checks, so the blocked call returns before the outer expectations run. Results are
 * read back as the edits' shown, grouped text.
 */
#include "calculators/financial/financial_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QAreaSeries>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "calculators/financial/balance_chart_view.h"
#include "calculators/financial/financial_texts.h"
#include "calculators/financial/schedule_dialog.h"
#include "tests/views/dialog_test.h"
#include "views/korean_amount_row.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

namespace texts = financial_texts;
using Key = FinancialControl;

// Every test gets a fresh dialog, which the constructor shows and activates so that focus and key
// clicks reach its widgets.
class FinancialDialogTest : public testing::Test {
  protected:
    FinancialDialogTest() { test::showActive(dialog); }

    // Presses an on-screen keypad button found by its FinancialControl value; the key acts on
    // whichever page field has the focus.
    void click(Key key) { QTest::mouseClick(dialog.key(static_cast<int>(key)), Qt::LeftButton); }
    template <typename Id>
    QLineEdit* focus(FinancialPageView& view, Id id) {
        QLineEdit* edit = view.edit(static_cast<int>(id));
        edit->setFocus();
        return edit;
    }
    QLineEdit* depositEdit(DepositControl id) const {
        return dialog.depositView().edit(static_cast<int>(id));
    }
    // 5 %, 12 months and 1,000,000 won, calculated.
    void calculateADeposit() {
        // Used by tests that need a finished deposit. ASSERT_EQ here returns only from this
        // helper, so the calling test goes on even when the maturity differs.
        QTest::keyClicks(focus(dialog.depositView(), DepositControl::RateEdit), "5");
        QTest::keyClicks(focus(dialog.depositView(), DepositControl::PeriodEdit), "12");
        QLineEdit* deposit = focus(dialog.depositView(), DepositControl::DepositEdit);
        QTest::keyClicks(deposit, "1000000");
        QTest::keyClick(deposit, Qt::Key_Return);
        ASSERT_EQ(depositEdit(DepositControl::MaturityEdit)->text(), "1,050,000");
    }

    FinancialDialog dialog;
    // Texts of message boxes gathered by test::readNextBox.
    QStringList boxes;
};

TEST_F(FinancialDialogTest, FourTabsInOrderTheFirstShown) {
    QTabWidget* tabs = dialog.tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "예치식");
    EXPECT_EQ(tabs->tabText(1), "적립식");
    EXPECT_EQ(tabs->tabText(2), "가치평가");
    EXPECT_EQ(tabs->tabText(3), "대출");
    EXPECT_TRUE(dialog.depositView().isVisible());
    EXPECT_FALSE(dialog.timeValueView().isVisible());
    EXPECT_EQ(dialog.windowTitle(), "재무용 계산기");
}

// Seven keypad presses type 1234567, and the money field regroups the digits as they arrive.
TEST_F(FinancialDialogTest, KeypadTypesIntoTheFocusedFieldGrouped) {
    focus(dialog.depositView(), DepositControl::DepositEdit);
    for (Key key : {Key::Key1, Key::Key2, Key::Key3, Key::Key4, Key::Key5, Key::Key6, Key::Key7})
        click(key);
    EXPECT_EQ(dialog.depositView().edit(static_cast<int>(DepositControl::DepositEdit))->text(),
              "1,234,567");
}

// Typing 10000000 and then Backspace leaves one million. Return then calculates 5 % simple
// interest over 12 months: 1,050,000 at maturity and a yield of 5.
TEST_F(FinancialDialogTest, KeyboardFillsTheFieldsAndEnterCalculates) {
    DepositPageView& view = dialog.depositView();
    QTest::keyClicks(focus(view, DepositControl::RateEdit), "5");
    QTest::keyClicks(focus(view, DepositControl::PeriodEdit), "12");
    QLineEdit* deposit = focus(view, DepositControl::DepositEdit);
    QTest::keyClicks(deposit, "10000000");
    QTest::keyClick(deposit, Qt::Key_Backspace);
    EXPECT_EQ(deposit->text(), "1,000,000");
    QTest::keyClick(deposit, Qt::Key_Return);
    EXPECT_EQ(view.edit(static_cast<int>(DepositControl::MaturityEdit))->text(), "1,050,000");
    EXPECT_EQ(view.edit(static_cast<int>(DepositControl::Yield))->text(), "5");
    EXPECT_TRUE(dialog.isVisible());  // Enter calculates; it never closes the screen
}

TEST_F(FinancialDialogTest, MissingInputIsShownInABox) {
    // Armed before the click, because the click does not return until the modal box closes.
    test::readNextBox(boxes);
    click(Key::Calculate);
    EXPECT_EQ(boxes, QStringList{qtText(texts::kRateMissing)});
}

// The unknown checkboxes behave as one choice. Checking Period clears Maturity, disables the
// period edit and enables the maturity edit.
TEST_F(FinancialDialogTest, UnknownCheckBoxDisablesItsEdit) {
    InstallmentPageView& view = dialog.installmentView();
    dialog.tabs()->setCurrentIndex(1);
    EXPECT_FALSE(view.edit(static_cast<int>(InstallmentControl::MaturityEdit))->isEnabled());
    QTest::mouseClick(view.unknownBox(Unknown::Period), Qt::LeftButton);
    EXPECT_TRUE(view.unknownBox(Unknown::Period)->isChecked());
    EXPECT_FALSE(view.unknownBox(Unknown::Maturity)->isChecked());
    EXPECT_FALSE(view.edit(static_cast<int>(InstallmentControl::PeriodEdit))->isEnabled());
    EXPECT_TRUE(view.edit(static_cast<int>(InstallmentControl::MaturityEdit))->isEnabled());
}

// The keypad writes only into the focused field of the shown tab. The "3" typed on the deposit
// rate stays there after the switch, and 1, 00, 00 on the time-value amount make 10,000.
TEST_F(FinancialDialogTest, KeysFollowTheSelectedTab) {
    QLineEdit* rate = focus(dialog.depositView(), DepositControl::RateEdit);
    click(Key::Key3);
    dialog.tabs()->setCurrentIndex(2);
    TimeValuePageView& view = dialog.timeValueView();
    EXPECT_TRUE(view.isVisible());
    focus(view, TimeValueControl::AmountEdit);
    for (Key key : {Key::Key1, Key::Key00, Key::Key00})
        click(key);
    EXPECT_EQ(view.edit(static_cast<int>(TimeValueControl::AmountEdit))->text(), "10,000");
    EXPECT_EQ(rate->text(), "3");

    // Choosing kind 3 replaces the explanation label with that kind's text.
    view.kindCombo()->setCurrentIndex(3);
    EXPECT_EQ(view.explanation()->text(), qtText(texts::kKindExplanations[3]));
}

// 1,000 at 10 % over 2 years gives 1,100.00 and then 1,210.00. The table groups its numbers, but
// the CSV copy does not.
TEST_F(FinancialDialogTest, ScheduleCopiesItsTableAsCsv) {
    TimeValuePageView& view = dialog.timeValueView();
    dialog.tabs()->setCurrentIndex(2);
    QTest::keyClicks(focus(view, TimeValueControl::AmountEdit), "1000");
    QTest::keyClicks(focus(view, TimeValueControl::YearsEdit), "2");
    QLineEdit* rate = focus(view, TimeValueControl::RateEdit);
    QTest::keyClicks(rate, "10");
    QTest::keyClick(rate, Qt::Key_Enter);

    int rows = -1;
    QString shownValue;
    // A zero-delay timer fires inside the modal window's own event loop, after click() below has
    // opened it. The lambda reads the table, copies it and rejects the window. If the active modal
    // widget is not a ScheduleDialog, rows stays -1.
    QTimer::singleShot(0, [&rows, &shownValue] {
        auto* schedule = dynamic_cast<ScheduleDialog*>(QApplication::activeModalWidget());
        if (schedule == nullptr) return;
        rows = schedule->table()->rowCount();
        shownValue = schedule->table()->item(1, 1)->text();
        schedule->copyButton()->click();
        schedule->reject();
    });
    view.scheduleButton()->click();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(shownValue, "1,210.00");  // grouped as on the page
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "연차,가치\n1,1100.00\n2,1210.00\n");
}

TEST_F(FinancialDialogTest, TheFirstFieldHasTheFocusWhenTheScreenOpens) {
    EXPECT_EQ(QApplication::focusWidget(), depositEdit(DepositControl::RateEdit));
    QTest::keyClicks(QApplication::focusWidget(), "3");
    EXPECT_EQ(depositEdit(DepositControl::RateEdit)->text(), "3");
}

// A preset pressed with Space fills the tax rate and applies it; the results then show the
// interest before tax, the tax and the interest after it.
TEST_F(FinancialDialogTest, TaxPresetsFromTheKeyboard) {
    // 9.5 % tax on 50,000 of interest is 4,750, which leaves 45,250 of interest and a maturity of
    // 1,045,250.
    DepositPageView& view = dialog.depositView();
    QPushButton* preferential = view.taxPresetButton(1);
    ASSERT_NE(preferential, nullptr);
    EXPECT_EQ(preferential->text(), "세금우대 9.5%");
    preferential->setFocus();
    QTest::keyClick(preferential, Qt::Key_Space);
    EXPECT_EQ(depositEdit(DepositControl::TaxEdit)->text(), "9.5");
    EXPECT_TRUE(view.taxBox()->isChecked());
    // The chosen preset shows as checked and the other preset as unchecked.
    EXPECT_TRUE(preferential->isChecked());
    EXPECT_FALSE(view.taxPresetButton(0)->isChecked());

    QTest::keyClicks(focus(view, DepositControl::RateEdit), "5");
    QTest::keyClicks(focus(view, DepositControl::PeriodEdit), "12");
    QLineEdit* deposit = focus(view, DepositControl::DepositEdit);
    QTest::keyClicks(deposit, "1000000");
    QTest::keyClick(deposit, Qt::Key_Return);
    EXPECT_EQ(depositEdit(DepositControl::MaturityEdit)->text(), "1,045,250");
    EXPECT_EQ(depositEdit(DepositControl::InterestBeforeTax)->text(), "50,000");
    EXPECT_EQ(depositEdit(DepositControl::TaxAmount)->text(), "4,750");
    EXPECT_EQ(depositEdit(DepositControl::InterestTotal)->text(), "45,250");
}

// At 12 % simple interest a million earns 10,000 a month, so reaching 1,690,000 takes 690,000 /
// 10,000 = 69 months, shown in words as 5 years 9 months.
TEST_F(FinancialDialogTest, ASolvedPeriodShowsYearsAndMonths) {
    DepositPageView& view = dialog.depositView();
    QTest::mouseClick(view.unknownBox(Unknown::Period), Qt::LeftButton);
    QTest::keyClicks(focus(view, DepositControl::RateEdit), "12");
    QTest::keyClicks(focus(view, DepositControl::DepositEdit), "1000000");
    QLineEdit* maturity = focus(view, DepositControl::MaturityEdit);
    QTest::keyClicks(maturity, "1690000");
    QTest::keyClick(maturity, Qt::Key_Return);
    EXPECT_EQ(depositEdit(DepositControl::PeriodEdit)->text(), "69");
    EXPECT_EQ(view.periodWords()->text(), "5년 9개월");
}

// A money result that takes the focus is read out in Korean under the results, named by its
// row; the buttons copy either form, and its tooltip holds both.
TEST_F(FinancialDialogTest, AMoneyResultReadsOutInKorean) {
    calculateADeposit();
    DepositPageView& view = dialog.depositView();
    // Right after calculating, the row reads out the maturity; moving the focus to another money
    // result changes it to that result's row name and amount.
    EXPECT_EQ(view.koreanRow()->line()->text(), "만기시: 금 일백오만원정 (105만원)");  // the answer
    focus(view, DepositControl::InterestTotal);
    EXPECT_EQ(view.koreanRow()->line()->text(), "이자총액: 금 오만원정 (5만원)");
    EXPECT_EQ(depositEdit(DepositControl::InterestTotal)->toolTip(), "금 오만원정\n5만원");

    EXPECT_EQ(view.koreanRow()->copyWordsButton()->toolTip(), "Alt+K");
    // Space on each button copies one form: the words for copyWordsButton and the 만 units for
    // copyUnitsButton.
    for (QPushButton* copy :
         {view.koreanRow()->copyWordsButton(), view.koreanRow()->copyUnitsButton()}) {
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Space);
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  copy == view.koreanRow()->copyWordsButton() ? "금 오만원정" : "5만원");
    }
}

// The loan page from the keyboard alone: Enter calculates, the method's list reaches the
// page, and 만기일시 disables the grace period.
TEST_F(FinancialDialogTest, LoanPageCalculatesFromTheKeyboard) {
    // 100,000,000 at 5 % over 360 months gives 536,821 a month and 193,255,665 in all. Two Down
    // presses choose 만기일시, which disables the grace-period edit. Its monthly payment is the
    // interest alone: 100,000,000 × 5 % / 12 = 416,666 after the fraction is cut, and the last
    // payment adds the principal.
    LoanPageView& view = dialog.loanView();
    dialog.tabs()->setCurrentIndex(3);
    QTest::keyClicks(focus(view, LoanControl::PrincipalEdit), "100000000");
    QTest::keyClicks(focus(view, LoanControl::RateEdit), "5");
    QLineEdit* term = focus(view, LoanControl::TermEdit);
    QTest::keyClicks(term, "360");
    QTest::keyClick(term, Qt::Key_Return);
    const auto shown = [&view](LoanControl id) { return view.edit(static_cast<int>(id))->text(); };
    EXPECT_EQ(shown(LoanControl::PrincipalEdit), "100,000,000");
    EXPECT_EQ(shown(LoanControl::MonthlyPayment), "536,821");
    EXPECT_EQ(shown(LoanControl::TotalPaid), "193,255,665");

    view.methodCombo()->setFocus();
    QTest::keyClick(view.methodCombo(), Qt::Key_Down);
    QTest::keyClick(view.methodCombo(), Qt::Key_Down);
    EXPECT_EQ(view.methodCombo()->currentText(), "만기일시");
    EXPECT_FALSE(view.edit(static_cast<int>(LoanControl::GraceEdit))->isEnabled());
    QTest::keyClick(view.methodCombo(), Qt::Key_Return);
    EXPECT_EQ(shown(LoanControl::MonthlyPayment), "416,666");
    EXPECT_EQ(shown(LoanControl::LastPayment), "100,416,666");
}

// The loan's 상세 window charts what is still owed over the table, in the window's palette,
// and saves the chart as a PNG picture.
TEST_F(FinancialDialogTest, LoanScheduleChartsTheBalance) {
    LoanPageView& view = dialog.loanView();
    dialog.tabs()->setCurrentIndex(3);
    QTest::keyClicks(focus(view, LoanControl::PrincipalEdit), "12000000");
    QTest::keyClicks(focus(view, LoanControl::RateEdit), "6");
    QLineEdit* term = focus(view, LoanControl::TermEdit);
    QTest::keyClicks(term, "12");
    QTest::keyClick(term, Qt::Key_Return);

    QStringList parts;
    QColor interestBefore, interestAfter;
    bool saved = false;
    const QString picture = QDir::temp().filePath(QStringLiteral("numiko-balance-test.png"));
    // The file is removed first, so the size check cannot pass on a picture left by an earlier
    // run.
    QFile::remove(picture);
    // Runs when Space on the schedule button opens the window, and rejects it at the end so that
    // keyClick returns.
    test::onNextModal([&](QWidget& window) {
        auto& schedule = dynamic_cast<ScheduleDialog&>(window);
        ASSERT_NE(schedule.chart(), nullptr);
        for (QAreaSeries* area : schedule.chart()->areas())
            parts << area->name();
        EXPECT_EQ(schedule.table()->rowCount(), 12);
        schedule.table()->setFocus();
        QTest::keyClick(schedule.table(), Qt::Key_Tab);  // Tab leaves the table for a button
        EXPECT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
        // The interest area's brush is read before and after the Highlight colour is changed, to
        // check that it follows the window's palette.
        interestBefore = schedule.chart()->areas().back()->brush().color();
        QPalette dark = schedule.palette();
        dark.setColor(QPalette::Highlight, Qt::darkRed);
        schedule.setPalette(dark);
        interestAfter = schedule.chart()->areas().back()->brush().color();
        saved = schedule.chart()->savePicture(picture);
        schedule.reject();
    });
    QTest::keyClick(view.scheduleButton(), Qt::Key_Space);
    EXPECT_EQ(parts, (QStringList{"남은 원금", "남은 이자"}));
    EXPECT_EQ(interestBefore, dialog.palette().color(QPalette::Highlight));
    EXPECT_EQ(interestAfter, QColor(Qt::darkRed));
    EXPECT_TRUE(saved);
    EXPECT_GT(QFileInfo(picture).size(), 0);
    QFile::remove(picture);
}

// Keys typed into a field edit it at its caret and selection, grouped on money fields.
TEST_F(FinancialDialogTest, FieldsEditAtTheCaretAndTheSelection) {
    using Step = std::function<void(QLineEdit*)>;
    // Steps are deferred actions on an edit, so each case can list its key sequence as data.
    const auto type = [](const char* text) -> Step {
        return [text](QLineEdit* edit) { QTest::keyClicks(edit, text); };
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) -> Step {
        return [key, modifiers](QLineEdit* edit) { QTest::keyClick(edit, key, modifiers); };
    };
    const Step selectAll = press(Qt::Key_A, Qt::ControlModifier);
    struct Case {
        const char* name;
        DepositControl field;
        std::vector<Step> steps;
        const char* expected;
    };
    // Worked example for "backspace over a comma": 1234 shows as 1,234. Home and two Rights put
    // the caret after the comma, and Backspace there removes the 1, leaving 234.
    const std::vector<Case> cases = {
        {"typing replaces the selection",
         DepositControl::PeriodEdit,
         {type("36"), selectAll, type("7")},
         "7"},
        {"typing at the start",
         DepositControl::PeriodEdit,
         {type("36"), press(Qt::Key_Home), type("1")},
         "136"},
        {"backspace removes the selection",
         DepositControl::PeriodEdit,
         {type("36"), selectAll, press(Qt::Key_Backspace)},
         ""},
        {"delete after the caret",
         DepositControl::PeriodEdit,
         {type("367"), press(Qt::Key_Home), press(Qt::Key_Delete)},
         "67"},
        {"characters the field does not take", DepositControl::PeriodEdit, {type("1a2")}, "12"},
        {"a digit inside a grouped number",
         DepositControl::DepositEdit,
         {type("1234567"), press(Qt::Key_Home), press(Qt::Key_Right), type("9")},
         "19,234,567"},
        {"backspace over a comma",
         DepositControl::DepositEdit,
         {type("1234"), press(Qt::Key_Home), press(Qt::Key_Right), press(Qt::Key_Right),
          press(Qt::Key_Backspace)},
         "234"},
    };
    // Ctrl+A and Delete empty the field first, so each case starts clean even though cases reuse
    // the same edit.
    for (const Case& c : cases) {
        QLineEdit* edit = focus(dialog.depositView(), c.field);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const Step& step : c.steps)
            step(edit);
        EXPECT_EQ(edit->text(), c.expected) << c.name;
    }
}

// A keypad digit goes in at the caret, so 5 before 1000 makes 51,000; the keypad's Backspace with
// everything selected empties the field.
TEST_F(FinancialDialogTest, KeypadKeysGoInAtTheCaret) {
    QLineEdit* deposit = focus(dialog.depositView(), DepositControl::DepositEdit);
    QTest::keyClicks(deposit, "1000");
    QTest::keyClick(deposit, Qt::Key_Home);
    click(Key::Key5);
    EXPECT_EQ(deposit->text(), "51,000");
    deposit->selectAll();
    click(Key::Backspace);
    EXPECT_EQ(deposit->text(), "");
}

// Enter on a missing input opens one box; Enter or Escape in the box closes it and reaches
// nothing behind it.
TEST_F(FinancialDialogTest, AMessageBoxTakesItsOwnKeys) {
    // With an empty rate, Return opens one box. The handler types "12" and the closing key into
    // that box. stray counts any further box that closeStrayBoxesLater had to close, and the rate
    // staying empty shows the digits never reached the page.
    for (Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
        int stray = 0;
        bool closed = false;
        test::onNextModal([&](QWidget& box) {
            test::closeStrayBoxesLater(stray);
            QTest::keyClicks(&box, "12");
            QTest::keyClick(&box, closing);
            closed = !box.isVisible();
        });
        QTest::keyClick(focus(dialog.depositView(), DepositControl::RateEdit), Qt::Key_Return);
        EXPECT_TRUE(closed) << closing;
        EXPECT_EQ(stray, 0) << closing;
        EXPECT_EQ(depositEdit(DepositControl::RateEdit)->text(), "") << closing;
    }
}

// Keys typed in the schedule window act there: the fields behind it stay as they were, and
// Escape or Ctrl+W close it.
TEST_F(FinancialDialogTest, TheScheduleWindowTakesItsOwnKeys) {
    calculateADeposit();
    // Each closing key runs on a new schedule window. The amounts must stay as calculateADeposit
    // left them, so the "99" typed in the window reached no field behind it.
    for (QKeySequence closing :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        bool closed = false;
        test::onNextModal([&](QWidget& schedule) {
            QTest::keyClicks(&schedule, "99");
            QTest::keySequence(&schedule, closing);
            closed = !schedule.isVisible();
        });
        dialog.depositView().scheduleButton()->click();
        EXPECT_TRUE(closed) << closing.toString().toStdString();
        EXPECT_EQ(depositEdit(DepositControl::DepositEdit)->text(), "1,000,000");
        EXPECT_EQ(depositEdit(DepositControl::MaturityEdit)->text(), "1,050,000");
        EXPECT_TRUE(dialog.isVisible());
    }
}

// Enter in the open list of interest methods chooses an item and nothing else: no "=".
TEST_F(FinancialDialogTest, EnterInAnOpenListOnlyChoosesAnItem) {
    QComboBox* method = dialog.depositView().methodCombo();
    int stray = 0;
    test::closeStrayBoxesLater(stray);
    method->setFocus();
    method->showPopup();
    QWidget* list = method->view();
    // The popup opens asynchronously, so the test waits until its list is visible before sending
    // keys.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // Leaves time for any box that a stray "=" would open to appear before stray is checked.
    QTest::qWait(400);
    EXPECT_EQ(method->currentIndex(), 1);
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace numiko
