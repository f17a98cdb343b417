#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/platform/App.h"

namespace engine {
namespace {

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

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << target_.filename().string() << ".tmp-" << ::getpid() << '-' << counter++;
    temp_ = target_.parent_path() / name.str();
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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

bool AtomicFileWriter::Commit() {
    if (fd_ < 0 || !error_.empty()) return false;
    if (::fsync(fd_) != 0) return Fail("cannot flush " + temp_.string() + ": " + Reason());
    if (::close(fd_) != 0) {
        fd_ = -1;
        return Fail("cannot close " + temp_.string() + ": " + Reason());
    }
    fd_ = -1;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        return Fail("cannot replace " + target_.string() + ": " + Reason());
    }
    committed_ = true;
    SyncFolder(target_.parent_path());
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    AtomicFileWriter writer(path);
    bool ok = writer.Write(bytes) && writer.Commit();
    if (!ok && error) *error = writer.error();
    return ok;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string() + ": " + Reason();
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return content.str();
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
                                               std::string_view suffix) {
    std::string base = path.string() + std::string(suffix) + "-" + FileTimeStamp();
    std::filesystem::path target = base;
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) return std::nullopt;
    SyncFolder(path.parent_path());
    return target;
}

}  // namespace engine
