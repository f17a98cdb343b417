#pragma once
// Plays sounds at an object: one assigned clip with Play / Stop / isPlaying (music, a
// looping engine hum), and any number of one-shots on top that overlap each other and the
// clip. Mute and volume apply to everything the source is playing, at once. Switching the
// object off stops its sounds. Time scale does not touch sound. A clip whose file cannot be
// read is never played, on any device. A clip still on its way (AudioClip) is waited for:
// the source counts as playing it, silently, and starts it when it is there.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute);
    // 0..1.
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);

    // Starts the assigned clip from its beginning (stopping it first if it plays).
    void Play();
    // Stops the assigned clip; one-shots play on.
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    // Plays a clip once over whatever is playing, at `volumeScale` times the volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void OnDisable() override;
    // The sound system, each frame, for a source that waits: starts the clip if it is there.
    void PlayIfArrived();
    [[nodiscard]] bool waiting() const { return waiting_; }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    static constexpr std::size_t kFirstForget = 16;

    [[nodiscard]] float Heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void Refresh();
    void ForgetFinishedShots(AudioDevice& device);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    VoiceId voice_ = 0;
    bool waiting_ = false;        // for the assigned clip to arrive
    std::vector<OneShot> shots_;  // may still hold shots that have finished
    std::size_t forgetAt_ = kFirstForget;
};

}  // namespace engine
