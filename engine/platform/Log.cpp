#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace engine {
namespace {

// Bytes waiting for one output. Its room is set once, so a warm frame never allocates; a
// line that does not fit pushes out what waits first.
struct Pending {
    static constexpr std::size_t kRoom = 64 * 1024;

    std::unique_ptr<char[]> bytes = std::make_unique<char[]>(kRoom);
    std::size_t size = 0;

    [[nodiscard]] bool Fits(std::size_t more) const { return size + more <= kRoom; }
    void Append(std::string_view text) {
        std::memcpy(bytes.get() + size, text.data(), text.size());
        size += text.size();
    }
};

// Writes all of `text` to a descriptor; what cannot be written is dropped, as it always was.
void WriteAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

struct Output {
    int fd = -1;
    Pending pending;

    void Flush() {
        if (fd >= 0) WriteAll(fd, pending.bytes.get(), pending.size);
        pending.size = 0;
    }
    // Appends one line made of `pieces`, or writes it straight away when it is too long.
    template <std::size_t N>
    void Line(const std::string_view (&pieces)[N]) {
        std::size_t length = 0;
        for (std::string_view p : pieces)
            length += p.size();
        if (!pending.Fits(length)) Flush();
        if (pending.Fits(length)) {
            for (std::string_view p : pieces)
                pending.Append(p);
            return;
        }
        for (std::string_view p : pieces)
            WriteAll(fd, p.data(), p.size());
    }
};

struct LogState {
    std::mutex mutex;
    Output err{STDERR_FILENO, {}};
    Output file;
    std::filesystem::path path;
    std::uintmax_t written = 0;  // bytes in the file, with what was there when it opened
    std::uintmax_t limit = Log::kDefaultLimitBytes;
#if defined(__EMSCRIPTEN__)
    LogEcho echo = LogEcho::Everything;
#else
    LogEcho echo = LogEcho::Problems;
#endif
    int holds = 0;
    Log::Capture* capture = nullptr;
    std::time_t stampSecond = -1;
    char stamp[32] = {};

    void FlushAll() {
        err.Flush();
        file.Flush();
    }

    // The local time of the line, worked out once a second.
    std::string_view Stamp() {
        std::time_t now = std::time(nullptr);
        if (now != stampSecond) {
            std::tm local{};
            localtime_r(&now, &local);
            std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
            stamp[n] = '\0';
            stampSecond = now;
        }
        return stamp;
    }
};

void FlushAtExit();

// Never destroyed: a static's destructor may still log while the program exits. The exit
// handler writes what waits, and from then on every line goes out at once.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState;
        std::atexit(FlushAtExit);
        return s;
    }();
    return *state;
}

void FlushAtExit() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.holds = 0;
    s.FlushAll();
}

bool Echoes(LogEcho echo, LogLevel level) {
    switch (echo) {
        case LogEcho::Problems:
            return level != LogLevel::Info;
        case LogEcho::Everything:
            return true;
        case LogEcho::Nothing:
            return false;
    }
    return true;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

// Opens s.path for appending, first moving it to <file>.1 when it is already full.
void OpenLogFile(LogState& s) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(s.path, ec);
    if (ec) size = 0;
    if (size >= s.limit) {
        std::filesystem::path old = s.path;
        old += ".1";
        // Should the move fail, it is tried again once another file's worth is written.
        std::filesystem::rename(s.path, old, ec);
        size = 0;
    }
    // The log is the player's own: never appended through a link to another file, and read
    // by no one else (an older game's log is made private as well).
    s.file.fd =
        ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    s.written = size;
    if (s.file.fd >= 0) {
        ::fchmod(s.file.fd, 0600);
        return;
    }
    std::string line = "warning: cannot open the log file " + s.path.string() +
                       (errno == ELOOP ? ": it is a link, which the log never follows"
                                       : std::string(": ") + std::strerror(errno)) +
                       "; this run keeps no log\n";
    WriteAll(STDERR_FILENO, line.data(), line.size());
}

