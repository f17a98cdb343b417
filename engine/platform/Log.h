#pragma once
// The game's log: one line per message, to <data folder>/lastline.log. The terminal (stderr)
// gets the warnings and errors as well, the lines a player may have to act on; the rest are
// the game's diagnostics, for the file only unless the program asks for every line.
// Tests capture the lines to check what was said.
//
// A battle logs often (a gun's damage on every shot), so writing a line must cost little:
//   - the parts are put together without the heap (text, numbers, characters and truth
//     values; anything else goes through a string stream, as before);
//   - while a frame runs (Log::FrameHold, held by Engine::Step) lines wait in two buffers of
//     fixed size and are written when the frame ends, at once for a warning or an error, when
//     a buffer is full, on exit and on a fatal signal (Log::FlushOnFatalSignals);
//   - outside a frame every line is written at once, so it keeps its place among other
//     output of the program.
// The lines, their text and their order are what they would be if each were written at once.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LogText.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Which lines the terminal gets besides the file.
enum class LogEcho {
    Problems,    // warnings and errors
    Everything,  // every line, as the file has it
    Nothing,
};

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    // Each part is written as operator<< would write it, one after another:
    // Log::Info("TIME SCALE: ", s).
    template <class... Parts>
    static void Info(const Parts&... parts) {
        WriteParts(LogLevel::Info, parts...);
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        WriteParts(LogLevel::Warning, parts...);
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        WriteParts(LogLevel::Error, parts...);
    }

    // The log file; lines before it opens reach the terminal only (those it echoes). A file
    // that has grown past `limitBytes` becomes <file>.1 (replacing the one before) and a new
    // one starts, so a player's data folder keeps at most two files' worth of log however
    // long they play.
    static constexpr std::uintmax_t kDefaultLimitBytes = 1024 * 1024;
    static void OpenFile(const std::filesystem::path& path,
                         std::uintmax_t limitBytes = kDefaultLimitBytes);
    static void CloseFile();
    // What the terminal gets: Problems on the desktop; Everything in a browser, whose console
    // is the developer's view of the page and never the player's.
    static void SetEcho(LogEcho echo);

    // Writes every waiting line now.
    static void Flush();
    // While one lives, lines wait for the end of the frame (nested holds: the outermost).
    class FrameHold {
    public:
        FrameHold();
        ~FrameHold();
        FrameHold(const FrameHold&) = delete;
        FrameHold& operator=(const FrameHold&) = delete;
    };
    // A crash, or a signal that ends the program, writes the waiting lines first. Call it
    // once the window and sound are up, so that their own handlers are kept and called.
    static void FlushOnFatalSignals();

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
    static void WriteParts(LogLevel level, const Parts&... parts) {
        if constexpr ((LogText::kTakes<Parts> && ...)) {
            LogText text;
            (text.Put(parts), ...);
            Write(level, text.view());
        } else {
            // A part only a stream knows how to write (or a stream manipulator for the parts
            // after it): the whole line goes through one stream, exactly as it always did.
            std::ostringstream out;
            (out << ... << parts);
            Write(level, out.str());
        }
    }
};

}  // namespace engine
