/*
 * Keeps a player's mute switch in the settings store as one of two words; stored text other than
 * "off", or a missing key, reads as not muted.
 */
#include "game/audio/AudioSwitch.h"

#include "engine/platform/Settings.h"

namespace game {
namespace {

constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

}  // namespace

void AudioSwitch::Set(engine::AudioSource* source, std::string_view key, bool mute) {
    if (source) source->SetMute(mute);
    engine::Settings::SetString(key, mute ? kOff : kOn);
    engine::Settings::Save();
}

bool AudioSwitch::StoredMute(std::string_view key) {
    return engine::Settings::GetString(key, kOn) == kOff;
}

}  // namespace game
