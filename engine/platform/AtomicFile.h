#pragma once
// Files that are replaced whole or not at all: the new bytes go to a temporary file in the
// same folder, which is flushed to disk and renamed over the old one, and then the folder
// itself is flushed. A crash at any point leaves either the old file or the new one.
//
// Files kept aside (a save the game cannot read, a copy before an import) take a name of their
// own with a time stamp, and never take the place of a file already there.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
public:
    // Removes the temporary files beside `target` that writers cut short by a crash left
    // behind (those of processes that no longer run); returns how many went.
    static int RemoveLeftovers(const std::filesystem::path& target);

    explicit AtomicFileWriter(std::filesystem::path target);
    // Without a commit the temporary file is removed and the target stays as it was.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Write(std::string_view bytes);
    // The new bytes take the target's place.
    bool Commit();
    // The new bytes go beside the target instead, under a free name made as MoveAside makes
    // it; returns that name, or nothing.
    std::optional<std::filesystem::path> CommitAside(std::string_view suffix);
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return temp_; }

private:
    bool Fail(std::string what);
    bool Finish();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

// Writes `bytes` as the whole new content of `path`; on failure says why in `error`.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);
// The most a file read whole may hold unless its reader says less: far more than any file of
// the game, far less than a machine's memory.
inline constexpr std::uintmax_t kMostBytesRead = std::uintmax_t{256} << 20;
// The whole content of a regular file of at most `mostBytes`, or nothing (with the reason,
// naming the file, in `error`). Anything else is refused before it is read: a folder, a device
// (/dev/zero never ends), a pipe (a FIFO would wait for a writer for ever), a file that holds
// more, or grows past it while it is read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr,
                                         std::uintmax_t mostBytes = kMostBytesRead);
// "64 KiB", "16 MiB": a limit in a line that names it.
std::string ByteSize(std::uintmax_t bytes);
// Local time as yyyymmdd-hhmmss, for the names of files moved aside.
std::string FileTimeStamp();
// Renames `path` to `path` + `suffix` + "-" + stamp (adding "-2", "-3"... while a name is
// taken, whatever takes it: a file, a folder or a link); returns the new path, or nothing
// (with the reason in `error`) when the rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view suffix,
                                               std::string* error = nullptr);

}  // namespace engine
