#pragma once
// Files that are replaced whole or not at all: the new bytes go to a temporary file in the
// same folder, which is flushed to disk and renamed over the old one, and then the folder
// itself is flushed. A crash at any point leaves either the old file or the new one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    // Without Commit the temporary file is removed and the target stays as it was.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Write(std::string_view bytes);
    bool Commit();
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& temporaryPath() const { return temp_; }

private:
    bool Fail(std::string what);

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

// Writes `bytes` as the whole new content of `path`; on failure says why in `error`.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);
// The whole content of a file, or nothing (with the reason in `error`).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);
// Local time as yyyymmdd-hhmmss, for the names of files moved aside.
std::string FileTimeStamp();
// Renames `path` to `path` + `suffix` + "-" + stamp (adding "-2", "-3"... if taken);
// returns the new path, or nothing when the rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view suffix);

}  // namespace engine
