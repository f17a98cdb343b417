#pragma once
// One game at a time on a data folder: an advisory lock (flock) on a small file in the folder
// and on the folder itself, held for as long as the object lives. The kernel lets go when the
// process ends however it ends, so a game that crashed never keeps the folder. In a browser the
// page itself lets one tab at a time play on its storage, so there this lock always holds.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "lastline.lock";

    // Takes the lock if no other process holds it; never waits. The folder must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    [[nodiscard]] bool held() const { return held_; }
    // Another process holds the folder: leave it alone.
    [[nodiscard]] bool busy() const { return busy_; }
    // Why the lock is not held, naming the folder; empty while it is.
    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    void Release();

    int fd_ = -1;
    int folderFd_ = -1;
    bool held_ = false;
    bool busy_ = false;
    std::string problem_;
};

}  // namespace engine
