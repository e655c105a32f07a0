/*
 * Builds a KeypadContainerDialog over four keys with two recording pages on tabs. It checks that a
 * key click reaches only the selected tab's page and refreshes that page's view. It also checks
 * that a page's message after Calculate appears once in a modal box, and that the Close key
 * accepts the dialog. The fixture adds both pages before show(), so each test starts on the first
 * tab.
 */
#include "app/keypad_container_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "recording_page.h"

namespace numiko {
namespace {

// Each row is an id, a caption, an action and the text the key inserts. The ids are what click()
// passes to dialog.key(), and only InsertKeyText uses the text.
constexpr std::array<KeypadKey, 4> kKeys{{
    {1117, "0", KeypadAction::InsertKeyText, "0"},
    {1121, "<-", KeypadAction::DeleteLastChar, ""},
    {1122, "=", KeypadAction::Calculate, ""},
    {1, "OFF", KeypadAction::Close, ""},
}};

// Shows the page's record, as a real page shows its fields.
class RecordingView : public KeypadPageView {
  public:
    // The reference points at the heap page, which keeps its address when its unique_ptr is moved
    // into the dialog.
    explicit RecordingView(const RecordingPage& page) : page_(page), label_(new QLabel(this)) {}
    void refresh() override { label_->setText(QString::fromStdString(page_.log)); }
    QString shown() const { return label_->text(); }

  private:
    const RecordingPage& page_;
    QLabel* label_;
};

class KeypadContainerDialogTest : public testing::Test {
  protected:
    KeypadContainerDialogTest() {
        for (auto* view : {&first, &second}) {
            auto page = std::make_unique<RecordingPage>();
            // Only the second page carries a message, so the message test switches to tab 1 first.
            if (view == &second) page->messageOnCalculate = "연이율을 입력시켜 주세요";
            *view = new RecordingView(*page);
            dialog.addPage(std::move(page), *view, view == &first ? "예치식" : "적립식");
        }
        dialog.show();
    }
    void click(int id) { QTest::mouseClick(dialog.key(id), Qt::LeftButton); }

    KeypadContainerDialog dialog{kKeys};
    RecordingView* first = nullptr;
    RecordingView* second = nullptr;
};

TEST_F(KeypadContainerDialogTest, KeysReachTheSelectedPageAndItsViewShowsThem) {
    EXPECT_EQ(dialog.tabs()->tabText(1), "적립식");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    click(1117);
    click(1122);
    EXPECT_EQ(first->shown(), "0=");

    dialog.tabs()->setCurrentIndex(1);
    EXPECT_FALSE(first->isVisible());
    click(1117);
    click(1121);
    // The first view still reads "0=", which shows that the keys went only to the selected page.
    EXPECT_EQ(first->shown(), "0=");
    EXPECT_EQ(second->shown(), "0<");
}

TEST_F(KeypadContainerDialogTest, PageMessageIsShownOnceInABox) {
    dialog.tabs()->setCurrentIndex(1);
    QStringList shown;
    auto readBox = [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown << box->text();
        box->accept();
    };
    // The timer is armed before the click because the box runs its own modal loop, which blocks
    // the click; the zero timeout fires inside that loop.
    QTimer::singleShot(0, readBox);
    click(1122);
    EXPECT_EQ(shown, QStringList{"연이율을 입력시켜 주세요"});
    click(1117);  // the message was taken: no second box
    EXPECT_EQ(shown.size(), 1);
    // The log still shows "=" before "0", so Calculate was recorded although its message
    // interrupted with a box.
    EXPECT_EQ(second->shown(), "=0");
}

TEST_F(KeypadContainerDialogTest, OffClosesTheScreen) {
    click(1);
    EXPECT_FALSE(dialog.isVisible());
    // The Close key ends the dialog as Accepted, not Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace numiko
