#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

double NullAudioDevice::Now() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->clock().unscaledTime() : 0.0;
}

std::string_view NullAudioDevice::Keep(const std::string& name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.insert(name).first;
    return *it;
}

void NullAudioDevice::Record(const PlayRecord& play) {
    if (plays_.capacity() < kMostRecords) plays_.reserve(kMostRecords);
    if (plays_.size() == kMostRecords)
        plays_.erase(plays_.begin(), plays_.begin() + kMostRecords / 2);
    plays_.push_back(play);
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    Engine* engine = Engine::TryCurrent();
    double now = Now();
    Record({Keep(clip.name()), now, engine ? engine->clock().frameCount() : 0, volume, loop,
            clip.streamed()});
    // One music track at a time: a new one takes the place of the old.
    if (clip.streamed() && musicVoice_) Stop(musicVoice_);
    VoiceId id = ++lastVoice_;
    voices_.push_back({id, now + clip.length(), loop});
    if (clip.streamed()) musicVoice_ = id;
    peakVoices_ = std::max(peakVoices_, voices_.size());
    return id;
}

void NullAudioDevice::SetVolume(VoiceId, float) {}

std::vector<NullAudioDevice::Voice>::const_iterator NullAudioDevice::Find(VoiceId voice) const {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const Voice& v, VoiceId id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? it : voices_.end();
}

void NullAudioDevice::Stop(VoiceId voice) {
    // Ended now, let go with the finished ones at the end of the frame: a source that stops
    // many shots at once does not shift the list for each.
    auto it = Find(voice);
    if (it == voices_.end()) return;
    Voice& stopped = voices_[static_cast<std::size_t>(it - voices_.begin())];
    stopped.loop = false;
    stopped.ends = -1.0;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = Find(voice);
    return it != voices_.end() && (it->loop || Now() < it->ends);
}

void NullAudioDevice::Update() {
    if (!voices_.empty()) ForgetFinished(Now());
}

void NullAudioDevice::ForgetFinished(double now) {
    std::erase_if(voices_, [now](const Voice& v) { return !v.loop && now >= v.ends; });
}

}  // namespace engine
