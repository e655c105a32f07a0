// The program's own screens, as the main window offers them: the menu made from the rows,
// each screen's keyboard (Ctrl+W, F1) and one evaluation end to end.
#include "app/screens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "app/main_frame.h"
#include "calculators/basic/general_dialog.h"
#include "tests/app/open_screen.h"
#include "views/how_to_dialog.h"

namespace numiko {
namespace {

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using test::inScreen;

// The title of the how-to topic open over the window after pressing F1 in it (in the widget
// that has the focus, as a user would); none when F1 opened nothing.
std::optional<QString> howToTopicAfterF1(QWidget& window) {
    std::optional<QString> topic;
    QTimer::singleShot(0, [&window, &topic] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == &window) return;
        auto* howTo = dynamic_cast<HowToDialog*>(modal);
        EXPECT_NE(howTo, nullptr) << modal->metaObject()->className();
        if (howTo != nullptr) topic = howTo->topics()->currentText();
        modal->close();
    });
    QWidget* focused = window.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_F1);
    QApplication::processEvents();  // lets the check run when F1 opened nothing
    return topic;
}

// Every screen sits in its popup under its caption and letter, enabled: none is left greyed
// out, and no two rows share a command.
TEST(Screens, EveryRowIsAnEnabledMenuItem) {
    InMemorySettings kept;
    CMainFrame window(builtScreens(kept.settings));
    EXPECT_EQ(builtScreens(kept.settings).size(), screenRows().size());
    for (const ScreenRow& row : screenRows()) {
        const QString caption = textOf(row.menu.caption);
        SCOPED_TRACE(caption.toStdString());
        QAction* item = window.action(row.menu.command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->text(), caption + "(&" + QLatin1Char(row.menu.mnemonic) + ")");

        const auto popup = std::ranges::find(kMenuPopups, row.menu.popup, &PopupEntry::popup);
        ASSERT_NE(popup, kMenuPopups.end());
        QAction* popupItem = window.menuBar()->actions().value(popup - kMenuPopups.begin());
        ASSERT_NE(popupItem, nullptr);
        EXPECT_TRUE(popupItem->text().startsWith(textOf(popup->caption)));
        EXPECT_TRUE(popupItem->menu()->actions().contains(item));
    }
}

TEST(Screens, GeneralCalculatorEvaluatesFromTheKeyboard) {
    InMemorySettings kept;
    CMainFrame window(builtScreens(kept.settings));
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
    InMemorySettings kept;
    CMainFrame window(builtScreens(kept.settings));
    window.show();
    for (const ScreenRow& row : screenRows()) {
        bool closed = false;
        const bool opened = inScreen(window, row.menu.command, [&closed](QWidget& screen) {
            QTest::keyClick(&screen, Qt::Key_W, Qt::ControlModifier);
            closed = !screen.isVisible();
        });
        EXPECT_TRUE(opened && closed) << textOf(row.menu.caption).toStdString();
    }
}

// F1 in a screen opens the how-to screen at the screen's own topic; the general calculator's
// keys are explained with the scientific one's. The about box and the how-to screen itself
// have no topic. A new screen needs its row here.
TEST(Screens, F1OpensTheHowToAtTheScreensTopic) {
    const std::map<MenuCommand, std::optional<QString>> expected{
        {MenuCommand::GeneralCalculator, "공학용 계산기"},
        {MenuCommand::ScientificCalculator, "공학용 계산기"},
        {MenuCommand::FinancialCalculator, "재무용 계산기"},
        {MenuCommand::UnitConversion, "단위변환 계산기"},
        {MenuCommand::EquationSolver, "방정식 풀기"},
        {MenuCommand::Programming, "프로그래밍"},
        {MenuCommand::About, std::nullopt},
        {MenuCommand::HowTo, std::nullopt},
    };
    InMemorySettings kept;
    CMainFrame window(builtScreens(kept.settings));
    window.show();
    for (const ScreenRow& row : screenRows()) {
        SCOPED_TRACE(textOf(row.menu.caption).toStdString());
        const auto topic = expected.find(row.menu.command);
        ASSERT_NE(topic, expected.end());
        std::optional<QString> shown;
        EXPECT_TRUE(inScreen(window, row.menu.command,
                             [&shown](QWidget& screen) { shown = howToTopicAfterF1(screen); }));
        EXPECT_EQ(shown, topic->second);
    }
}

TEST(Screens, F1InTheMainWindowOpensTheFirstTopic) {
    InMemorySettings kept;
    CMainFrame window(builtScreens(kept.settings));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(howToTopicAfterF1(window), "공학용 계산기");
}

}  // namespace
}  // namespace numiko
