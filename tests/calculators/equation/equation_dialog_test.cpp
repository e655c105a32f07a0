// The equation screen's wiring: keys, typing, the degree list and the message box reach the
// page, and its widgets show what the page holds. The arithmetic is tested headless.
#include "calculators/equation/equation_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "calculators/equation/equation_chart_view.h"
#include "calculators/equation/equation_keys.h"

namespace numiko {
namespace {

using Id = EquationControl;
using C = Coefficient;

// Each test gets its own shown dialog. Waiting until the window is exposed lets the focus,
// visibility and click checks act on a mapped window.
class EquationDialogTest : public testing::Test {
  protected:
    EquationDialogTest() {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // If the key is missing, the ASSERT returns from this helper only; the failure is recorded and
    // the test goes on.
    void click(Id id) {
        QPushButton* button = dialog.key(static_cast<int>(id));
        ASSERT_NE(button, nullptr) << static_cast<int>(id);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLineEdit* field(C c) const { return dialog.page().field(c); }
    // Clicks into the field, as a user does before typing.
    void typeInto(C c, const char* text) {
        QTest::mouseClick(field(c), Qt::LeftButton);
        QTest::keyClicks(field(c), text);
    }
    QString formula() const { return dialog.page().formula()->toPlainText(); }
    QString result() const { return dialog.page().result()->toPlainText(); }
    // Runs the action and returns the text of every message box it opened.
    template <typename Action>
    QStringList messagesOf(Action action) {
        QStringList shown;
        // The zero timer fires once an event loop runs, and that loop is the modal loop the box
        // opens inside action(). Accepting the box lets action() return. Only the box that is
        // active when the timer fires is read, so one call yields at most one text.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown << box->text();
                box->accept();
            }
        });
        action();
        return shown;
    }

