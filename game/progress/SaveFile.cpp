#include "game/progress/SaveFile.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "engine/platform/AtomicFile.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/TheEncryptionManager.h"

namespace game {

std::optional<std::string> SaveFile::ReadDocument(const std::filesystem::path& path,
                                                  std::string* error) {
    std::string reason;
    std::optional<std::string> stored = engine::ReadWholeFile(path, &reason);
    if (!stored) {
        if (error) *error = reason;
        return std::nullopt;
    }
    std::optional<std::string> document = TheEncryptionManager::DecryptData(*stored, &reason);
    if (!document && error) *error = reason;
    return document;
}

std::optional<ThePlayerData> SaveFile::Read(const std::filesystem::path& path, std::string* error) {
    std::optional<std::string> document = ReadDocument(path, error);
    if (!document) return std::nullopt;
    return PlayerDataXml::Parse(*document, error);
}

int SaveFile::RemoveLeftovers(const std::filesystem::path& path) {
    // A replacement writes "<name>.tmp-<pid>-<n>" first; one whose writer is gone is litter.
    const std::string prefix = path.filename().string() + ".tmp-";
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        int pid = 0;
        const char* digits = name.data() + prefix.size();
        auto [end, error] = std::from_chars(digits, name.data() + name.size(), pid);
        if (error != std::errc{} || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

bool SaveFile::WriteDocument(const std::filesystem::path& path, std::string_view document,
                             std::string* error) {
    std::string stored = TheEncryptionManager::EncryptData(document);
    if (stored.empty()) {
        if (error) *error = "the cipher refused to work";
        return false;
    }
    return engine::WriteFileAtomically(path, stored, error);
}

}  // namespace game
