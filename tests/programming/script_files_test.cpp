// Script files on disk: what loads as a program, and what a save may and may not replace.
#include "programming/script_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace numiko {
namespace {

namespace fs = std::filesystem;
using Status = ScriptSave::Status;

class ScriptFiles : public testing::Test {
  protected:
    ScriptFiles() { fs::create_directories(dir); }
    ~ScriptFiles() override {
        // A folder left read-only by a case must open again for its removal.
        ::chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    }

    fs::path write(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), mode);
        return path;
    }
    static std::string read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static mode_t modeOf(const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
    // Nothing of a save is left beside the file.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }

    fs::path dir = fs::path(testing::TempDir()) /
                   (std::string("numiko_script_files_") +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
};

/* ====== Load ====== */

TEST_F(ScriptFiles, LoadTakesTextAndRefusesWhatIsNone) {
    struct Case {
        const char* name;
        std::string bytes;
        ScriptLoad::Status status;
        std::string text;
        ScriptEncoding encoding = ScriptEncoding::Utf8;
    };
    for (const Case& c : {
             Case{"utf8", "a\n\xea\xb0\x80", ScriptLoad::Status::Loaded, "a\r\n\xea\xb0\x80\r\n"},
             Case{"cp949", "puts(\"\xb0\xa1\");", ScriptLoad::Status::Loaded,
                  "puts(\"\xea\xb0\x80\");\r\n", ScriptEncoding::Cp949},
             Case{"empty", "", ScriptLoad::Status::Loaded, ""},
             Case{"nul", std::string("main()\0{}", 9), ScriptLoad::Status::HasNul, ""},
             Case{"neither", "x\xff\xfe\x80", ScriptLoad::Status::NotText, ""},
             Case{"cut cp949", "\xb0\xa1\xb0", ScriptLoad::Status::NotText, ""},
         }) {
        const ScriptLoad load = loadScript(write("in.cm", c.bytes));
        EXPECT_EQ(load.status, c.status) << c.name;
        EXPECT_EQ(load.text, c.text) << c.name;
        EXPECT_EQ(load.encoding, c.encoding) << c.name;
    }
    EXPECT_EQ(loadScript(dir / "absent").error, ENOENT);
    EXPECT_EQ(loadScript(dir).error, EISDIR);
    EXPECT_EQ(loadScript(dir).status, ScriptLoad::Status::CannotOpen);
}

/* ====== Save ====== */

// Each situation: the file (or none) and its folder's mode before the save, then what the
// save reports and what the file holds after it. The rules hold for the superuser too: a
// file or folder is read-only by its mode.
TEST_F(ScriptFiles, SaveSituations) {
    struct Case {
        const char* name;
        std::optional<std::string> old;  // no file before the save
        mode_t fileMode = 0644;
        mode_t folderMode = 0755;
        std::string text = "new\r\n";
        ScriptEncoding encoding = ScriptEncoding::Utf8;
        Status status = Status::Saved;
        int error = 0;
        std::string after = "new\r\n";
        bool becameUtf8 = false;
    };
    const std::string emoji = "puts(\"\xf0\x9f\x98\x80\");\r\n";
    for (const Case& c : {
             Case{.name = "new file", .old = std::nullopt},
             Case{.name = "replaced, mode kept", .old = "old", .fileMode = 0640},
             Case{.name = "replaced, group write kept", .old = "old", .fileMode = 0664},
             Case{.name = "read-only file",
             .old = "old",
             .fileMode = 0444,
             .status = Status::ReadOnly,
             .error = EACCES,
             .after = "old"},
             Case{.name = "read-only file, read-only folder",
             .old = "old",
             .fileMode = 0400,
             .folderMode = 0555,
             .status = Status::ReadOnly,
             .error = EACCES,
             .after = "old"},
             Case{.name = "read-only folder, longer",
             .old = "old",
             .folderMode = 0555,
             .text = std::string(300, 'n'),
             .after = std::string(300, 'n')},
             Case{.name = "read-only folder, shorter",
             .old = std::string(300, 'o'),
             .fileMode = 0600,
             .folderMode = 0555},
             Case{.name = "read-only folder, no file",
             .old = std::nullopt,
             .folderMode = 0555,
             .status = Status::CannotOpen,
             .error = EACCES,
             .after = ""},
             Case{.name = "cp949 kept",
             .old = "old",
             .text = "puts(\"\xea\xb0\x80\");\r\n",
             .encoding = ScriptEncoding::Cp949,
             .after = "puts(\"\xb0\xa1\");\r\n"},
             Case{.name = "cp949 cannot hold it",
             .old = "old",
             .text = emoji,
             .encoding = ScriptEncoding::Cp949,
             .after = emoji,
             .becameUtf8 = true},
         }) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path path = dir / "prog.cm";
        if (c.old) write("prog.cm", *c.old, c.fileMode);
        ::chmod(dir.c_str(), c.folderMode);
        const ScriptSave save = saveScript(path, c.text, c.encoding);
        ::chmod(dir.c_str(), 0755);
        EXPECT_EQ(save.status, c.status) << c.name;
        EXPECT_EQ(save.error, c.error) << c.name;
        EXPECT_EQ(save.becameUtf8, c.becameUtf8) << c.name;
        EXPECT_EQ(read(path), c.after) << c.name;
        if (c.old) EXPECT_EQ(modeOf(path), c.fileMode) << c.name;
        EXPECT_EQ(filesInFolder(), c.old || c.status == Status::Saved ? 1u : 0u) << c.name;
    }
}

