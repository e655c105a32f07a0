#include "programming/script_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "programming/programming_texts.h"
#include "text/cp949.h"
#include "text/utf8_text.h"

namespace numiko {
namespace fs = std::filesystem;
namespace {

/* ====== Raw file access ====== */

// A file descriptor closed on every path.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // False (errno set) when the system reports that written bytes were not stored.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Writes all the bytes at the offset; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// The whole content of an open file; false with errno set on failure.
bool readAll(int fd, std::string& out) {
    char chunk[65536];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        out.append(chunk, static_cast<std::size_t>(got));
        offset += got;
    }
}

/* ====== Load ====== */

// Every line followed by CR LF, carriage returns inside a line dropped.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        for (char c : text.substr(start, end - start))
            if (c != '\r') out.push_back(c);
        out += "\r\n";
        start = end + 1;
    }
    return out;
}

/* ====== Save ====== */

// Read-only is what the mode says: the superuser's writes pass any permission check, and a
// file or folder its owner made read-only must stay so for every user of this program.
// Returns 0 when the file or folder may be written, else the error to report.
int writeRefusal(const fs::path& path, const struct stat& status) {
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

ScriptSave failed(ScriptSave::Status status, int error) {
    ScriptSave result;
    result.status = status;
    result.error = error;
    return result;
}

// The usual way: the new content goes to a new file beside the old one, which replaces it
// only once everything is written and on disk, so a failure leaves the old file untouched.
ScriptSave replaceThroughNewFile(const fs::path& path, std::string_view bytes,
                                 const struct stat* old) {
    fs::path temporary = path;
    temporary.replace_filename("." + path.filename().string() + ".saving");
    const mode_t mode = old != nullptr ? (old->st_mode & 07777) : 0666;
    FileHandle file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) return failed(ScriptSave::Status::CannotOpen, errno);
    bool stored = writeAll(file.fd(), bytes, 0) && ::fsync(file.fd()) == 0;
    if (stored && old != nullptr) {
        // The replaced file's owner and mode go to the new one (the owner only where the
        // system lets us: the superuser, or a group we are in).
        if (::fchown(file.fd(), old->st_uid, old->st_gid) != 0 &&
            ::fchown(file.fd(), -1, old->st_gid) != 0) {
            // Neither: the new file keeps our own owner and group.
        }
        stored = ::fchmod(file.fd(), mode) == 0;
    }
    stored = file.close() && stored;
    if (stored && ::rename(temporary.c_str(), path.c_str()) == 0) return {};
    const int error = errno;
    ::unlink(temporary.c_str());
    return failed(ScriptSave::Status::CannotWrite, error);
}

// A writable file in a folder where no new file may be made: the file itself is rewritten.
// The old content is kept in memory and the room for the new content is reserved before the
// first old byte is overwritten, so a full disk or a size limit stops the save while the old
// content is still whole; should a write fail after that, the old bytes are written back.
// A copy kept in some other folder would outlive a crash too, but it may sit on another disk
// the user never looks at and is left behind whenever we are stopped; with the room reserved,
// the failures a save really meets (full disk, quota, size limit) come before any overwrite.
// Best effort on a path that has failed already: a second failure changes nothing we could do.
void restoreSize(int fd, off_t size) {
    if (::ftruncate(fd, size) != 0) {
        // The file keeps whatever size it has.
    }
}

ScriptSave writeInPlace(const fs::path& path, std::string_view bytes) {
    FileHandle file(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    std::string old;
    if (!file.valid() || !readAll(file.fd(), old))
        return failed(ScriptSave::Status::CannotOpen, errno);
    const auto oldSize = static_cast<off_t>(old.size());
    if (bytes.size() > old.size()) {
        const int error = ::posix_fallocate(file.fd(), 0, static_cast<off_t>(bytes.size()));
        if (error != 0) {
            restoreSize(file.fd(), oldSize);  // drops any room added
            return failed(ScriptSave::Status::CannotWrite, error);
        }
    }
    if (writeAll(file.fd(), bytes, 0) &&
        ::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(file.fd()) == 0 &&
        file.close())
        return {};
    const int error = errno;
    if (file.valid()) {
        (void)writeAll(file.fd(), old, 0);
        restoreSize(file.fd(), oldSize);
        if (::fsync(file.fd()) != 0) {
            // The old bytes are written back as far as the system lets us; nothing more to try.
        }
    }
    return failed(ScriptSave::Status::CannotWrite, error);
}

}  // namespace

