#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Engine.h"

namespace engine {

double NullAudioDevice::Now() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->clock().unscaledTime() : 0.0;
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    Engine* engine = Engine::TryCurrent();
    double now = Now();
    plays_.push_back({clip.name(), now, engine ? engine->clock().frameCount() : 0, volume, loop,
                      clip.streamed()});
    if (clip.streamed() && musicVoice_) voices_.erase(musicVoice_);
    VoiceId id = ++lastVoice_;
    voices_[id] = {now + clip.length(), loop, clip.streamed()};
    if (clip.streamed()) musicVoice_ = id;
    return id;
}

void NullAudioDevice::SetVolume(VoiceId, float) {}

void NullAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || Now() < it->second.ends);
}

void NullAudioDevice::Update() {
    if (voices_.empty()) return;
    double now = Now();
    std::erase_if(voices_, [now](const auto& v) { return !v.second.loop && now >= v.second.ends; });
}

}  // namespace engine
