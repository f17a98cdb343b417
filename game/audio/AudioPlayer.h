#pragma once
// What the sound player and the music player share: the audio source on their own object,
// the on/off switch each keeps in the settings store ("on" or "off" under its key, written
// the moment the player flips it, so it holds across runs; a missing key is "on"), and the
// silence while a video advertisement shows.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AudioPlayer : public engine::Component {
public:
    // Listens for advertisements while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The switch: true while muted. Setting it mutes (or unmutes) at once, then stores it and
    // saves the store.
    [[nodiscard]] bool Mute() const;
    void SetMute(bool mute);

    // An advertisement takes the volume to 0; when it ends the volume is full again, whatever
    // it was before. The switch is left as it is.
    void HandleAdsOpening();
    void HandleAdsClosed();

    engine::Ref<engine::AudioSource> audioSource;

protected:
    explicit AudioPlayer(std::string_view settingsKey) : settingsKey_(settingsKey) {}

    // True exactly when the value stored under `key` is "off".
    [[nodiscard]] static bool StoredMute(std::string_view key);

private:
    std::string_view settingsKey_;
};

}  // namespace game
