/*
 * Takes an exclusive lock while constructing and records the outcome as held, busy or a problem
 * text, so callers must check held() after construction. Closing the descriptor, on failure or
 * destruction, ends the claim.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

#ifdef __EMSCRIPTEN__

// `fd_` stays -1, so Release has nothing to close.
DataFolderLock::DataFolderLock(const std::filesystem::path&) : held_(true) {}

#else

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int taken = 0;
    do {
        taken = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        held_ = true;
        return;
    }
    // Read errno before Release, whose close may overwrite it.
    busy_ = errno == EWOULDBLOCK;
    problem_ = busy_
                   ? "the data folder " + folder.string() + " is in use by another game"
                   : "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    Release();
}

#endif

DataFolderLock::~DataFolderLock() {
    Release();
}

// Closing the file is what lets go of the lock; the file itself stays for the next game.
void DataFolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    // Resetting it lets the destructor call Release again after a failed lock without closing a
    // reused descriptor.
    fd_ = -1;
    held_ = false;
}

}  // namespace engine
