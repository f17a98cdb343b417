#pragma once
// The save file on disk: one line of Base64 holding the ciphered XML document. Writing
// replaces the file whole (a temporary file in the same folder, flushed, renamed over it), so
// a crash at any moment leaves either the old progress or the new.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/PlayerData.h"

namespace game {

class SaveFile {
public:
    static constexpr std::string_view kFileName = "PlayerData.xml";
    // The most a save file, or a save document to import, may hold: a veteran's is a few
    // thousand bytes.
    static constexpr std::uintmax_t kMostBytes = 1 << 20;

    // The deciphered document, or nothing with the reason, one sentence naming the file
    // (missing, a folder, unreadable, not Base64, wrong key or damaged).
    [[nodiscard]] static std::optional<std::string> ReadDocument(const std::filesystem::path& path,
                                                                 std::string* error);
    // The player data the file holds, or nothing with the reason (as ReadDocument gives it).
    [[nodiscard]] static std::optional<PlayerData> Read(const std::filesystem::path& path,
                                                        std::string* error);
    // Enciphers a document and replaces the file with it.
    static bool WriteDocument(const std::filesystem::path& path, std::string_view document,
                              std::string* error);
};

}  // namespace game
