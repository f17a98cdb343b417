/*
 * Settles at Awake whether motion is reduced, from the stored switch or else from the platform's
 * preference, and stores each change at once.
 */
#include "game/services/MotionSetting.h"

#include "engine/core/Quoted.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {
void MotionSetting::Awake() {
    if (!engine::Settings::HasKey(kSettingsKey)) {
        // This stores the switch, so at the next start the key exists and the platform is not
        // asked again.
        if (engine::App::PrefersReducedMotion()) SetReduced(true);
        return;
    }
    std::string other;
    // `other` is there for the warning below; on that path reduced_ keeps its default, false.
    if (std::optional<bool> stored = engine::Settings::GetSwitch(kSettingsKey, &other)) {
        reduced_ = *stored;
        return;
    }
    engine::Log::Warning("settings: ", kSettingsKey, " is ", engine::Quoted(other),
                         ", neither on nor off; the screen moves as usual until it is set");
}

void MotionSetting::SetReduced(bool reduced) {
    reduced_ = reduced;
    engine::Settings::SetSwitch(kSettingsKey, reduced);
    engine::Settings::Save();
}

}  // namespace game
