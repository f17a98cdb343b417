#pragma once
// The silent device of a headless run or a machine without sound: it plays nothing, but it
// writes down every play (clip, when, how) so that tests can tell what the player would
// have heard, and it keeps each voice "playing" for the clip's length in real time.
//
// Once warm it plays without touching the heap, so a long headless battle costs no more per
// shot than a short one, and it keeps the most recent plays only (kMostRecords), so a soak
// run's memory stays bounded.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct PlayRecord {
    std::string_view clip;  // the clip's name, "sfx_reload" (kept by the device)
    double time;            // seconds of real time since the engine started
    std::int64_t frame;
    float volume;  // as heard: 0 when muted
    bool loop;
    bool music;
};

class NullAudioDevice final : public AudioDevice {
public:
    // When the record is full, its older half is forgotten.
    static constexpr std::size_t kMostRecords = std::size_t{1} << 16;

    [[nodiscard]] bool audible() const override { return false; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void Update() override;

    // Oldest first.
    [[nodiscard]] const std::vector<PlayRecord>& plays() const { return plays_; }
    // The most voices that sounded at once (music included), since the start or ClearPlays;
    // a voice that ended within the frame still counts until the frame is over.
    [[nodiscard]] std::size_t peakVoices() const { return peakVoices_; }
    void ClearPlays() {
        plays_.clear();
        peakVoices_ = 0;
    }

private:
    struct Voice {
        VoiceId id;
        double ends;  // real time; never for a loop
        bool loop;
    };

    [[nodiscard]] static double Now();
    void ForgetFinished(double now);
    // The name as the device keeps it for its records (each name is stored once).
    std::string_view Keep(const std::string& name);
    void Record(const PlayRecord& play);
    // The voice with that id, or voices_.end(); ids grow, so the list stays sorted.
    [[nodiscard]] std::vector<Voice>::const_iterator Find(VoiceId voice) const;

    std::set<std::string, std::less<>> names_;
    std::vector<PlayRecord> plays_;
    std::vector<Voice> voices_;
    VoiceId lastVoice_ = 0;
    VoiceId musicVoice_ = 0;
    std::size_t peakVoices_ = 0;
};

}  // namespace engine
