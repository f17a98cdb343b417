#include "game/services/MotionSetting.h"

#include "engine/core/Quoted.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

}  // namespace

void MotionSetting::Awake() {
    if (!engine::Settings::HasKey(kSettingsKey)) {
        if (engine::App::PrefersReducedMotion()) SetReduced(true);
        return;
    }
    const std::string stored = engine::Settings::GetString(kSettingsKey, "");
    if (stored == kOn || stored == kOff) {
        reduced_ = stored == kOn;
        return;
    }
    engine::Log::Warning("settings: ", kSettingsKey, " is ", engine::Quoted(stored),
                         ", neither on nor off; the screen moves as usual until it is set");
}

void MotionSetting::SetReduced(bool reduced) {
    reduced_ = reduced;
    engine::Settings::SetString(kSettingsKey, reduced ? kOn : kOff);
    engine::Settings::Save();
}

}  // namespace game
