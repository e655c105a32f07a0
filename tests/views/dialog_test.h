// What the window tests share: a window shown and active, and an action run on the next
// modal window that opens (a message box, a child window, a screen), from inside its own
// event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace numiko::test {

// Shows the window and waits until it is the active one, as a user finds it.
inline void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

// Runs `act` on the next modal window once it is up and active; call it before whatever
// opens that window. The window is closed afterwards if `act` left it open, so a test never
// hangs on it. `opened` tells whether a window came at all.
inline void onNextModal(std::function<void(QWidget& window)> act, bool* opened = nullptr) {
    if (opened != nullptr) *opened = false;
    QWidget* before = QApplication::activeModalWidget();
    QTimer::singleShot(0, [before, act = std::move(act), opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before) return;
        if (opened != nullptr) *opened = true;
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
        act(*modal);
        if (modal->isVisible()) modal->close();
    });
}

// The text of the next message box; the box is closed with Enter, as a user closes it.
inline void readNextBox(QStringList& texts) {
    onNextModal([&texts](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr) << window.metaObject()->className();
        texts << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// After `ms`, closes every message box still open and counts it in `stray`: a test that
// expects one box at most finds a box stacked on another here, instead of hanging on it.
inline void closeStrayBoxesLater(int& stray, int ms = 300) {
    QTimer::singleShot(ms, [&stray] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box == nullptr || !box->isVisible()) continue;
            ++stray;
            box->reject();
        }
    });
}

}  // namespace numiko::test
