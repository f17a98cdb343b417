/*
 * Plays effects on mixer channels and music on the mixer's one music stream, and tells them apart
 * by the top bit of the voice id. An effect's id is stored in the entry of channels_ that has its
 * mixing channel's index, so a reused channel makes the old id stale, and calls with a stale id do
 * nothing. Volumes reach the mixer as the source's volume times a fixed level, and for effects
 * also times the share among copies started in the same frame, which Update closes. The summed
 * buffer then passes through the limiter on the mixer's thread.
 */
#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// From 0..1 to the mixer's 0..128: an effect at full volume and level 0.5 gets 64. The clamp
// matters below zero too, since the mixer takes a negative volume as a question and changes
// nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer hands over every buffer it has summed, as the speaker will get it.
void LimitTheSum(void* limiter, Uint8* stream, int bytes) {
    auto* self = static_cast<PeakLimiter*>(limiter);
    // Bytes to samples to frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(float);
    self->Process(reinterpret_cast<float*>(stream),
                  samples / static_cast<std::size_t>(self->channels()));
}

// To a tenth of a decibel, as the log says it.
double Decibels(float level) {
    // A level of 0.891 gives -10.02 before rounding, so -1.0. The floor of 1e-6 (-120 dB) keeps
    // silence from becoming minus infinity.
    return std::round(200.0 * std::log10(std::max(level, 1e-6f))) / 10.0;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no sound system: ") + SDL_GetError();
        return nullptr;
    }
    // No device to name at all: say so without making the sound library try (and complain).
    if (SDL_GetNumAudioDevices(0) == 0) {
        if (error) *error = std::string("no sound device (") + SDL_GetCurrentAudioDriver() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // Float samples: a sum past full scale stays whole until the limiter brings it down.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        if (error) *error = std::string("no sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on the destructor
    // closes the mixer and the sound system.
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    // JoinCopies lists a channel at most once, so this room is enough for a whole frame and
    // starting effects never grows the list.
    device->startedThisFrame_.reserve(kMostChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than was asked for; the limiter needs
    // the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    device->limiter_ = std::make_unique<PeakLimiter>(rate, channels, kCeiling);
    Mix_SetPostMix(LimitTheSum, device->limiter_.get());
    Log::Info("sound: ", rate, " Hz, ", channels,
              " channels, mixed in 32-bit float under a limiter at ", Decibels(kCeiling), " dBFS");
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The mixer holds a bare pointer to the limiter, so it must let go before the limiter is
    // destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    if (long long seen = limiter_->framesSeen(); seen > 0) {
        Log::Info("sound: the limiter took ", limiter_->framesLimited(), " of ", seen,
                  " frames down by 1 dB or more, by ", Decibels(1.0f / limiter_->deepestGain()),
                  " dB at most");
    }
    // Freed only after every channel and the music were halted, and before the mixer closes. Files
    // that failed to load have null entries.
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [file, music] : music_) {
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// A sound read once per file and kept; a file that fails is remembered too, so that it is
// reported once.
template <class T, class Loader>
T* LoadOnce(std::map<std::filesystem::path, T*>& loaded, const AudioClip& clip, Loader load,
            const char* what) {
    // Found by the clip's own path, so that a play that finds its sound allocates nothing.
    auto it = loaded.find(clip.file());
    if (it != loaded.end()) return it->second;
    std::string file = clip.file().string();
    T* sound = load(file.c_str());
    if (!sound) Log::Error("cannot load the ", what, " ", file, ": ", Mix_GetError());
    loaded.emplace(clip.file(), sound);
    return sound;
}

}  // namespace

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    return LoadOnce(
        chunks_, clip, [](const char* f) { return Mix_LoadWAV(f); }, "sound");
}

Mix_Music* MixerAudioDevice::Music(const AudioClip& clip) {
    return LoadOnce(
        music_, clip, [](const char* f) { return Mix_LoadMUS(f); }, "music");
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    return clip.streamed() ? PlayMusic(clip, loop, volume) : PlayEffect(clip, loop, volume);
}

VoiceId MixerAudioDevice::PlayEffect(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(channels_.size()) < kMostChannels) {
        // Every channel is busy: open more, so that every effect is heard.
        int more = std::min(kMostChannels, static_cast<int>(channels_.size()) * 2);
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)));
        Log::Info("sound: ", channels_.size(), " mixing channels, every one was busy");
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
    VoiceId voice = ++lastVoice_;
    const auto at = static_cast<std::size_t>(channel);
    channels_[at] = {voice, chunk, volume, 1.0f};
    JoinCopies(at);
    return voice;
}

// Each new copy lowers the share of those before it: the first plays at 1, two at 0.71 each, four
// at 0.5 each. A channel stopped and reused within the frame is already listed, and listing it
// again would count its effect twice.
void MixerAudioDevice::JoinCopies(std::size_t channel) {
    Mix_Chunk* chunk = channels_[channel].chunk;
    if (std::find(startedThisFrame_.begin(), startedThisFrame_.end(), channel) ==
        startedThisFrame_.end())
        startedThisFrame_.push_back(channel);
    int copies = 0;
    for (std::size_t c : startedThisFrame_)
        copies += channels_[c].chunk == chunk ? 1 : 0;
    const float share = 1.0f / std::sqrt(static_cast<float>(copies));
    for (std::size_t c : startedThisFrame_) {
        if (channels_[c].chunk != chunk) continue;
        channels_[c].share = share;
        ApplyVolume(c);
    }
}

void MixerAudioDevice::ApplyVolume(std::size_t channel) const {
    const Channel& c = channels_[channel];
    Mix_Volume(static_cast<int>(channel), MixerVolume(c.volume * kEffectsLevel * c.share));
}

VoiceId MixerAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    Mix_Music* music = Music(clip);
    if (!music) return 0;
    Mix_VolumeMusic(MixerVolume(volume * kMusicLevel));
    // Music counts plays, so 1 is once; effects count repeats, where 0 is once. For both, -1 is
    // endless.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Warning("cannot play the music ", clip.file().string(), ": ", Mix_GetError());
        return 0;
    }
    // The bit goes into the returned id only, so the counter shared with effects stays clear of
    // it. Earlier music ids no longer match musicVoice_.
    musicVoice_ = ++lastVoice_ | kMusicBit;
    return musicVoice_;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    // Unused channels hold voice 0, so looking for 0 would find one of them.
    if (voice == 0 || (voice & kMusicBit)) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice & kMusicBit) {
        if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume * kMusicLevel));
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) {
        // Stored as the source asked, without level or share, so that a copy joining later in the
        // frame can work the volume out afresh.
        channels_[static_cast<std::size_t>(channel)].volume = volume;
        ApplyVolume(static_cast<std::size_t>(channel));
    }
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (voice & kMusicBit) {
        if (voice == musicVoice_) Mix_HaltMusic();
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = {};
    }
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice & kMusicBit) return voice == musicVoice_ && Mix_PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    if (channel < 0) return false;
    // A finished voice keeps its entry until the channel is used again, so only the mixer can tell
    // that it has ended.
    return Mix_Playing(channel) != 0 &&
           Mix_GetChunk(channel) == channels_[static_cast<std::size_t>(channel)].chunk;
}

}  // namespace engine