    EquationDialog dialog;
};

// The page starts at the linear degree with letters standing in for the empty fields. A already
// holds focus, so keys reach it with no click.
TEST_F(EquationDialogTest, OnePageWithItsTitleAndAFocusedForA) {
    EXPECT_EQ(dialog.tabs()->count(), 1);
    EXPECT_EQ(dialog.tabs()->tabText(0), "1-4차방정식");
    EXPECT_EQ(dialog.key(static_cast<int>(Id::Minus))->text(), "-");
    EXPECT_EQ(formula(), "Ax + B = 0");
    EXPECT_TRUE(field(C::A)->hasFocus());
}

// Key2 lands in A because A starts focused. Minus then 4 builds "-4" in B, and 2x - 4 = 0 solves
// to 2. Clear empties only the focused field.
TEST_F(EquationDialogTest, KeysFillTheFocusedFieldAndEqualsSolves) {
    click(Id::Key2);
    field(C::B)->setFocus();
    click(Id::Minus);
    click(Id::Key4);
    EXPECT_EQ(field(C::B)->text(), "-4");
    EXPECT_EQ(formula(), "2x + -4 = 0");
    click(Id::Solve);
    EXPECT_EQ(result(), "X = 2.");
    click(Id::Clear);
    EXPECT_EQ(field(C::B)->text(), "");
    EXPECT_EQ(field(C::A)->text(), "2");
}

// Index 2 is the cubic: switching to it empties A's "5" and enables A to D but not E.
TEST_F(EquationDialogTest, DegreeListEnablesFieldsAndShowsItsTemplate) {
    field(C::A)->setText("5");
    dialog.page().degree()->setCurrentIndex(2);
    EXPECT_EQ(formula(), "Ax³ + Bx² + Cx + D = 0");
    EXPECT_EQ(field(C::A)->text(), "");
    EXPECT_TRUE(field(C::C)->isEnabled());
    EXPECT_TRUE(field(C::D)->isEnabled());
    EXPECT_FALSE(field(C::E)->isEnabled());
}

// Index 1 is the quadratic. For x² + 2x + 5 the discriminant is 4 - 20 = -16, so the roots are -1
// ± 2i.
TEST_F(EquationDialogTest, KeyboardTypesAndEnterSolves) {
    dialog.page().degree()->setCurrentIndex(1);
    typeInto(C::A, "1");
    typeInto(C::B, "2x");  // the letter is not kept
    typeInto(C::C, "5");
    EXPECT_EQ(field(C::B)->text(), "2");
    EXPECT_EQ(formula(), "1x² + 2x + 5 = 0");
    QTest::keyClick(field(C::C), Qt::Key_Return);
    EXPECT_EQ(result(), "X = -1. + i * 2.\nX = -1. - i * 2.");
    QTest::keyClick(field(C::C), Qt::Key_Escape);  // "C": clears the field, keeps the screen
    EXPECT_EQ(field(C::C)->text(), "");
    EXPECT_EQ(formula(), "1x² + 2x + C = 0");
    EXPECT_TRUE(dialog.isVisible());
}

// With only A typed, Solve names B as missing. At index 3, a B of 1 followed by 400 zeros is past
// any double, so Enter brings the precision message and no roots.
TEST_F(EquationDialogTest, MessagesAreShownInABox) {
    click(Id::Key3);
    EXPECT_EQ(messagesOf([this] { click(Id::Solve); }), QStringList{"B항의 값을 입력시켜 주세요."});
    EXPECT_EQ(result(), "");
    dialog.page().degree()->setCurrentIndex(3);
    for (C c : {C::A, C::B, C::C, C::D, C::E})
        typeInto(c, c == C::B ? ("1" + std::string(400, '0')).c_str() : "1");
    EXPECT_EQ(messagesOf([this] { QTest::keyClick(field(C::E), Qt::Key_Enter); }),
              QStringList{"계수가 너무 크거나 작아서 배정도 실수로는 이 방정식을 풀 수 없습니다."});
    EXPECT_EQ(result(), "");
}

// x⁴ - 4x² + 4 = (x² - 2)², so each of ±√2 is listed once and marked as a double root; the
// negative root's angle is π.
TEST_F(EquationDialogTest, TheFourthDegreeIsSolved) {
    dialog.page().degree()->setCurrentIndex(3);
    for (const auto& [c, text] :
         {std::pair{C::A, "1"}, {C::B, "0"}, {C::C, "-4"}, {C::D, "0"}, {C::E, "4"}})
        typeInto(c, text);
    QTest::keyClick(field(C::E), Qt::Key_Return);
    EXPECT_EQ(result(),
              "X=√2\n   1.414214 ( cos(0.000000) + sin(0.000000) )\n중근입니다.\n\n"
              "X=-√2\n   1.414214 ( cos(3.141593) + sin(3.141593) )\n중근입니다.");
}

// "그래프" shows the chart in place of the roots: the solved equation with its real roots
// marked, in the window's palette, and "그림 저장" beside it saves it as a PNG picture.
TEST_F(EquationDialogTest, TheChartDrawsTheEquationAndSavesIt) {
    EquationPageView& page = dialog.page();
    EquationChartView& chart = *page.chart();
    EXPECT_FALSE(chart.isVisible());
    EXPECT_FALSE(page.saveChartButton()->isVisible());
    QTest::mouseClick(page.chartButton(), Qt::LeftButton);
    EXPECT_TRUE(chart.isVisible());
    EXPECT_FALSE(page.result()->isVisible());
    EXPECT_TRUE(page.saveChartButton()->isVisible());
    EXPECT_FALSE(page.saveChartButton()->isEnabled());  // nothing solved yet

    page.degree()->setCurrentIndex(3);
    // x⁴ - 5x² + 4 = (x² - 1)(x² - 4) has four real roots, and the markers run in ascending order
    // from -2 to 2.
    for (const auto& [c, text] :
         {std::pair{C::A, "1"}, {C::B, "0"}, {C::C, "-5"}, {C::D, "0"}, {C::E, "4"}})
        typeInto(c, text);
    click(Id::Solve);
    EXPECT_EQ(chart.curve()->count(), equation::kPlotSamples);
    ASSERT_EQ(chart.roots()->count(), 4);
    EXPECT_NEAR(chart.roots()->at(0).x(), -2, 1e-9);
    EXPECT_NEAR(chart.roots()->at(3).x(), 2, 1e-9);
    EXPECT_TRUE(page.saveChartButton()->isEnabled());

    // The chart's background follows the palette's Base colour, so a dark palette darkens it.
    QPalette dark = chart.palette();
    dark.setColor(QPalette::Base, QColor(20, 30, 40));
    chart.setPalette(dark);
    EXPECT_EQ(chart.chart()->backgroundBrush().color(), QColor(20, 30, 40));

    QTemporaryDir folder;
    const QString path = folder.filePath("chart.png");
    ASSERT_TRUE(chart.savePicture(path));
    const QImage picture(path, "PNG");
    EXPECT_FALSE(picture.isNull());
    // A path into a folder that does not exist makes savePicture return false.
    EXPECT_FALSE(chart.savePicture(folder.filePath("missing/chart.png")));
}

TEST_F(EquationDialogTest, OffClosesTheScreen) {
    click(Id::Off);
    EXPECT_FALSE(dialog.isVisible());
}

// However long a coefficient, the window keeps its width: the field scrolls, the formula
// wraps.
TEST_F(EquationDialogTest, ALongCoefficientNeverWidensTheWindow) {
    const int width = dialog.width();
    typeInto(C::A, QString(400, QLatin1Char('9')).toLatin1().constData());
    // processEvents lets the layout settle before the width is measured; the field still keeps all
    // 400 characters.
    QApplication::processEvents();
    EXPECT_EQ(field(C::A)->text().size(), 400);
    EXPECT_EQ(dialog.width(), width);
    EXPECT_LE(dialog.minimumSizeHint().width(), width);
}

}  // namespace
}  // namespace numiko
