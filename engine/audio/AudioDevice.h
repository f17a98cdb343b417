#pragma once
// What plays the sound: the mixer on a sound device, or the silent recorder of a headless
// run. A play is a voice; effects overlap on as many voices as they need, music has one
// channel of its own where a new track replaces the old.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 names no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // False for the silent device.
    [[nodiscard]] virtual bool audible() const = 0;
    // `volume` 0..1 is what the player hears (0 when muted). 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once a frame, after everything else.
    virtual void Update() {}
};

}  // namespace engine
