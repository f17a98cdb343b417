// Preloaded into the game by the crash rounds (LD_PRELOAD), it watches the steps that make a
// save or a settings file count, in the journal file of the folder LASTLINE_SAVE_JOURNAL names:
//   write NAME          a write into NAME, a temporary file of the save or the settings
//   flush NAME          NAME flushed to the disk (fsync or fdatasync)
//   rename FROM TO      FROM renamed to TO, the save, the settings or a copy kept beside them
//   flush-folder PATH   the folder PATH flushed, which keeps a rename in it
// and, for the rename that puts a finished file in the place of PlayerData.xml, keeps a copy
// of the new save as save-N and writes "begin N" before it and "done N" once it is done.
// A kill can come at any moment, so each note is one write the kernel keeps whatever happens
// to the process next. With LASTLINE_SAVE_JOURNAL_KILL_AFTER=N the game kills itself as soon
// as save N is in place, the moment a first start is most fragile. Without
// LASTLINE_SAVE_JOURNAL nothing is kept.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr const char kSaveName[] = "PlayerData.xml";
constexpr const char kSettingsName[] = "settings";

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);
ssize_t RealWrite(int fd, const void* bytes, size_t size) {
    static const auto real = Real<WriteFunction>("write");
    return real(fd, bytes, size);
}

const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool IsTheSave(const char* path) {
    return std::strcmp(BaseName(path), kSaveName) == 0;
}

// The save, the settings, or a file named after one of them (its temporary files, the copies
// kept beside it).
bool IsPlayerFile(const char* path) {
    const char* name = BaseName(path);
    for (const char* kept : {kSaveName, kSettingsName}) {
        size_t length = std::strlen(kept);
        if (std::strncmp(name, kept, length) == 0 && (name[length] == 0 || name[length] == '.'))
            return true;
    }
    return false;
}

bool IsTemporary(const char* path) {
    return IsPlayerFile(path) && std::strstr(BaseName(path), ".tmp-") != nullptr;
}

// Where an open file descriptor points now (after a rename, its new name).
bool PathOf(int fd, char (&path)[4096]) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = 0;
    return true;
}

bool CopyFile(const char* from, const char* to) {
    int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char buffer[1 << 14];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = RealWrite(out, buffer, static_cast<size_t>(n)) == n;
    }
    if (out >= 0) ::close(out);
    ::close(in);
    return ok;
}

void Note(const char* journal, const char* what, const char* first, const char* second = "") {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/journal", journal);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char line[8400];
    int length =
        std::snprintf(line, sizeof line, "%s %s%s%s\n", what, first, *second ? " " : "", second);
    // A journal that misses a step would make every later check meaningless.
    if (length >= static_cast<int>(sizeof line) ||
        RealWrite(fd, line, static_cast<size_t>(length)) != length)
        std::abort();
    ::close(fd);
}

void NoteSave(const char* journal, const char* what, int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", n);
    Note(journal, what, number);
}

// Notes a flush of fd, once it has worked: a player's file by its name, a folder by its path.
void NoteFlush(int fd) {
    const char* journal = std::getenv("LASTLINE_SAVE_JOURNAL");
    char path[4096];
    if (!journal || !PathOf(fd, path)) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        Note(journal, "flush-folder", path);
    } else if (IsPlayerFile(path)) {
        Note(journal, "flush", BaseName(path));
    }
}

// Runs a real flush of fd and notes it once it has worked.
using FlushFunction = int (*)(int);
int FlushAndNote(FlushFunction real, int fd) {
    int result = real(fd);
    int reason = errno;
    if (result == 0) NoteFlush(fd);
    errno = reason;
    return result;
}

// The game saves on its one frame-loop thread.
int saves = 0;

void KillIfAsked(int n) {
    const char* after = std::getenv("LASTLINE_SAVE_JOURNAL_KILL_AFTER");
    if (after && std::atoi(after) == n) ::kill(::getpid(), SIGKILL);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    ssize_t written = RealWrite(fd, bytes, size);
    const char* journal = std::getenv("LASTLINE_SAVE_JOURNAL");
    char path[4096];
    if (written > 0 && journal && PathOf(fd, path) && IsTemporary(path)) {
        int reason = errno;
        Note(journal, "write", BaseName(path));
        errno = reason;
    }
    return written;
}

extern "C" int fsync(int fd) {
    static const auto real = Real<FlushFunction>("fsync");
    return FlushAndNote(real, fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<FlushFunction>("fdatasync");
    return FlushAndNote(real, fd);
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to,
                         unsigned flags) {
    static const auto real =
        Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    int result = real(from_folder, from, to_folder, to, flags);
    int reason = errno;
    const char* journal = std::getenv("LASTLINE_SAVE_JOURNAL");
    if (result == 0 && journal && IsPlayerFile(to))
        Note(journal, "rename", BaseName(from), BaseName(to));
    errno = reason;
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    const char* journal = std::getenv("LASTLINE_SAVE_JOURNAL");
    if (!journal || !IsPlayerFile(to) || ::access(from, F_OK) != 0) return real(from, to);

    const bool save = IsTheSave(to);
    const int n = save ? ++saves : 0;
    if (save) {
        char copy[4096];
        std::snprintf(copy, sizeof copy, "%s/save-%d", journal, n);
        // A save the journal could not keep would make every later check meaningless.
        if (!CopyFile(from, copy)) std::abort();
        NoteSave(journal, "begin", n);
    }
    int result = real(from, to);
    int reason = errno;
    if (result == 0) {
        Note(journal, "rename", BaseName(from), BaseName(to));
        if (save) NoteSave(journal, "done", n);
    }
    if (save && result == 0) KillIfAsked(n);
    errno = reason;
    return result;
}
