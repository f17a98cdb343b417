#pragma once
// The on/off switch that the sound and the music players each keep in the settings store:
// "on" or "off" under the player's key, read at start-up and written the moment the player
// flips it, so it holds across runs. A missing key is "on".

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace game {

class AudioSwitch {
public:
    AudioSwitch() = delete;

    // Mutes (or unmutes) the source at once, then stores the switch and saves the store.
    static void Set(engine::AudioSource* source, std::string_view key, bool mute);
    // True exactly when the stored value is "off".
    [[nodiscard]] static bool StoredMute(std::string_view key);
};

}  // namespace game
