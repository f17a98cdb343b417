#pragma once
// The save file on disk: one line of Base64 holding the ciphered XML document. Writing
// replaces the file whole (a temporary file in the same folder, flushed, renamed over it), so
// a crash at any moment leaves either the old progress or the new.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/ThePlayerData.h"

namespace game {

class SaveFile {
public:
    static constexpr std::string_view kFileName = "PlayerData.xml";

    // The deciphered document, or nothing with the reason (missing, unreadable, not Base64,
    // wrong key or damaged).
    [[nodiscard]] static std::optional<std::string> ReadDocument(const std::filesystem::path& path,
                                                                 std::string* error);
    // The player data the file holds, or nothing with the reason.
    [[nodiscard]] static std::optional<ThePlayerData> Read(const std::filesystem::path& path,
                                                           std::string* error);
    // Removes the temporary files that saves cut short by a crash left beside the save (those
    // of processes that no longer run); returns how many went.
    static int RemoveLeftovers(const std::filesystem::path& path);
    // Enciphers a document and replaces the file with it.
    static bool WriteDocument(const std::filesystem::path& path, std::string_view document,
                              std::string* error);
};

}  // namespace game
