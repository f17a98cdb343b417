#pragma once
// The first start of an installation, told by the settings store's "firsttime" key being
// unset: the settings then say that it has happened. A save already in the folder is proof that
// the game has been played there before whatever the settings say (they may be gone, cut
// short by a crash, or have lost the key): it is read as on any other start, never set aside,
// and the settings are told again.

#include <filesystem>

namespace game {

class FirstStart {
public:
    // The settings key: 1 once the installation has started.
    static constexpr const char* kSettingsKey = "firsttime";

    // Settles a first start, if this is one, for the save at `save`.
    static void Settle(const std::filesystem::path& save);
};

}  // namespace game
