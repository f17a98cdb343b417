#pragma once
// The first start of an installation, told by the settings store's "firsttime" key being
// unset. Such a start never reads a save it finds (it belongs to an earlier installation of
// the game) but keeps it, moved aside as PlayerData.xml.old-<stamp>. Settings that could not
// be read make no first start: the save is read as on any other start.

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class FirstStart {
public:
    // The settings key: 1 once the installation has started.
    static constexpr const char* kSettingsKey = "firsttime";

    // Settles a first start, if this is one, for the save at `save`: the settings say it has
    // happened, and an earlier installation's save is moved aside. Nothing when the save may
    // be read; otherwise why it must not be (an earlier installation's save that could not be
    // moved aside stays until the next save can set it aside).
    [[nodiscard]] static std::optional<std::string> Settle(const std::filesystem::path& save);
};

}  // namespace game
