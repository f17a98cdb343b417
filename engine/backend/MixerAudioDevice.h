#pragma once
// Sound on the machine's sound device through SDL2_mixer: effects are loaded whole, once
// per file, and play on mixing channels (more are opened when many overlap); music streams
// from its file on the mixer's music channel. Nothing here runs on the mixer's own thread:
// finished voices are noticed by asking the mixer.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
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

private:
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioDevice() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    VoiceId PlayEffect(const AudioClip& clip, bool loop, float volume);
    VoiceId PlayMusic(const AudioClip& clip, bool loop, float volume);

    static constexpr int kFirstChannels = 32;
    static constexpr int kMostChannels = 256;
    static constexpr VoiceId kMusicBit = VoiceId{1} << 63;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;  // by file; null: could not be read
    std::map<std::filesystem::path, Mix_Music*> music_;
    std::vector<Channel> channels_;
    VoiceId lastVoice_ = 0;
    VoiceId musicVoice_ = 0;
};

}  // namespace engine
