/*
 * Drives a CMainFrame built with one command opener, which runs a GeneralDialog modally over a
 * fake evaluator and counts each close. The tests check the menu layout and mnemonics, F10, and
 * Cut/Copy/Paste following the focused field and staying off under a modal screen. They also cover
 * disabled commands, a fresh screen on reopening, Exit leaving the event loop, and the toolbar's
 * edits. whileOpen must be armed before the command triggers, because the trigger blocks until the
 * screen closes.
 */
#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/calculators/fake_evaluator.h"
#include "calculators/basic/general_dialog.h"

namespace numiko {
namespace {

// Runs check on the modal screen once the command has opened it, then closes the screen.
template <typename Dialog>
void whileOpen(std::function<void(Dialog&)> check) {
    // A zero timeout fires inside the modal loop that the triggered command starts, so the screen
    // is already open here.
    QTimer::singleShot(0, [check] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        // ASSERT inside a lambda only returns from the lambda; with no modal screen there is
        // nothing to check or close.
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
        // Closing ends the modal run, which lets the blocked trigger return to the test.
        dialog->close();
    });
}

class CMainFrameTest : public testing::Test {
  protected:
    CMainFrameTest()
        : window({{MenuCommand::GeneralCalculator, [this](QWidget* parent) {
                       runModal(std::make_unique<GeneralDialog>(fakeEvaluator(), parent));
                       // This runs after runModal returns, so it counts screens that were opened
                       // and then closed.
                       ++closedScreens;
                   }}}) {
        window.show();
    }

    int closedScreens = 0;
    CMainFrame window;
};

TEST_F(CMainFrameTest, MenuHasItsThreePopupsInOrder) {
    QStringList popups;
    for (QAction* popup : window.menuBar()->actions())
        popups << popup->text();
    EXPECT_EQ(popups, (QStringList{"계산기(&C)", "도구(&T)", "기타(&H)"}));

    QStringList items;
    // Popup 0 is the calculator menu, and separators are written as "-" so their place is checked
    // too.
    for (QAction* item : window.menuBar()->actions()[0]->menu()->actions())
        items << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(items, (QStringList{"일반 계산기(&G)", "공학용 계산기(&S)", "재무용 계산기(&F)",
                                  "단위변환 계산기(&U)", "-", "종료(&X)"}));
}

// Every popup and item is reachable by a letter, and no two in one menu share it.
TEST_F(CMainFrameTest, MenusHaveDistinctMnemonics) {
    auto mnemonicsOf = [](const QList<QAction*>& actions) {
        QStringList letters;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QString text = action->text();
            // The letter after the first '&' is the mnemonic: "일반 계산기(&G)" gives "G".
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            EXPECT_GE(amp, 0) << text.toStdString();
            // Upper-casing makes "&g" and "&G" count as the same letter.
            if (amp >= 0) letters << text.mid(amp + 1, 1).toUpper();
        }
        // removeDuplicates returns how many entries it dropped, so zero means every letter is
        // distinct.
        EXPECT_EQ(letters.removeDuplicates(), 0) << letters.join(",").toStdString();
    };
    // Letters need only differ within one menu, so the bar and each popup are checked separately.
    mnemonicsOf(window.menuBar()->actions());
    for (QAction* popup : window.menuBar()->actions())
        mnemonicsOf(popup->menu()->actions());
}

TEST_F(CMainFrameTest, F10OpensTheMenuBar) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), window.menuBar()->actions().constFirst());
}

TEST_F(CMainFrameTest, EditToolsFollowTheFocusedField) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With the focus on the window itself there is no field, so Copy and Paste stay off.
    window.setFocus();
    EXPECT_FALSE(window.action(MenuCommand::Copy)->isEnabled());
    EXPECT_FALSE(window.action(MenuCommand::Paste)->isEnabled());

    // A read-only field holding text turns Copy on but leaves Cut off. The fields are children of
    // the window and are deleted with it.
    auto* readOnly = new QLineEdit("12", &window);
    readOnly->setReadOnly(true);
    readOnly->show();
    readOnly->setFocus();
    EXPECT_TRUE(window.action(MenuCommand::Copy)->isEnabled());
    EXPECT_FALSE(window.action(MenuCommand::Cut)->isEnabled());

    auto* field = new QLineEdit("34", &window);
    field->show();
    field->setFocus();
    EXPECT_TRUE(window.action(MenuCommand::Cut)->isEnabled());
    EXPECT_TRUE(window.action(MenuCommand::Paste)->isEnabled());
}

