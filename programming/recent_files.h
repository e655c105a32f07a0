// The script files last loaded or saved, newest first, and the folder of the last one: what
// the programming screen offers again, in this run and the next.
#pragma once

#include <filesystem>
#include <vector>

#include "shell/settings.h"

namespace numiko {

class RecentFiles {
  public:
    static constexpr std::size_t kCapacity = 6;

    // A file loaded or saved: it goes in front (once), the oldest drops out past kCapacity,
    // and its folder becomes the folder.
    void add(const std::filesystem::path& file);

    const std::vector<std::filesystem::path>& files() const { return files_; }
    // Where a file dialog opens while there is no current file; empty before any.
    const std::filesystem::path& folder() const { return folder_; }

    // Kept among the preferences. A file or folder that is gone since, or is no absolute
    // path, is left out.
    void restore(const SettingsStore& store);
    void keep(SettingsStore& store) const;

  private:
    std::vector<std::filesystem::path> files_;
    std::filesystem::path folder_;
};

}  // namespace numiko
