#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/ParseNumber.h"
#include "engine/platform/App.h"

namespace engine {
namespace {

// More files kept aside within one second than any player makes: past it something is wrong.
constexpr int kMostNamesTried = 1000;

std::string Reason() {
    return std::strerror(errno);
}

// Flushes the folder's entry for a renamed file, and hands the change to the platform's
// own storage where files live in memory first (a browser's).
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    App::PersistDataFolder();
}

// A temporary file is "<name>.tmp-<pid>-<n>": the writer's process is in its name, so that a
// leftover of a crash can be told from a write still in progress.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           (TemporaryPrefix(target) + std::to_string(::getpid()) + '-' + std::to_string(counter++));
}

// The process that wrote the temporary file `name` of a target, or nothing when the name is
// not one of its temporary files.
std::optional<int> TemporaryWriter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !ParseNumber<unsigned>(name.substr(dash + 1))) {
        return std::nullopt;
    }
    std::optional<int> pid = ParseNumber<int>(name.substr(0, dash));
    if (!pid || *pid <= 0) return std::nullopt;
    return pid;
}

// Renames `from` to `to` only while `to` is free; false otherwise, with errno EEXIST when the
// name is taken. The kernel refuses for us, so another writer cannot slip in between.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system that cannot refuse by itself (or a browser page, the only user of its
    // storage): look first.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Renames `from` to `beside` + `suffix` + "-" + stamp, or the first of "-2", "-3"... that is
// free.
std::optional<std::filesystem::path> RenameAside(const std::filesystem::path& from,
                                                 const std::filesystem::path& beside,
                                                 std::string_view suffix, std::string& error) {
    const std::string base = beside.string() + std::string(suffix) + "-" + FileTimeStamp();
    for (int n = 1; n <= kMostNamesTried; ++n) {
        std::filesystem::path target = n == 1 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(from, target)) {
            SyncFolder(beside.parent_path());
            return target;
        }
        if (errno != EEXIST) {
            error = "cannot move " + from.string() + " to " + target.string() + ": " + Reason();
            return std::nullopt;
        }
    }
    error = "cannot move " + from.string() + " aside: every name up to " + base + "-" +
            std::to_string(kMostNamesTried) + " is taken";
    return std::nullopt;
}

}  // namespace

int AtomicFileWriter::RemoveLeftovers(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::optional<int> pid = TemporaryWriter(it->path().filename().string(), prefix);
        if (!pid || *pid == ::getpid()) continue;
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at it
        std::error_code ignored;
        if (std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temp_(TemporaryName(target_)) {
    // Every file written whole is one player's (a save, the settings, an export): only they
    // read it.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) Fail("cannot create " + temp_.string() + ": " + Reason());
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
    }
}

bool AtomicFileWriter::Fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot write " + temp_.string() + ": " + Reason());
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Everything written is on the disk and the temporary file is closed, ready to be renamed.
bool AtomicFileWriter::Finish() {
    if (fd_ < 0 || !error_.empty()) return false;
    if (::fsync(fd_) != 0) return Fail("cannot flush " + temp_.string() + ": " + Reason());
    int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return Fail("cannot close " + temp_.string() + ": " + Reason());
    return true;
}

bool AtomicFileWriter::Commit() {
    if (!Finish()) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        if (errno == EISDIR)
            return Fail("cannot replace " + target_.string() + ": it is a folder, not a file");
        return Fail("cannot replace " + target_.string() + ": " + Reason());
    }
    committed_ = true;
    SyncFolder(target_.parent_path());
    return true;
}

std::optional<std::filesystem::path> AtomicFileWriter::CommitAside(std::string_view suffix) {
    if (!Finish()) return std::nullopt;
    std::string error;
    std::optional<std::filesystem::path> placed = RenameAside(temp_, target_, suffix, error);
    if (!placed) {
        Fail(error);
        return std::nullopt;
    }
    committed_ = true;
    return placed;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    AtomicFileWriter writer(path);
    bool ok = writer.Write(bytes) && writer.Commit();
    if (!ok && error) *error = writer.error();
    return ok;
}

namespace {

std::string TooLarge(const std::filesystem::path& path, std::uintmax_t mostBytes) {
    return path.string() + " is too large: more than " + ByteSize(mostBytes);
}

// Why a file of this kind is not read, or nothing for a regular file within the limit.
std::optional<std::string> NotReadable(const std::filesystem::path& path, const struct stat& info,
                                       std::uintmax_t mostBytes) {
    if (S_ISDIR(info.st_mode)) return path.string() + " is a folder, not a file";
    if (!S_ISREG(info.st_mode)) {
        const char* what = S_ISFIFO(info.st_mode)                           ? "a pipe"
                           : S_ISSOCK(info.st_mode)                         ? "a socket"
                           : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                            : "no file";
        return path.string() + " is " + what + ", not a regular file";
    }
    if (static_cast<std::uintmax_t>(info.st_size) > mostBytes) return TooLarge(path, mostBytes);
    return std::nullopt;
}

}  // namespace

std::string ByteSize(std::uintmax_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error,
                                         std::uintmax_t mostBytes) {
    auto fail = [&](std::string what) -> std::optional<std::string> {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    // Looked at before it is opened: opening a pipe would wait for its writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return fail("cannot open " + path.string() + ": " + Reason());
    if (auto notRead = NotReadable(path, info, mostBytes)) return fail(*notRead);
    // Never waits, should a pipe have taken the file's place since.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail("cannot open " + path.string() + ": " + Reason());
    std::optional<std::string> refused = ::fstat(fd, &info) == 0
                                             ? NotReadable(path, info, mostBytes)
                                             : "cannot read " + path.string() + ": " + Reason();
    if (refused) {
        ::close(fd);
        return fail(*refused);
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = Reason();
            ::close(fd);
            return fail("cannot read " + path.string() + ": " + reason);
        }
        // A file that grows while it is read is taken no further than its limit.
        if (content.size() + static_cast<std::size_t>(n) > mostBytes) {
            ::close(fd);
            return fail(TooLarge(path, mostBytes));
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string FileTimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view suffix, std::string* error) {
    std::string reason;
    std::optional<std::filesystem::path> moved = RenameAside(path, path, suffix, reason);
    if (!moved && error) *error = reason;
    return moved;
}

}  // namespace engine
