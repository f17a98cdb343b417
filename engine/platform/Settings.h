#pragma once
// The key-value settings store: a few ints and strings ("firsttime", "Sound", "Music") kept
// in a small text file in the data folder. Changes are written at the end of the frame (or
// at Save) by replacing the file atomically. A file that cannot be read is moved aside and
// the store starts empty; it never stops the game.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // The most the file may hold: a few switches take a few dozen bytes.
    static constexpr std::uintmax_t kMostBytes = 64 << 10;

    // Binds the store to a file and reads it.
    static void Open(const std::filesystem::path& file);
    // An empty store that never touches the disk.
    static void UseMemory();

    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    // A switch, stored as "on" or "off": its state, or nothing when the key is absent or holds
    // something else (then `other`, when given, gets what it holds, for the caller's warning).
    [[nodiscard]] static std::optional<bool> GetSwitch(std::string_view key,
                                                       std::string* other = nullptr);
    static void SetSwitch(std::string_view key, bool on);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes now (none: nothing is written, the file is as it should be);
    // false when the file could not be written, with the reason
    // in `reason` when it is given (else in the log, once until a write works again).
    static bool Save(std::string* reason = nullptr);
    static void FlushIfDirty();

    [[nodiscard]] static const std::filesystem::path& file();
    // Whether the file the store was opened on was there but could not be read (and was moved
    // aside): what it held is unknown, not absent. Forgotten when everything is deleted.
    [[nodiscard]] static bool WasUnreadable();

    // The text form of the store (also used by tests to write odd files).
    [[nodiscard]] static std::string Serialize();
};

}  // namespace engine