// A modal screen holds the focus: the main window's tools have no field to act on until it
// closes, however much the screen's own display holds.
TEST_F(CMainFrameTest, EditToolsAreOffWhileAScreenHasTheFocus) {
    auto* field = new QLineEdit("main", &window);
    field->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();
    ASSERT_TRUE(window.action(MenuCommand::Copy)->isEnabled());
    // Seeding the clipboard lets the check at 265 see any copy that slipped through from the
    // dialog's display.
    QGuiApplication::clipboard()->setText("before");

    whileOpen<GeneralDialog>([this](GeneralDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        QTest::keyClicks(dialog.display(), "12");
        dialog.display()->selectAll();
        for (MenuCommand tool : {MenuCommand::Cut, MenuCommand::Copy, MenuCommand::Paste})
            EXPECT_FALSE(window.action(tool)->isEnabled()) << static_cast<int>(tool);
        // The dialog's display has "12" selected, yet the clipboard must keep "before".
        window.action(MenuCommand::Copy)->trigger();  // as a stray shortcut would
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    });
    window.action(MenuCommand::GeneralCalculator)->trigger();

    // Focus must come back to the field that held it before the screen opened, with Copy enabled
    // again.
    window.activateWindow();  // as the window manager does when the screen closes
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(window.action(MenuCommand::Copy)->isEnabled());
}

TEST_F(CMainFrameTest, CommandsWithoutAScreenAreDisabled) {
    EXPECT_TRUE(window.action(MenuCommand::GeneralCalculator)->isEnabled());
    EXPECT_TRUE(window.action(MenuCommand::Exit)->isEnabled());
    for (MenuCommand command :
         {MenuCommand::ScientificCalculator, MenuCommand::Programming, MenuCommand::HowTo})
        EXPECT_FALSE(window.action(command)->isEnabled()) << static_cast<int>(command);
}

TEST_F(CMainFrameTest, ReopenedScreenStartsFromScratch) {
    // The QPointer turns null once the dialog is deleted, which the check at 294 relies on.
    QPointer<GeneralDialog> first;
    whileOpen<GeneralDialog>([&first](GeneralDialog& dialog) {
        first = &dialog;
        // Pressing 7, evaluating and storing to memory fills Slot1 with "7", so the second opening
        // has state to lose.
        for (GeneralControl id :
             {GeneralControl::Key7, GeneralControl::Evaluate, GeneralControl::MemoryStore})
            QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        EXPECT_EQ(dialog.button(GeneralControl::Slot1)->text(), "7");
    });
    window.action(MenuCommand::GeneralCalculator)->trigger();
    EXPECT_EQ(closedScreens, 1);
    EXPECT_TRUE(first.isNull());  // destroyed on close

    whileOpen<GeneralDialog>([](GeneralDialog& dialog) {
        EXPECT_EQ(dialog.button(GeneralControl::Slot1)->text(), "");
        EXPECT_EQ(dialog.display()->toPlainText(), "");
        // An empty memory shows the new screen has fresh logic, not the first screen's.
        EXPECT_EQ(dialog.logic().memory().count(), 0);
    });
    window.action(MenuCommand::GeneralCalculator)->trigger();
    EXPECT_EQ(closedScreens, 2);
}

// Run in the application's own loop: a loop told to quit by the application stays quit
// until QCoreApplication::exec() starts again, and would end every later test's screen.
TEST_F(CMainFrameTest, ExitLeavesTheEventLoopAtOnce) {
    // Exit is triggered from inside exec(), so the test sees the loop quit as it would for a user.
    QTimer::singleShot(0, [this] { window.action(MenuCommand::Exit)->trigger(); });
    QTimer hang;  // a hang fails instead of blocking
    hang.setSingleShot(true);
    // If Exit never quits, the loop ends with code 1 after five seconds and the expectation below
    // fails instead of hanging.
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(CMainFrameTest, ToolbarEditsTheFocusedField) {
    auto* field = new QLineEdit("12345", &window);
    field->show();
    window.activateWindow();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Selecting "123" and cutting leaves "45". The cursor at 2 is then the end, so pasting gives
    // "45123".
    field->setSelection(0, 3);
    window.action(MenuCommand::Copy)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123");
    window.action(MenuCommand::Cut)->trigger();
    EXPECT_EQ(field->text(), "45");
    field->setCursorPosition(2);
    window.action(MenuCommand::Paste)->trigger();
    EXPECT_EQ(field->text(), "45123");
}

}  // namespace
}  // namespace numiko
