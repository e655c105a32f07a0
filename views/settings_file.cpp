/*
 * Defines a line-based text format for QSettings and registers it once. SettingsFile wraps one
 * QSettings store: it records whether a change is waiting to be written and reports a failed write
 * once. SettingsFiles pairs the preferences and data files behind a single shared report, so the
 * user is told of a failure at most once for both. removeSettingsFiles deletes files along with
 * their lock files.
 */
#include "views/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "shell/shell_texts.h"
#include "text/utf8_text.h"
#include "views/qt_text.h"

namespace numiko {

// ====== The format ======

namespace {

// A file starts with this header followed by the version number in digits, as in "numiko-settings
// 1".
constexpr std::string_view kHeader = "numiko-settings ";
constexpr int kFormatVersion = 1;
constexpr std::string_view kEnd = "end";

// Keys can hold neither "=" nor a line break, so the first "=" on a line always ends its key.
bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '.' || c == '-';
}

bool isKey(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, isKeyCharacter);
}

// The version a header line names; none when the line is no header.
std::optional<int> headerVersion(std::string_view line) {
    if (!line.starts_with(kHeader)) return std::nullopt;
    line.remove_prefix(kHeader.size());
    // Allowing at most six digits keeps stoi within int range; a header with no digits after the
    // space, or with any other character, is no header.
    if (line.empty() || line.size() > 6 ||
        !std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(line));
}

}  // namespace

bool readSettingsText(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Every line ends in "\n", the last one too: a file cut short lacks its "end".
    if (!text.ends_with('\n') || !isValidUtf8(text)) return false;
    // Once the final break is removed, the last line is the one with no break after it, and it
    // must be "end".
    text.remove_suffix(1);
    // A header alone is refused: at least the "end" line must follow it.
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak == std::string_view::npos ||
        headerVersion(text.substr(0, firstBreak)) != kFormatVersion)
        return false;
    text.remove_prefix(firstBreak + 1);
    QSettings::SettingsMap read;
    // For example, "numiko-settings 1\na=b\nend\n" reads the header, stores a as b, and then
    // reaches "end" with no break after it, and succeeds.
    while (true) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            if (line != kEnd) return false;
            // The caller's map is replaced only on full success, so a refused file leaves it as it
            // was.
            map = std::move(read);
            return true;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !isKey(line.substr(0, equals))) return false;
        const std::optional<std::string> value = unescapeLine(line.substr(equals + 1));
        const QString key = qtText(line.substr(0, equals));
        // A key that appears twice makes the whole file refused.
        if (!value || read.contains(key)) return false;
        read.insert(key, qtText(*value));
        text.remove_prefix(end + 1);
    }
}

bool writeSettingsText(QIODevice& device, const QSettings::SettingsMap& map) {
    std::string text = std::string(kHeader) + std::to_string(kFormatVersion) + "\n";
    // SettingsMap is a QMap, so the entries are written in key order.
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const std::string key = utf8Text(entry.key());
        // A bad key fails the whole write before any byte reaches the device, because the text is
        // written in one call at the end.
        if (!isKey(key)) return false;
        text += key + "=" + escapeLine(utf8Text(entry.value().toString())) + "\n";
    }
    text += std::string(kEnd) + "\n";
    // The write counts as done only when every byte went out.
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

// ====== One file ======

namespace {

QSettings::Format settingsFormat() {
    // The function-local static registers the format on the first call only; every later call gets
    // the same format id.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readSettingsText, writeSettingsText);
    return format;
}

}  // namespace

SettingsFile::SettingsFile(const QString& path, Report report)
    : path_(path),
      report_(std::move(report)),
      settings_(std::make_unique<QSettings>(path, settingsFormat())) {
    // The file was read as it opened: an error leaves the store empty, never half read.
    startedEmpty_ = settings_->status() != QSettings::NoError;
}

std::optional<std::string> SettingsFile::read(std::string_view key) const {
    const QVariant value = settings_->value(qtText(key));
    // An invalid QVariant means the key is absent, which is kept apart from a key stored with an
    // empty value.
    if (!value.isValid()) return std::nullopt;
    return utf8Text(value.toString());
}

void SettingsFile::write(std::string_view key, std::string_view value) {
    settings_->setValue(qtText(key), qtText(value));
    // dirty_ makes flush sync only when something has changed.
    dirty_ = true;
}

void SettingsFile::remove(std::string_view key) {
    settings_->remove(qtText(key));
    dirty_ = true;
}

void SettingsFile::flush() {
    if (!dirty_) return;
    settings_->sync();
    // QSettings keeps the first error it met, a damaged file read at the start, say, so
    // whether this write went through is asked of the file itself. What could not be
    // written stays in memory and is tried again at the next write.
    if (settings_->isWritable()) {
        dirty_ = false;
        return;
    }
    // Each file reports at most once; SettingsFiles' shared wrapper narrows this to once across
    // both files.
    if (reported_ || !report_) return;
    reported_ = true;
    report_(std::string(shell_texts::kSettingsNotWritten) + "\n" + utf8Text(path_));
}

// ====== Both files ======

namespace {

QString standardFile(QStandardPaths::StandardLocation location, const char* name) {
    return QDir(QStandardPaths::writableLocation(location)).filePath(QString::fromLatin1(name));
}

}  // namespace

QString SettingsFiles::preferencesPath() {
    return standardFile(QStandardPaths::AppConfigLocation, "settings.conf");
}

QString SettingsFiles::dataPath() {
    return standardFile(QStandardPaths::AppDataLocation, "data.conf");
}

SettingsFiles::SettingsFiles(SettingsFile::Report report)
    : SettingsFiles(preferencesPath(), dataPath(), std::move(report)) {}

SettingsFiles::SettingsFiles(const QString& preferencesPath, const QString& dataPath,
                             SettingsFile::Report report)
    : once_([report = std::move(report),
             told = std::make_shared<bool>(false)](const std::string& message) {
          if (*told || !report) return;
          *told = true;
          report(message);
      }),
      preferences_(preferencesPath, once_),
      data_(dataPath, once_) {}

void SettingsFiles::flush() {
    preferences_.flush();
    data_.flush();
}

QStringList removeSettingsFiles(const QStringList& paths) {
    QStringList kept;
    for (const QString& path : paths) {
        // The lock file is removed without checking the result; a file that does not exist counts
        // as removed, and only a file that remains after removal is returned.
        QFile::remove(path + QStringLiteral(".lock"));
        if (QFileInfo::exists(path) && !QFile::remove(path)) kept << path;
    }
    return kept;
}

}  // namespace numiko