ScriptLoad loadScript(const fs::path& path, std::size_t maxBytes) {
    ScriptLoad result;
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.fd(), &status) != 0) {
        result.error = errno;
        return result;
    }
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.status = ScriptLoad::Status::TooLarge;
        return result;
    }
    std::string bytes;
    if (S_ISDIR(status.st_mode) || !readAll(file.fd(), bytes)) {
        result.error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        return result;
    }
    // The encoding is the whole file's: one sequence that is no UTF-8 makes it a CP949 file.
    if (bytes.find('\0') != std::string::npos) {
        result.status = ScriptLoad::Status::HasNul;
    } else if (isValidUtf8(bytes)) {
        result.status = ScriptLoad::Status::Loaded;
        result.text = withCrLf(bytes);
    } else if (isCp949(bytes)) {
        result.status = ScriptLoad::Status::Loaded;
        result.encoding = ScriptEncoding::Cp949;
        result.text = withCrLf(utf8FromCp949(bytes));
    } else {
        result.status = ScriptLoad::Status::NotText;
    }
    return result;
}

ScriptSave saveScript(const fs::path& name, std::string_view text, ScriptEncoding encoding) {
    if (name.empty()) return failed(ScriptSave::Status::CannotOpen, ENOENT);
    std::string bytes(text);
    bool becameUtf8 = false;
    if (encoding == ScriptEncoding::Cp949) {
        std::optional<std::string> cp949 = cp949FromUtf8(text);
        becameUtf8 = !cp949;
        if (cp949) bytes = std::move(*cp949);
    }
    // A link is followed: the file it names is saved, and the link stays (a link to nothing
    // is replaced by the file, as a save under a free name would make it).
    std::error_code error;
    fs::path path = name;
    if (fs::is_symlink(name, error)) {
        fs::path target = fs::canonical(name, error);
        if (!error) path = std::move(target);
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return failed(ScriptSave::Status::CannotOpen, errno);
    if (exists && S_ISDIR(old.st_mode)) return failed(ScriptSave::Status::CannotOpen, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return failed(ScriptSave::Status::CannotOpen, EINVAL);
    if (exists) {
        if (const int refusal = writeRefusal(path, old))
            return failed(ScriptSave::Status::ReadOnly, refusal);
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct stat folderStatus {};
    const int folderRefusal =
        ::stat(folder.c_str(), &folderStatus) != 0 ? errno : writeRefusal(folder, folderStatus);
    ScriptSave result;
    if (folderRefusal == 0) {
        result = replaceThroughNewFile(path, bytes, exists ? &old : nullptr);
        // A folder may refuse new files beyond what its mode says (access lists and the like).
        if (exists && result.status == ScriptSave::Status::CannotOpen &&
            (result.error == EACCES || result.error == EPERM))
            result = writeInPlace(path, bytes);
    } else if (exists) {
        result = writeInPlace(path, bytes);
    } else {
        result = failed(ScriptSave::Status::CannotOpen, folderRefusal);
    }
    result.becameUtf8 = becameUtf8 && result.status == ScriptSave::Status::Saved;
    return result;
}

std::string fileErrorText(int error) {
    for (const auto& row : programming_texts::kFileErrorReasons)
        if (row.error == error) return std::string(row.text);
    return std::string(programming_texts::kOtherError) + std::to_string(error);
}

}  // namespace numiko
