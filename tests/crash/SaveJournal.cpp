// Preloaded into the game by the crash rounds (LD_PRELOAD), it watches the one step that
// makes a save count: the rename that puts a finished file in the place of PlayerData.xml.
// Before each such rename it keeps a copy of the new save as save-N in the folder that
// LASTLINE_SAVE_JOURNAL names and writes "begin N" to its journal; once the rename is done it
// writes "done N". A kill can come at any moment, so each note is one write the kernel keeps
// whatever happens to the process next. Without LASTLINE_SAVE_JOURNAL nothing is kept.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char kSaveName[] = "PlayerData.xml";

bool IsTheSave(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, kSaveName) == 0;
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
        ok = ::write(out, buffer, static_cast<size_t>(n)) == n;
    }
    if (out >= 0) ::close(out);
    ::close(in);
    return ok;
}

void Note(const char* journal, const char* what, int n) {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/journal", journal);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char line[64];
    int length = std::snprintf(line, sizeof line, "%s %d\n", what, n);
    if (::write(fd, line, static_cast<size_t>(length)) != length) std::abort();
    ::close(fd);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* journal = std::getenv("LASTLINE_SAVE_JOURNAL");
    if (!journal || !IsTheSave(to) || ::access(from, F_OK) != 0) return real(from, to);

    static int saves = 0;  // the game saves on its one frame-loop thread
    const int n = ++saves;
    char copy[4096];
    std::snprintf(copy, sizeof copy, "%s/save-%d", journal, n);
    // A save the journal could not keep would make every later check meaningless.
    if (!CopyFile(from, copy)) std::abort();
    Note(journal, "begin", n);
    int result = real(from, to);
    int reason = errno;
    if (result == 0) Note(journal, "done", n);
    errno = reason;
    return result;
}
