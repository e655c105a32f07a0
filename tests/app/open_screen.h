// Opens a screen from the main window's menu, as a user does, for the program's tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_frame.h"

namespace numiko::test {

// Opens the screen of the command from the menu, runs act on it once it is the active
// window, then closes it if act left it open. False when no screen opened.
inline bool inScreen(CMainFrame& window, MenuCommand command, std::function<void(QWidget&)> act) {
    bool opened = false;
    QTimer::singleShot(0, [&opened, act] {
        QWidget* screen = QApplication::activeModalWidget();
        if (screen == nullptr) return;
        opened = true;
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([screen] { return QApplication::activeWindow() == screen; }));
        act(*screen);
        if (screen->isVisible()) screen->close();
    });
    window.action(command)->trigger();
    return opened;
}

}  // namespace numiko::test
