#include "calculators/financial/financial_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "calculators/financial/financial_texts.h"
#include "calculators/financial/schedule_dialog.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

namespace texts = financial_texts;
using Key = FinancialControl;

class FinancialDialogTest : public testing::Test {
  protected:
    FinancialDialogTest() {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void click(Key key) { QTest::mouseClick(dialog.key(static_cast<int>(key)), Qt::LeftButton); }
    template <typename Id>
    QLineEdit* focus(FinancialPageView& view, Id id) {
        QLineEdit* edit = view.edit(static_cast<int>(id));
        edit->setFocus();
        return edit;
    }
    // Answers the next message box and keeps its text.
    void readNextBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            boxText = box->text();
            box->accept();
        });
    }

    FinancialDialog dialog;
    QString boxText;
};

TEST_F(FinancialDialogTest, ThreeTabsInOrderTheFirstShown) {
    QTabWidget* tabs = dialog.tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "예치식");
    EXPECT_EQ(tabs->tabText(1), "적립식");
    EXPECT_EQ(tabs->tabText(2), "가치평가");
    EXPECT_TRUE(dialog.depositView().isVisible());
    EXPECT_FALSE(dialog.timeValueView().isVisible());
    EXPECT_EQ(dialog.windowTitle(), "재무용 계산기");
}

TEST_F(FinancialDialogTest, KeypadTypesIntoTheFocusedFieldGrouped) {
    focus(dialog.depositView(), DepositControl::DepositEdit);
    for (Key key : {Key::Key1, Key::Key2, Key::Key3, Key::Key4, Key::Key5, Key::Key6, Key::Key7})
        click(key);
    EXPECT_EQ(dialog.depositView().edit(static_cast<int>(DepositControl::DepositEdit))->text(),
              "1,234,567");
}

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
    readNextBox();
    click(Key::Calculate);
    EXPECT_EQ(boxText, qtText(texts::kRateMissing));
}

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

    view.kindCombo()->setCurrentIndex(3);
    EXPECT_EQ(view.explanation()->text(), qtText(texts::kKindExplanations[3]));
}

TEST_F(FinancialDialogTest, ScheduleCopiesItsTableAsCsv) {
    TimeValuePageView& view = dialog.timeValueView();
    dialog.tabs()->setCurrentIndex(2);
    QTest::keyClicks(focus(view, TimeValueControl::AmountEdit), "1000");
    QTest::keyClicks(focus(view, TimeValueControl::YearsEdit), "2");
    QLineEdit* rate = focus(view, TimeValueControl::RateEdit);
    QTest::keyClicks(rate, "10");
    QTest::keyClick(rate, Qt::Key_Enter);

    int rows = -1;
    QTimer::singleShot(0, [&rows] {
        auto* schedule = dynamic_cast<ScheduleDialog*>(QApplication::activeModalWidget());
        if (schedule == nullptr) return;
        rows = schedule->table()->rowCount();
        schedule->copyButton()->click();
        schedule->reject();
    });
    view.scheduleButton()->click();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "연차,가치\n1,1100\n2,1210\n");
}

}  // namespace
}  // namespace numiko
