#include "game/progress/FirstStart.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {

std::optional<std::string> FirstStart::Settle(const std::filesystem::path& save) {
    if (engine::Settings::GetInt(kSettingsKey, 0) != 0) return std::nullopt;
    // Settings that could not be read say nothing about the installation: its save is read as
    // on any other start.
    const bool firstStart = !engine::Settings::WasUnreadable();
    engine::Settings::SetInt(kSettingsKey, 1);
    engine::Settings::Save();
    if (!firstStart) {
        engine::Log::Info("SERIALZER: the settings were unreadable; this is no first start");
        return std::nullopt;
    }
    // A fresh installation never reads an old file, but it keeps it.
    std::error_code ec;
    if (!std::filesystem::exists(save, ec)) return std::nullopt;
    if (auto moved = engine::MoveAside(save, ".old")) {
        engine::Log::Info("SERIALZER: a save from an earlier installation was kept as ",
                          moved->string());
        return std::nullopt;
    }
    return "it belongs to an earlier installation";
}

}  // namespace game
