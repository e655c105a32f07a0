// The settings' files: each store of shell/settings.h kept in a file through QSettings, in a
// text format of this program's own that tells a whole file from a damaged one.
//
// QSettings writes a file whole, to a temporary file renamed over the old one, and under a
// lock file; before it writes it reads the file again and lays its own changes over what
// another running copy of the program wrote meanwhile, so two programs at once never corrupt
// each other's settings. A file that is missing, unreadable, damaged or of a newer format
// reads as empty, so every screen opens with its defaults, and the next write replaces it.
// Where the file cannot be written (a read-only folder), the values still live in memory for
// the rest of the run and the user is told once.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "shell/settings.h"

namespace numiko {

class SettingsFile final : public SettingsStore {
  public:
    // Tells the user something went wrong with the file (once per file at most).
    using Report = std::function<void(const std::string& message)>;

    SettingsFile(const QString& path, Report report);

    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    // Writes the file now; a file that cannot be written is reported once.
    void flush() override;

    const QString& path() const { return path_; }
    // The file was there but could not be used (unreadable, damaged, a newer format): the
    // store started empty.
    bool startedEmpty() const { return startedEmpty_; }

  private:
    QString path_;
    Report report_;
    std::unique_ptr<QSettings> settings_;
    bool startedEmpty_ = false;
    bool dirty_ = false;  // written since the last flush
    bool reported_ = false;
};

// The program's two files in the standard locations: the preferences in the configuration
// folder, the data in the data folder. One message at most for both.
class SettingsFiles {
  public:
    explicit SettingsFiles(SettingsFile::Report report);
    SettingsFiles(const QString& preferencesPath, const QString& dataPath,
                  SettingsFile::Report report);

    Settings& settings() { return settings_; }
    // Writes both files now.
    void flush();

    // Where the files are: QStandardPaths' configuration and data folders of the program.
    static QString preferencesPath();
    static QString dataPath();

  private:
    SettingsFile::Report once_;
    SettingsFile preferences_;
    SettingsFile data_;
    Settings settings_{preferences_, data_};
};

// Starting clean: removes both files and their lock files. Returns the files that were there
// and could not be removed (empty when all went).
QStringList removeSettingsFiles(const QStringList& paths);

// ====== The format ======

// "numiko-settings 1", then one "key=value" line each (a "\" and line breaks in a value
// escaped), then "end". False, with nothing read, for anything else; a newer version's file
// too.
bool readSettingsText(QIODevice& device, QSettings::SettingsMap& map);
bool writeSettingsText(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace numiko
