#pragma once
// Sound on the machine's sound device through SDL2_mixer: effects are loaded whole, once
// per file, and play on mixing channels (more are opened when many overlap); music streams
// from its file on the mixer's music channel. Nothing here runs on the mixer's own thread:
// finished voices are noticed by asking the mixer.
//
// The mix has headroom: the effects and the music play at levels well under full scale,
// summed in floating point (which never clips), and a limiter keeps the sum of a crowded
// moment under its ceiling before the speaker gets it. Copies of one
// effect started in the same frame (a crowd dying to one blast) would add up in phase, n
// copies as loud as one n times over: each plays at 1/sqrt(n), so that together they are as
// loud as n different sounds. The levels a source asks for (mute, its volume, an
// advertisement's silence) are the player's, on top.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PeakLimiter.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
    // Fractions of full scale. Effects are mastered to peak near full scale, so a dozen
    // starting together would pass it many times over: they play at half of it (-6 dB), and
    // the music with them, as the two were balanced against each other.
    static constexpr float kEffectsLevel = 0.5f;
    static constexpr float kMusicLevel = 0.5f;
    static constexpr float kCeiling = 0.891f;  // -1 dBFS

    // Null, with the reason in `error`, when there is no sound device to open.
    [[nodiscard]] static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    [[nodiscard]] bool audible() const override { return true; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    // A new frame: effects started from now on are not copies of the last frame's.
    void Update() override { startedThisFrame_.clear(); }

private:
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
        float volume = 0.0f;  // as the source asks
        float share = 1.0f;   // 1/sqrt(n) for one of n copies started together
    };

    MixerAudioDevice() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    VoiceId PlayEffect(const AudioClip& clip, bool loop, float volume);
    VoiceId PlayMusic(const AudioClip& clip, bool loop, float volume);
    // Shares the loudness of the copies of its effect started this frame with `channel`.
    void JoinCopies(std::size_t channel);
    void ApplyVolume(std::size_t channel) const;

    static constexpr int kFirstChannels = 32;
    static constexpr int kMostChannels = 256;
    static constexpr VoiceId kMusicBit = VoiceId{1} << 63;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;  // by file; null: could not be read
    std::map<std::filesystem::path, Mix_Music*> music_;
    std::vector<Channel> channels_;
    std::vector<std::size_t> startedThisFrame_;  // channels
    std::unique_ptr<PeakLimiter> limiter_;       // on the mixer's thread once the mixer runs
    VoiceId lastVoice_ = 0;
    VoiceId musicVoice_ = 0;
};

}  // namespace engine
