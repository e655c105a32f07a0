/*
 * Tests the help dialog: its topic list opens on the first topic or on the one a subject asks for,
 * and each chosen topic replaces the read-only text and scrolls it back to the top. The settings
 * topic fills in this machine's file paths, and the about dialog shows its title and version line.
 * Expected texts come from the same howToTopics table the dialog reads, so the checks follow the
 * topics wherever their words change.
 */
#include "views/how_to_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "views/about_dialog.h"
#include "views/settings_file.h"

namespace numiko {
namespace {

// The expected text of topic `index`, built from the table's UTF-8 bytes with their explicit
// length so the text need not end in a zero byte.
QString topicText(int index) {
    const std::string_view text = howToTopics()[static_cast<std::size_t>(index)].text;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(HowToDialog, OpensOnTheFirstTopic) {
    HowToDialog dialog;
    EXPECT_EQ(dialog.topics()->currentText(), "공학용 계산기");
    EXPECT_EQ(dialog.topics()->count(), 6);
    EXPECT_EQ(dialog.text()->toPlainText(), topicText(0));
    EXPECT_TRUE(dialog.text()->isReadOnly());
}

// The list and the text agree on the topic a screen asked for, and the list still moves.
TEST(HowToDialog, OpensAtTheTopicOfASubject) {
    HowToDialog dialog(HowToSubject::Equation);
    EXPECT_EQ(dialog.topics()->currentText(), "방정식 풀기");
    EXPECT_EQ(dialog.text()->toPlainText(), topicText(3));

    dialog.topics()->setCurrentIndex(1);
    EXPECT_EQ(dialog.text()->toPlainText(), topicText(1));
}

TEST(HowToDialog, ChoosingATopicReplacesTheTextFromTheTop) {
    HowToDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* scroll = dialog.text()->verticalScrollBar();
    // Scrolling to the bottom first, and asserting that it moved, is what lets the later check of
    // zero show that choosing a topic reset the scroll.
    scroll->setValue(scroll->maximum());
    ASSERT_GT(scroll->value(), 0);

    dialog.topics()->setCurrentIndex(4);
    EXPECT_EQ(dialog.text()->toPlainText(), topicText(4));
    EXPECT_EQ(scroll->value(), 0);
}

// The topic on settings names the files where they are on this machine.
TEST(HowToDialog, TheSettingsTopicNamesThisMachinesFiles) {
    HowToDialog dialog(HowToSubject::Settings);
    const QString text = dialog.text()->toPlainText();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(SettingsFiles::preferencesPath())));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(SettingsFiles::dataPath())));
    // The placeholder must be replaced, not merely joined by the paths.
    EXPECT_FALSE(text.contains("{settings}"));
}

TEST(AboutDialog, ShowsTitleAndVersion) {
    AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Numiko 버전 정보");
    auto* version = dialog.findChild<QLabel*>("versionLine");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Numiko 1.0");
}

}  // namespace
}  // namespace numiko
