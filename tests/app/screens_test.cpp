// The program's own screen table: what the menu offers and one evaluation end to end.
#include "app/screens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "app/main_frame.h"
#include "calculators/basic/general_dialog.h"

namespace numiko {
namespace {

// Every command of the menu has its screen: none is left greyed out.
TEST(Screens, EveryMenuCommandOpensAScreen) {
    CMainFrame window(builtScreens());
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.separator) continue;
        EXPECT_TRUE(window.action(entry.command)->isEnabled()) << static_cast<int>(entry.command);
    }
}

TEST(Screens, GeneralCalculatorEvaluatesFromTheKeyboard) {
    CMainFrame window(builtScreens());
    window.show();
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = dynamic_cast<GeneralDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->display(), "10/3");
        QTest::keyClick(dialog->display(), Qt::Key_Return);
        shown = dialog->display()->toPlainText();
        dialog->close();
    });
    window.action(MenuCommand::GeneralCalculator)->trigger();
    EXPECT_EQ(shown, "10 / 3 = 3.3333");
}

// Every screen opens from the menu and closes again from the keyboard alone.
TEST(Screens, EveryScreenClosesWithCtrlW) {
    CMainFrame window(builtScreens());
    window.show();
    for (const MenuEntry& entry : kMainMenu) {
        if (entry.separator || entry.command == MenuCommand::Exit) continue;
        bool closed = false;
        QTimer::singleShot(0, [&closed] {
            QWidget* screen = QApplication::activeModalWidget();
            ASSERT_NE(screen, nullptr);
            screen->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            QTest::keyClick(screen, Qt::Key_W, Qt::ControlModifier);
            closed = !screen->isVisible();
            if (!closed) screen->close();
        });
        window.action(entry.command)->trigger();
        EXPECT_TRUE(closed) << static_cast<int>(entry.command);
    }
}

}  // namespace
}  // namespace numiko
