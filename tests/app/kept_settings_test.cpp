// The program keeps its screens' state in its settings files, on a temporary folder here: a
// screen opened from the menu, changed and closed opens again as it was left, in the same run
// and the next; a file whose values are out of range, cut short or of a newer format opens
// the screen with its defaults and is written whole again when the screen closes; a window
// comes back at the size it was left at.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_frame.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
#include "tests/app/open_screen.h"
#include "views/settings_file.h"

namespace numiko {
namespace {

using test::inScreen;

class KeptSettingsTest : public testing::Test {
  protected:
    // One run of the program on the folder's files: the main window over its screens.
    struct Run {
        explicit Run(KeptSettingsTest& test)
            : files(test.preferences(), test.data(),
                    [&test](const std::string& message) { test.messages.push_back(message); }),
              window(builtScreens(files.settings())) {
            window.show();
        }
        SettingsFiles files;
        CMainFrame window;
    };

    QString preferences() const { return folder.filePath(QStringLiteral("config/settings.conf")); }
    QString data() const { return folder.filePath(QStringLiteral("data/data.conf")); }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the scientific calculator shows of its modes when it opens in a run.
    static QString scientificModes(Run& run) {
        QString shown;
        EXPECT_TRUE(inScreen(run.window, MenuCommand::ScientificCalculator, [&shown](QWidget& w) {
            auto& screen = dynamic_cast<ScientificDialog&>(w);
            shown = screen.radixList()->currentText() + " " +
                    QString::number(screen.digits()->value()) +
                    (screen.radianBox()->isChecked() ? " R" : "") +
                    (screen.correctionBox()->isChecked() ? " A" : "") + " memory " +
                    QString::number(screen.memoryList()->count());
        }));
        return shown;
    }

    QTemporaryDir folder;
    std::vector<std::string> messages;
};

// The radix chosen in the list is the radix the screen opens with, in this run and the next.
TEST_F(KeptSettingsTest, TheScientificRadixComesBack) {
    {
        Run run(*this);
        EXPECT_EQ(scientificModes(run), "10진수 15 memory 0");
        EXPECT_TRUE(inScreen(run.window, MenuCommand::ScientificCalculator, [](QWidget& w) {
            auto& screen = dynamic_cast<ScientificDialog&>(w);
            screen.radixList()->setFocus();
            for (int i = 0; i < 3; ++i)  // 10, 2, 8, 16
                QTest::keyClick(screen.radixList(), Qt::Key_Down);
            EXPECT_EQ(screen.logic().radix(), 16);
            QTest::keyClick(&screen, Qt::Key_W, Qt::ControlModifier);
        }));
        EXPECT_EQ(scientificModes(run), "16진수 15 memory 0");
        // Closing the screen wrote the file.
        EXPECT_TRUE(bytesOf(preferences()).contains("\nscientific/radix=16\n"));
    }
    Run next(*this);
    EXPECT_EQ(scientificModes(next), "16진수 15 memory 0");
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeptSettingsTest, TheGeneralCalculatorsSlotsComeBack) {
    {
        Run run(*this);
        EXPECT_TRUE(inScreen(run.window, MenuCommand::GeneralCalculator, [](QWidget& w) {
            auto& screen = dynamic_cast<GeneralDialog&>(w);
            for (GeneralControl key :
                 {GeneralControl::Key7, GeneralControl::Multiply, GeneralControl::Key6,
                  GeneralControl::Evaluate, GeneralControl::MemoryStore})
                QTest::mouseClick(screen.button(key), Qt::LeftButton);
        }));
    }
    Run next(*this);
    QString slot;
    EXPECT_TRUE(inScreen(next.window, MenuCommand::GeneralCalculator, [&slot](QWidget& w) {
        slot = dynamic_cast<GeneralDialog&>(w).button(GeneralControl::Slot1)->text();
    }));
    EXPECT_EQ(slot, "42");
}

// What the screen opens with from a file written outside the program, and that closing the
// screen leaves a file that reads whole.
TEST_F(KeptSettingsTest, AFileThatDoesNotServeOpensTheDefaults) {
    const struct {
        const char* name;
        QByteArray settings;
        QByteArray data;
        const char* shown;
    } cases[] = {
        {"whole", "numiko-settings 1\nscientific/digits=40\nscientific/radix=16\nend\n",
         "numiko-settings 1\nscientific/memory=12\\nFF\nend\n", "16진수 40 memory 2"},
        {"out of range",
         "numiko-settings 1\nscientific/correction=2\nscientific/digits=9999\n"
         "scientific/radian=yes\nscientific/radix=7\nend\n",
         "numiko-settings 1\nscientific/memory=12\\nabc\nend\n", "10진수 15 memory 0"},
        {"cut short", "numiko-settings 1\nscientific/digits=40\nscientific/radix=16\n",
         "numiko-settings 1\nscientific/memory=12\n", "10진수 15 memory 0"},
        {"newer", "numiko-settings 2\nscientific/radix=16\nend\n",
         "numiko-settings 2\nscientific/memory=12\nend\n", "10진수 15 memory 0"},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "}{", "10진수 15 memory 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(preferences()).path()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(data()).path()));
        for (const auto& [path, bytes] : {std::pair{preferences(), c.settings}, {data(), c.data}}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        {
            Run run(*this);
            EXPECT_EQ(scientificModes(run), QString::fromUtf8(c.shown));
        }
        for (const QString& path : {preferences(), data()}) {
            QByteArray bytes = bytesOf(path);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QSettings::SettingsMap map;
            EXPECT_TRUE(readSettingsText(buffer, map)) << path.toStdString();
        }
        // The next case is another program's first run on its own files.
        removeSettingsFiles({preferences(), data()});
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeptSettingsTest, AScreenOpensAtTheSizeItWasLeftAt) {
    const QSize left(400, 480);
    {
        Run run(*this);
        EXPECT_TRUE(inScreen(run.window, MenuCommand::GeneralCalculator, [left](QWidget& screen) {
            EXPECT_NE(screen.size(), left);
            screen.resize(left);
        }));
    }
    Run next(*this);
    QSize size;
    EXPECT_TRUE(inScreen(next.window, MenuCommand::GeneralCalculator,
                         [&size](QWidget& screen) { size = screen.size(); }));
    EXPECT_EQ(size, left);
}

}  // namespace
}  // namespace numiko
