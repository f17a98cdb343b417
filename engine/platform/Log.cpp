#include "engine/platform/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t written = 0;  // bytes in the file, with what was there when it opened
    std::uintmax_t limit = Log::kDefaultLimitBytes;
    bool echo = true;
    Log::Capture* capture = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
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

std::string Stamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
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
    s.file.open(s.path, std::ios::app);
    s.written = size;
    if (!s.file.is_open()) {
        std::fprintf(stderr, "warning: cannot open the log file %s\n", s.path.c_str());
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open()) {
        std::string line = Stamp() + ' ' + LevelTag(level) + ' ' + std::string(message) + '\n';
        s.file << line;
        s.file.flush();
        s.written += line.size();
        if (s.written >= s.limit) {
            s.file.close();
            OpenLogFile(s);
        }
    }
    if (s.capture) {
        std::lock_guard captureLock(s.capture->mutex_);
        s.capture->lines_.push_back({level, std::string(message)});
    }
}

void Log::OpenFile(const std::filesystem::path& path, std::uintmax_t limitBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.limit = limitBytes;
    OpenLogFile(s);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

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
