#include "game/progress/FirstStart.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {

void FirstStart::Settle(const std::filesystem::path& save) {
    if (engine::Settings::GetInt(kSettingsKey, 0) != 0) return;
    engine::Settings::SetInt(kSettingsKey, 1);
    engine::Settings::Save();  // a file that cannot be written says so itself, once
    std::error_code ec;
    // Settings that could not be read have said so in a line of their own; settings that are
    // gone or lost the key say nothing, so this line does.
    if (!std::filesystem::exists(std::filesystem::symlink_status(save, ec)) ||
        engine::Settings::WasUnreadable())
        return;
    engine::Log::Warning("settings file ", engine::Settings::file().string(),
                         " does not say firsttime (it is gone, or lost the key); the save ",
                         save.string(), " shows that the game was played here, so it is read");
}

}  // namespace game
