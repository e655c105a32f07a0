#include "calculators/conversion/conversion_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "calculators/conversion/conversion_texts.h"

namespace numiko {
namespace {

using Key = ConversionControl;

class ConversionDialogTest : public testing::Test {
  protected:
    ConversionDialogTest() {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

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
    void showCurrencyPage() {
        dialog.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // Answers the next message box and keeps its text.
    void readNextBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            boxes << box->text();
            box->accept();
        });
    }

    ConversionDialog dialog;
    QStringList boxes;
};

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
    click({Key::Key1, Key::Key2, Key::Key3, Key::Key4, Key::Key5});
    EXPECT_EQ(unitField(UnitControl::Value), "12,345");
    click({Key::Clear, Key::Key1});
    unitList(UnitControl::FromUnit)->setCurrentIndex(3);  // 킬로미터(km)
    unitList(UnitControl::ToUnit)->setCurrentIndex(2);    // 미터(m)
    EXPECT_EQ(unitField(UnitControl::Result), "1,000");

    unitList(UnitControl::Kind)->setCurrentIndex(1);
    EXPECT_EQ(unitList(UnitControl::FromUnit)->currentText(), "그램(g)");
    EXPECT_EQ(unitList(UnitControl::ToUnit)->count(), 10);
    EXPECT_EQ(unitField(UnitControl::Result), "1,000");
    click({Key::Calculate});
    EXPECT_EQ(unitField(UnitControl::Result), "1");
}

TEST_F(ConversionDialogTest, AMissingValueIsToldInABox) {
    readNextBox();
    click({Key::Calculate});
    readNextBox();
    unitList(UnitControl::ToUnit)->setCurrentIndex(1);
    EXPECT_EQ(boxes, QStringList({"변환시키려는 값을 입력시켜 주세요",
                                  "변환시키려는 값을 입력시켜 주세요"}));
}

TEST_F(ConversionDialogTest, TheKeyboardPressesTheKeypadWhereverTheFocusIs) {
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
    QTest::keyClicks(kind, "3");
    QTest::keyClick(kind, Qt::Key_Return);
    EXPECT_EQ(unitField(UnitControl::Result), "3,000,000");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(unitField(UnitControl::Value), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ConversionDialogTest, CurrencyKeysGoToTheFieldThatHadTheFocus) {
    showCurrencyPage();
    click({Key::Key7});
    EXPECT_EQ(currencyField(CurrencyControl::Amount), "");

    dialog.currencyView().list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD
    EXPECT_EQ(dialog.currencyView().label(CurrencyControl::PairLabel)->text(), "미국USD/한국KRW");
    EXPECT_EQ(dialog.currencyView().label(CurrencyControl::FirstPriceLabel)->text(), "미국USD가격");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1035.400000");

    QTest::mouseClick(dialog.currencyView().field(CurrencyControl::Amount), Qt::LeftButton);
    click({Key::Key1, Key::Key0, Key::Calculate});
    EXPECT_EQ(currencyField(CurrencyControl::Converted), "10354.000000");

    QTest::mouseClick(dialog.currencyView().field(CurrencyControl::FirstPrice), Qt::LeftButton);
    click({Key::Clear});
    QTest::keyClicks(dialog.currencyView().field(CurrencyControl::FirstPrice), "1200");
    EXPECT_EQ(currencyField(CurrencyControl::Rate), "1200.000000");
    EXPECT_EQ(currencyField(CurrencyControl::Amount), "10");
}

TEST_F(ConversionDialogTest, OffClosesTheScreen) {
    click({Key::Off});
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace numiko
