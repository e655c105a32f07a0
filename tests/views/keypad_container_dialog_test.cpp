/*
 * Tests the dialog that holds keypad pages in tabs above one key grid. The fixture adds two
 * RecordingPage pages with RecordingView views; clicks and keys go to the selected tab's page, and
 * each view's refresh shows the page's log, so a test reads what reached a page from that view's
 * label. Further tests cover page ownership, a page message shown once in a box, Enter and Escape
 * as keys, the OFF key closing with Accepted, and Ctrl+C falling back to the page's answer when
 * nothing is selected.
 */
#include "views/keypad_container_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "tests/shell/recording_page.h"

namespace numiko {
namespace {

// Five keys, one for each action the tests press: insert "0", clear, delete the last character,
// calculate and close.
constexpr std::array<KeyDef, 5> kKeys{{
    {1117, "0", KeyAction::Insert, "0", {0, 0}},
    {1125, "C", KeyAction::ClearField, "", {1, 0}},
    {1121, "<-", KeyAction::DeleteLastChar, "", {0, 1}},
    {1122, "=", KeyAction::Calculate, "", {0, 2}},
    {1, "OFF", KeyAction::Close, "", {0, 3}},
}};

// Shows the page's record, as a real page shows its fields.
class RecordingView : public KeypadPageView {
  public:
    // The view keeps a reference to its page, so the page must outlive it; the field starts as
    // "1,234" so the copy test can select part of it.
    explicit RecordingView(const RecordingPage& page)
        : page_(page), label_(new QLabel(this)), field_(new QLineEdit("1,234", this)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label_);
        layout->addWidget(field_);
    }
    // The expected strings below show one character for each key the page received, in order.
    void refresh() override { label_->setText(QString::fromStdString(page_.log)); }
    QString shown() const { return label_->text(); }
    const RecordingPage& page() const { return page_; }
    QLineEdit* field() const { return field_; }

  private:
    const RecordingPage& page_;
    QLabel* label_;
    QLineEdit* field_;
};

class KeypadContainerDialogTest : public testing::Test {
  protected:
    KeypadContainerDialogTest() {
        // addPage gives back the page and its view together; only the view's address is kept.
        first = &dialog.addPage<RecordingPage, RecordingView>("예치식").view;
        auto added = dialog.addPage<RecordingPage, RecordingView>("적립식");
        // Only the second page has a message, which the calculate key on that tab brings up.
        added.page.messageOnCalculate = "연이율을 입력시켜 주세요";
        second = &added.view;
        dialog.show();
    }
    void click(int id) { QTest::mouseClick(dialog.key(id), Qt::LeftButton); }

    KeypadContainerDialog dialog{kKeys};
    RecordingView* first = nullptr;
    RecordingView* second = nullptr;
};

// The page and its view come from one call: each view is built over the page the tab
// control holds, whatever order a compiler gives to the arguments of a call.
TEST_F(KeypadContainerDialogTest, EachViewIsBuiltOverThePageItShows) {
    const CESUTabCtrlEx& tabs = dialog.container().tabs();
    EXPECT_EQ(&first->page(), tabs.pageAt(0));
    EXPECT_EQ(&second->page(), tabs.pageAt(1));
    EXPECT_EQ(dialog.tabs()->widget(1), second);
}

TEST_F(KeypadContainerDialogTest, PageArgumentsReachThePageAndTheDialogOwnsIt) {
    // The counter is handed to the page's constructor; the inner scope destroys the dialog, so a
    // count of 1 shows that the argument reached the page and that the dialog destroyed the page
    // once.
    int destroyedHere = 0;
    {
        KeypadContainerDialog other{kKeys};
        other.addPage<RecordingPage, RecordingView>("예치식", &destroyedHere);
    }
    EXPECT_EQ(destroyedHere, 1);
}

TEST_F(KeypadContainerDialogTest, KeysReachTheSelectedPageAndItsViewShowsThem) {
    EXPECT_EQ(dialog.tabs()->tabText(1), "적립식");
    EXPECT_TRUE(first->isVisible());
    // Only the selected tab's view is visible.
    EXPECT_FALSE(second->isVisible());
    click(1117);
    click(1122);
    EXPECT_EQ(first->shown(), "0=");

    dialog.tabs()->setCurrentIndex(1);
    EXPECT_FALSE(first->isVisible());
    click(1117);
    click(1121);
    // After the switch, keys reach only the second page; the first keeps "0=".
    EXPECT_EQ(first->shown(), "0=");
    EXPECT_EQ(second->shown(), "0<");
}

TEST_F(KeypadContainerDialogTest, PageMessageIsShownOnceInABox) {
    dialog.tabs()->setCurrentIndex(1);
    QStringList shown;
    // The box is modal, so the click blocks in its event loop; the zero timer started before the
    // click fires inside that loop, reads the box and accepts it so the click can return.
    auto readBox = [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown << box->text();
        box->accept();
    };
    QTimer::singleShot(0, readBox);
    click(1122);
    EXPECT_EQ(shown, QStringList{"연이율을 입력시켜 주세요"});
    click(1117);  // the message was taken: no second box
    EXPECT_EQ(shown.size(), 1);
    // "=0" shows the calculate key still reached the page before its message was shown, and the
    // next key raised no box.
    EXPECT_EQ(second->shown(), "=0");
}

TEST_F(KeypadContainerDialogTest, EnterIsEqualsAndEscapeIsClear) {
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Return and Enter both reach the page as "=", and Escape as "C".
    EXPECT_EQ(first->shown(), "==C");
    EXPECT_TRUE(dialog.isVisible());  // Escape is the "C" key, not "close"
}

TEST_F(KeypadContainerDialogTest, OffClosesTheScreen) {
    click(1);
    EXPECT_FALSE(dialog.isVisible());
    // OFF accepts the dialog rather than rejecting it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Ctrl+C in a field copies its selection; with nothing selected, the page's answer.
TEST_F(KeypadContainerDialogTest, CopyWithoutASelectionTakesThePagesAnswer) {
    // The page is reached through the tab control and cast to RecordingPage, the type added at
    // index 0.
    auto& page = static_cast<RecordingPage&>(*dialog.container().tabs().pageAt(0));
    QLineEdit* field = first->field();
    field->setFocus();
    field->deselect();  // the window gives its first field the focus with the text selected
    QGuiApplication::clipboard()->setText("old");
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old");  // no answer yet

    // Giving the page a result gives an empty selection something to copy.
    page.result = "1234567.5";
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234567.5");

    field->setSelection(0, 3);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // A selection wins over the answer: the first three characters of "1,234" are "1,2".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,2");
}

}  // namespace
}  // namespace numiko
