// The settings files on a temporary folder: what is written reads back, in this run and from
// the file; a damaged, cut or newer file reads as empty and is replaced by the next write;
// a folder that cannot be written keeps the values in memory with one message; two programs
// writing at once both keep what they wrote; starting clean removes the files.
#include "views/settings_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace numiko {
namespace {

class SettingsFileTest : public testing::Test {
  protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the file holds as the format reads it; none when it does not read.
    static std::optional<QSettings::SettingsMap> contentsOf(const QString& path) {
        QByteArray bytes = bytesOf(path);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        if (!readSettingsText(buffer, map)) return std::nullopt;
        return map;
    }

    QTemporaryDir folder;
    std::vector<std::string> messages;
    SettingsFile::Report report = [this](const std::string& message) {
        messages.push_back(message);
    };
};

TEST_F(SettingsFileTest, WhatIsWrittenReadsBackFromTheFile) {
    const QString path = pathOf(QStringLiteral("nested/settings.conf"));
    {
        SettingsFile file(path, report);
        EXPECT_FALSE(file.startedEmpty());
        file.write("scientific/radix", "16");
        file.write("currency/prices", "미국USD\t1300\t2025-03-04\n일본JPY\t9.5\t2025-03-05");
        file.write("odd", "back\\slash\r\nline");
        file.write("gone", "x");
        file.remove("gone");
        EXPECT_EQ(file.read("scientific/radix"), "16");
        file.flush();
    }
    EXPECT_EQ(bytesOf(path),
              "numiko-settings 1\n"
              "currency/prices=미국USD\t1300\t2025-03-04\\n일본JPY\t9.5\t2025-03-05\n"
              "odd=back\\\\slash\\r\\nline\n"
              "scientific/radix=16\n"
              "end\n");
    const SettingsFile again(path, report);
    EXPECT_EQ(again.read("odd"), "back\\slash\r\nline");
    EXPECT_EQ(again.read("currency/prices"), "미국USD\t1300\t2025-03-04\n일본JPY\t9.5\t2025-03-05");
    EXPECT_EQ(again.read("gone"), std::nullopt);
    EXPECT_TRUE(messages.empty());
}

// No value of a file that does not read whole is used, and the next write replaces it.
TEST_F(SettingsFileTest, ADamagedFileReadsAsEmptyAndIsReplaced) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut", "numiko-settings 1\na=1\nb=2\n"},
        {"cut_in_a_line", "numiko-settings 1\na=1\nb="},
        {"newer", "numiko-settings 2\na=1\nend\n"},
        {"no_header", "a=1\nend\n"},
        {"other_program", "[General]\na=1\n"},
        {"bad_escape", "numiko-settings 1\na=1\\t\nend\n"},
        {"twice", "numiko-settings 1\na=1\na=2\nend\n"},
        {"key_with_space", "numiko-settings 1\na b=1\nend\n"},
        {"no_equals", "numiko-settings 1\na=1\njunk\nend\n"},
        {"not_utf8", "numiko-settings 1\na=\xff\xfe\nend\n"},
        {"binary", QByteArray("\x00\x01\x02numiko-settings 1\nend\n", 25)},
        {"after_end", "numiko-settings 1\na=1\nend\nb=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QString::fromLatin1(c.name) + ".conf");
        writeBytes(path, c.bytes);
        SettingsFile file(path, report);
        EXPECT_TRUE(file.startedEmpty());
        EXPECT_EQ(file.read("a"), std::nullopt);
        EXPECT_EQ(file.read("b"), std::nullopt);

        file.write("c", "3");
        file.flush();
        const auto written = contentsOf(path);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->keys(), QStringList{QStringLiteral("c")});
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsFileTest, AMissingOrEmptyFileReadsAsEmpty) {
    writeBytes(pathOf(QStringLiteral("empty.conf")), "");
    for (const char* name : {"missing.conf", "empty.conf"}) {
        const SettingsFile file(pathOf(QString::fromLatin1(name)), report);
        EXPECT_FALSE(file.startedEmpty()) << name;
        EXPECT_EQ(file.read("a"), std::nullopt) << name;
    }
}

// A folder that cannot be made (a file stands where it should be) is a read-only location:
// the values live on in memory, and the user hears of it once for both files.
TEST_F(SettingsFileTest, AReadOnlyLocationKeepsValuesInMemoryWithOneMessage) {
    writeBytes(pathOf(QStringLiteral("blocker")), "not a folder");
    const QString preferences = pathOf(QStringLiteral("blocker/settings.conf"));
    const QString data = pathOf(QStringLiteral("blocker/data.conf"));
    SettingsFiles files(preferences, data, report);
    Settings& kept = files.settings();
    kept.preferences().write("scientific/radix", "16");
    kept.data().write("general/memory", "7");
    files.flush();
    kept.data().write("general/memory", "8");
    kept.data().flush();
    files.flush();

    EXPECT_EQ(kept.preferences().read("scientific/radix"), "16");
    EXPECT_EQ(kept.data().read("general/memory"), "8");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("blocker/settings.conf"), std::string::npos) << messages[0];
    EXPECT_FALSE(QFileInfo::exists(preferences));
}

// Nothing to write, nothing to report.
TEST_F(SettingsFileTest, AReadOnlyLocationSaysNothingUntilAWrite) {
    writeBytes(pathOf(QStringLiteral("blocker")), "not a folder");
    SettingsFile file(pathOf(QStringLiteral("blocker/settings.conf")), report);
    file.flush();
    EXPECT_TRUE(messages.empty());
}

// Two programs writing the same file at once, each writing after every value: the file reads
// whole afterwards and holds every value of both.
TEST_F(SettingsFileTest, TwoProgramsAtOnceKeepWhatEachWrote) {
    const QString path = pathOf(QStringLiteral("shared.conf"));
    constexpr int kCount = 150;
    QProcess first;
    QProcess second;
    for (auto [process, prefix] : {std::pair{&first, "first"}, {&second, "second"}})
        process->start(QStringLiteral(NUMIKO_SETTINGS_WRITER),
                       {path, QString::fromLatin1(prefix), QString::number(kCount)});
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const auto written = contentsOf(path);
    ASSERT_TRUE(written.has_value()) << bytesOf(path).left(200).toStdString();
    EXPECT_EQ(written->size(), 2 * kCount);
    for (const char* prefix : {"first", "second"})
        for (int i = 0; i < kCount; ++i) {
            const QString key = QStringLiteral("%1/%2").arg(QLatin1String(prefix)).arg(i);
            EXPECT_EQ(written->value(key).toString(), QStringLiteral("value %1\n끝").arg(i))
                << key.toStdString();
        }
}

TEST_F(SettingsFileTest, StartingCleanRemovesBothFilesAndTheirLocks) {
    const QString preferences = pathOf(QStringLiteral("settings.conf"));
    const QString data = pathOf(QStringLiteral("data.conf"));
    for (const QString& path : {preferences, data, preferences + ".lock"})
        writeBytes(path, "x");
    EXPECT_TRUE(removeSettingsFiles({preferences, data}).isEmpty());
    for (const QString& path : {preferences, data, preferences + ".lock"})
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // Nothing there is nothing left.
    EXPECT_TRUE(removeSettingsFiles({preferences, data}).isEmpty());

    const QString folder = pathOf(QStringLiteral("a_folder"));
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    EXPECT_EQ(removeSettingsFiles({folder}), QStringList{folder});
}

}  // namespace
}  // namespace numiko
