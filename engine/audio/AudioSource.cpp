/*
 * Keeps one voice for the assigned clip and a list of voices for one-shots, and passes each change
 * of volume or mute on to both. Play either starts a voice or, for a clip still on its way, joins
 * the sound system's waiting list, which later calls PlayIfArrived. Without a running sound system
 * no voice is started, but settings are still stored.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace engine {

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Refresh();
}

void AudioSource::Refresh() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    AudioDevice& device = audio->device();
    if (voice_) device.SetVolume(voice_, Heard(1.0f));
    for (const OneShot& shot : shots_)
        device.SetVolume(shot.voice, Heard(shot.scale));
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !clip_) return;
    AudioDevice& device = audio->device();
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    waiting_ = false;
    if (!clip_->readable()) return;
    if (!clip_->Arrived()) {
        waiting_ = true;
        audio->Wait(*this);
        return;
    }
    // Asked a second time because Arrived may just have read the file and found it unplayable.
    if (clip_->readable()) voice_ = device.Play(*clip_, loop_, Heard(1.0f));
}

void AudioSource::PlayIfArrived() {
    if (!waiting_ || !clip_ || !clip_->Arrived()) return;
    Play();
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::Current();
    if (audio && voice_) audio->device().Stop(voice_);
    voice_ = 0;
    // Also ends a wait: the sound system drops a source that no longer waits.
    waiting_ = false;
}

bool AudioSource::isPlaying() const {
    if (waiting_) return true;
    AudioSystem* audio = AudioSystem::Current();
    return audio && voice_ && audio->device().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioSystem* audio = AudioSystem::Current();
    // A one-shot whose clip is still on its way is dropped, not played late.
    if (!audio || !clip || !clip->readable() || !clip->Arrived()) return;
    AudioDevice& device = audio->device();
    // Finished shots are let go only when the list has doubled since the last time, so a
    // busy source pays a constant share of that walk per shot, however many still sound.
    if (shots_.size() >= forgetAt_) {
        ForgetFinishedShots(device);
        // If 10 of 16 shots still sound, the next walk comes at 20; if 3 do, at 16 again.
        forgetAt_ = std::max(kFirstForget, 2 * shots_.size());
    }
    float scale = Clamp01(volumeScale);
    // Voice 0 means the device could not play it, so there is nothing to track.
    if (VoiceId voice = device.Play(*clip, false, Heard(scale))) shots_.push_back({voice, scale});
}

void AudioSource::ForgetFinishedShots(AudioDevice& device) {
    std::erase_if(shots_, [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
}

void AudioSource::OnDisable() {
    AudioSystem* audio = AudioSystem::Current();
    if (audio) {
        if (voice_) audio->device().Stop(voice_);
        for (const OneShot& shot : shots_)
            audio->device().Stop(shot.voice);
    }
    voice_ = 0;
    waiting_ = false;
    shots_.clear();
}

}  // namespace engine
