#pragma once
// The game's log: one line per message, to stderr and to <data folder>/lastline.log.
// Tests capture the lines to check what was said.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    // Each part is written with operator<<, one after another: Log::Info("TIME SCALE: ", s).
    template <class... Parts>
    static void Info(const Parts&... parts) {
        Write(LogLevel::Info, Join(parts...));
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        Write(LogLevel::Warning, Join(parts...));
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Write(LogLevel::Error, Join(parts...));
    }

    // The log file; lines before it opens reach stderr only. A file that has grown past
    // `limitBytes` becomes <file>.1 (replacing the one before) and a new one starts, so a
    // player's data folder keeps at most two files' worth of log however long they play.
    static constexpr std::uintmax_t kDefaultLimitBytes = 1024 * 1024;
    static void OpenFile(const std::filesystem::path& path,
                         std::uintmax_t limitBytes = kDefaultLimitBytes);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);

    // Records every line written while it lives (one capture at a time).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        [[nodiscard]] std::vector<LogLine> lines() const;
        [[nodiscard]] bool Contains(std::string_view fragment) const;
        [[nodiscard]] std::size_t Count(std::string_view fragment) const;
        void Clear();

    private:
        friend class Log;
        mutable std::mutex mutex_;
        std::vector<LogLine> lines_;
    };

private:
    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace engine