void CloseLogFile(LogState& s) {
    s.file.Flush();
    if (s.file.fd >= 0) ::close(s.file.fd);
    s.file.fd = -1;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (Echoes(s.echo, level)) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        s.err.Line({prefix, message, "\n"});
    }
    if (s.file.fd >= 0) {
        std::string_view stamp = s.Stamp();
        s.file.Line({stamp, " ", LevelTag(level), " ", message, "\n"});
        s.written += stamp.size() + 4 + message.size();
        if (s.written >= s.limit) {
            CloseLogFile(s);
            OpenLogFile(s);
        }
    }
    if (s.capture) {
        std::lock_guard captureLock(s.capture->mutex_);
        s.capture->lines_.push_back({level, std::string(message)});
    }
    // A warning or an error is written at once, with everything before it.
    if (s.holds == 0 || level != LogLevel::Info) s.FlushAll();
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.FlushAll();
}

Log::FrameHold::FrameHold() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    ++s.holds;
}

Log::FrameHold::~FrameHold() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (--s.holds == 0) s.FlushAll();
}

void Log::OpenFile(const std::filesystem::path& path, std::uintmax_t limitBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLogFile(s);
    s.path = path;
    s.limit = limitBytes;
    OpenLogFile(s);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLogFile(s);
}

void Log::SetEcho(LogEcho echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.err.Flush();
    s.echo = echo;
}

// ---- fatal signals --------------------------------------------------------------------
// A page has no signals: there the lines go out at the end of every frame.
#if !defined(__EMSCRIPTEN__)

namespace {

struct FatalSignal {
    int number;
    bool crash;  // the program is broken: write what waits even when another handler follows
    struct sigaction before;
};

FatalSignal gFatal[] = {{SIGSEGV, true, {}}, {SIGBUS, true, {}},  {SIGFPE, true, {}},
                        {SIGILL, true, {}},  {SIGABRT, true, {}}, {SIGTERM, false, {}},
                        {SIGINT, false, {}}, {SIGHUP, false, {}}};

// Only what a signal handler may do: no lock (the frame may hold it), write(2), raise.
void WriteWaitingLines() {
    LogState& s = State();
    WriteAll(s.err.fd, s.err.pending.bytes.get(), s.err.pending.size);
    s.err.pending.size = 0;
    if (s.file.fd >= 0) WriteAll(s.file.fd, s.file.pending.bytes.get(), s.file.pending.size);
    s.file.pending.size = 0;
}

void OnFatalSignal(int number, siginfo_t* info, void* context) {
    for (FatalSignal& f : gFatal) {
        if (f.number != number) continue;
        const struct sigaction& before = f.before;
        bool handled = (before.sa_flags & SA_SIGINFO) ? before.sa_sigaction != nullptr
                                                      : before.sa_handler != SIG_DFL;
        // A handler of its own (the window's quit on Ctrl-C) ends the game the usual way,
        // which writes the lines; a crash may not get that far.
        if (!handled || f.crash) WriteWaitingLines();
        if (!handled) {
            ::sigaction(number, &before, nullptr);
            ::raise(number);  // delivered as it was meant to be once this handler returns
            return;
        }
        if (before.sa_flags & SA_SIGINFO) {
            before.sa_sigaction(number, info, context);
        } else {
            before.sa_handler(number);
        }
        return;
    }
}

}  // namespace

void Log::FlushOnFatalSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    State();  // exists before any handler can ask for it
    for (FatalSignal& f : gFatal) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(f.number, &action, &f.before);
        // A signal the program was told to ignore (SIGHUP under nohup) stays ignored.
        if (!(f.before.sa_flags & SA_SIGINFO) && f.before.sa_handler == SIG_IGN) {
            ::sigaction(f.number, &f.before, nullptr);
        }
    }
}

#else

void Log::FlushOnFatalSignals() {}

#endif

// ---- capture --------------------------------------------------------------------------

Log::Capture::Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = this;
}

Log::Capture::~Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capture == this) s.capture = nullptr;
}

std::vector<LogLine> Log::Capture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::Capture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

std::size_t Log::Capture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const LogLine& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
