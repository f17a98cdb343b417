/*
 * Ties an audio source to the advertisement events and to a stored switch. Advertisements act on
 * the volume and the switch on the mute flag, so the end of an advertisement does not unmute a
 * muted player. With no source, the sound calls do nothing, but SetMute still stores the switch.
 */
#include "game/audio/AudioPlayer.h"

#include "engine/platform/Settings.h"
#include "game/foundation/EventHub.h"

namespace game {
void AudioPlayer::OnEnable() {
    EventHub::OnAdsOpening.Subscribe(this, &AudioPlayer::HandleAdsOpening);
    EventHub::OnAdsClosed.Subscribe(this, &AudioPlayer::HandleAdsClosed);
}

void AudioPlayer::OnDisable() {
    EventHub::OnAdsOpening.Unsubscribe(this, &AudioPlayer::HandleAdsOpening);
    EventHub::OnAdsClosed.Unsubscribe(this, &AudioPlayer::HandleAdsClosed);
}

bool AudioPlayer::Mute() const {
    const engine::AudioSource* source = audioSource.Get();
    return source && source->mute();
}

void AudioPlayer::SetMute(bool mute) {
    if (engine::AudioSource* source = audioSource.Get()) source->SetMute(mute);
    // The store keeps "on", the opposite of mute, hence the negation.
    engine::Settings::SetSwitch(settingsKey_, !mute);
    engine::Settings::Save();
}

bool AudioPlayer::StoredMute(std::string_view key) {
    return engine::Settings::GetSwitch(key) == false;
}

void AudioPlayer::HandleAdsOpening() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(0.0f);
}

void AudioPlayer::HandleAdsClosed() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(1.0f);
}

}  // namespace game
