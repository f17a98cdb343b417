#pragma once
// The silent device of a headless run or a machine without sound: it plays nothing, but it
// writes down every play (clip, when, how) so that tests can tell what the player would
// have heard, and it keeps each voice "playing" for the clip's length in real time.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct PlayRecord {
    std::string clip;  // the clip's name, "sfx_reload"
    double time;       // seconds of real time since the engine started
    std::int64_t frame;
    float volume;  // as heard: 0 when muted
    bool loop;
    bool music;
};

class NullAudioDevice final : public AudioDevice {
public:
    [[nodiscard]] bool audible() const override { return false; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void Update() override;

    [[nodiscard]] const std::vector<PlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

private:
    struct Voice {
        double ends;  // real time; never for a loop
        bool loop;
        bool music;
    };

    [[nodiscard]] static double Now();

    std::vector<PlayRecord> plays_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId lastVoice_ = 0;
    VoiceId musicVoice_ = 0;
};

}  // namespace engine
