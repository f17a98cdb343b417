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

namespace {

// Takes the advisory lock on an open file without waiting: 0, or the errno.
int LockNow(int fd) {
    int taken = 0;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    return taken == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int refused = LockNow(fd_);
    // The lock file's name can be deleted while a game runs, and a second game would then lock
    // a new file of that name: the folder itself is locked too, and it cannot go while it
    // holds a save. (A network file system that cannot lock a folder keeps the file's lock.)
    if (refused == 0) {
        folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd_ >= 0) {
            int folderRefused = LockNow(folderFd_);
            if (folderRefused == EWOULDBLOCK) refused = folderRefused;
        }
    }
    if (refused == 0) {
        held_ = true;
        return;
    }
    busy_ = refused == EWOULDBLOCK;
    problem_ =
        busy_ ? "the data folder " + folder.string() + " is in use by another game"
              : "cannot lock the data folder " + folder.string() + ": " + std::strerror(refused);
    Release();
}

#endif

DataFolderLock::~DataFolderLock() {
    Release();
}

// Closing the files is what lets go of the locks; the lock file stays for the next game.
void DataFolderLock::Release() {
    if (folderFd_ >= 0) ::close(folderFd_);
    if (fd_ >= 0) ::close(fd_);
    folderFd_ = -1;
    fd_ = -1;
    held_ = false;
}

}  // namespace engine