TEST_F(ScriptFiles, SaveRefusesWhatIsNoFileName) {
    EXPECT_EQ(saveScript("", "x", ScriptEncoding::Utf8).status, Status::CannotOpen);
    const ScriptSave folder = saveScript(dir, "x", ScriptEncoding::Utf8);
    EXPECT_EQ(folder.status, Status::CannotOpen);
    EXPECT_EQ(folder.error, EISDIR);
    EXPECT_EQ(saveScript(dir / "no folder" / "x.cm", "x", ScriptEncoding::Utf8).error, ENOENT);
}

// A link is followed: the file it names gets the program and the link stays a link.
TEST_F(ScriptFiles, SaveThroughALinkKeepsTheLink) {
    const fs::path target = write("target.cm", "old");
    fs::create_symlink(target, dir / "link.cm");
    EXPECT_EQ(saveScript(dir / "link.cm", "new", ScriptEncoding::Utf8).status, Status::Saved);
    EXPECT_TRUE(fs::is_symlink(dir / "link.cm"));
    EXPECT_EQ(read(target), "new");

    fs::create_symlink(dir / "nothing.cm", dir / "dangling.cm");
    EXPECT_EQ(saveScript(dir / "dangling.cm", "new", ScriptEncoding::Utf8).status, Status::Saved);
    EXPECT_EQ(read(dir / "dangling.cm"), "new");
}

// A full disk, made by a file-size limit in a child process (which ignores SIGXFSZ so that
// the write fails with EFBIG instead of ending the process): the save fails, says why, and
// the old file keeps every byte, whether the save goes through a new file or in place.
TEST_F(ScriptFiles, FullDiskKeepsTheOldFile) {
    struct Case {
        const char* name;
        mode_t folderMode;
    };
    for (const Case& c : {Case{"writable folder", 0755}, Case{"read-only folder", 0555}}) {
        const std::string old(200, 'o');
        const fs::path path = write("full.cm", old);
        ::chmod(dir.c_str(), c.folderMode);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const ScriptSave save =
                saveScript(path, std::string(100000, 'n'), ScriptEncoding::Utf8);
            ::_exit(save.status == Status::CannotWrite && save.error == EFBIG ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::chmod(dir.c_str(), 0755);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        EXPECT_EQ(read(path), old) << c.name;
        EXPECT_EQ(filesInFolder(), 1u) << c.name;
    }
}

}  // namespace
}  // namespace numiko
