/*
 * Plays effects and music through SDL2_mixer and hands out voice numbers that stay valid to ask
 * about after the sound is over. Play sends streamed clips to the single music channel and the
 * others to a free mixing channel. Effects and music share one counter, and the top bit of a
 * number tells which kind it is. `channels_` remembers which voice last took each channel, so a
 * number whose channel has been reused no longer matches and is ignored.
 */
#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

int MixerVolume(float volume) {
    // Clamped first, then rounded onto the mixer's scale of 0 to 128: 0.3 gives 38.4 and so 38,
    // while 1.5 counts as 1 and gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Each failure undoes only the steps that had succeeded, because the destructor, which does the
// full teardown, runs only for a device that was created.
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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("no sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    // Sized by the number of channels the mixer says it has, so that channel numbers can index the
    // table.
    device->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    return device;
}

// Playback stops before the sounds it reads from are freed, and they are freed while the mixer is
// still open.
MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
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
    // The stored pointer may be null, for a file that failed before; callers then return voice 0.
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
    // Channel -1 asks for any free one. The last argument counts repeats after the first play: 0
    // plays once, -1 repeats endlessly.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(channels_.size()) < kMostChannels) {
        // Every channel is busy: open more, so that every effect is heard.
        int more = std::min(kMostChannels, static_cast<int>(channels_.size()) * 2);
        // Doubling goes 32, 64, 128, 256 and then stops; with all of those busy the effect is
        // dropped and the caller gets 0.
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)));
        Log::Info("sound: ", channels_.size(), " mixing channels, every one was busy");
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
    // The channel is known only once the sound has started, so its volume is set afterwards.
    Mix_Volume(channel, MixerVolume(volume));
    // Counting up before use makes the first voice 1, which leaves 0 free to mean that nothing
    // plays.
    VoiceId voice = ++lastVoice_;
    channels_[static_cast<std::size_t>(channel)] = {voice, chunk};
    return voice;
}

VoiceId MixerAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    Mix_Music* music = Music(clip);
    if (!music) return 0;
    Mix_VolumeMusic(MixerVolume(volume));
    // Unlike for effects, this argument counts whole plays, so once is 1 rather than 0.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Warning("cannot play the music ", clip.file().string(), ": ", Mix_GetError());
        return 0;
    }
    // If this is the third voice, its number is 3 with bit 63 set. Replacing `musicVoice_` makes
    // the previous music's number stale, so SetVolume and Stop on it leave the new piece alone.
    musicVoice_ = ++lastVoice_ | kMusicBit;
    return musicVoice_;
}

// Gives -1 for voice 0, for music and for an effect whose channel has since gone to another voice.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0 || (voice & kMusicBit)) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice & kMusicBit) {
        if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (voice & kMusicBit) {
        if (voice == musicVoice_) Mix_HaltMusic();
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        // Clearing the entry makes the stopped voice unknown at once.
        channels_[static_cast<std::size_t>(channel)] = {};
    }
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice & kMusicBit) return voice == musicVoice_ && Mix_PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    if (channel < 0) return false;
    // Entries are not cleared when a sound ends by itself, so the mixer is asked whether the
    // channel is active and still holds the chunk this voice started.
    return Mix_Playing(channel) != 0 &&
           Mix_GetChunk(channel) == channels_[static_cast<std::size_t>(channel)].chunk;
}

}  // namespace engine
