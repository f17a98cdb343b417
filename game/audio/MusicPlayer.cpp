/*
 * Plays a random track that suits the current mood and replaces it when the mood moves on. Awake
 * has to run before Start, because it finds the source and builds the track list that SetMute and
 * Play rely on.
 */
#include "game/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/audio/PlayableClip.h"

namespace game {

MusicPlayer::MusicPlayer(std::vector<TrackDesign> design, BattleLoaded battleLoaded)
    : AudioPlayer(kSettingsKey),
      design_(std::move(design)),
      battleLoaded_(std::move(battleLoaded)) {}

void MusicPlayer::Awake() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    tracks_.clear();
    for (const TrackDesign& track : design_) {
        // A track that cannot be played leaves the list, so a random pick never falls on it.
        if (auto clip = PlayableClip(track.auAudioClip))
            tracks_.push_back({std::move(clip), track.eMood});
    }
}

void MusicPlayer::Start() {
    // Carries the stored switch over to the source; SetMute also writes the same value back to the
    // store.
    SetMute(IsMutedInSettings());
    Play();
}

void MusicPlayer::Update() {
    engine::AudioSource* source = audioSource.Get();
    // Acts only while something is playing, so music halted by Stop stays silent until Play is
    // called.
    if (source && source->isPlaying() && !PlayingFits()) PlayNewTrack();
}

void MusicPlayer::Play() {
    engine::AudioSource* source = audioSource.Get();
    if (!source || (source->isPlaying() && PlayingFits())) return;
    PlayNewTrack();
}

void MusicPlayer::PlayNewTrack() {
    engine::AudioSource* source = audioSource.Get();
    MOOD mood = CurrentMood();
    std::size_t count = CountFor(mood);
    // Suits falls back to every track, so the count is zero only when the list is empty.
    if (!source || count == 0) return;
    int pick = engine::Random::Range(0, static_cast<int>(count));
    playing_ = NthFor(mood, static_cast<std::size_t>(pick));
    source->Stop();
    source->SetClip(tracks_[playing_].auAudioClip);
    source->Play();
}

void MusicPlayer::Stop() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

// Only notes the battle; the next Update changes the track if the one playing no longer suits.
void MusicPlayer::RaiseTension(engine::Component& battle) {
    tension_ = &battle;
}

MusicPlayer::MOOD MusicPlayer::CurrentMood() const {
    if (tension_) return MOOD::hard;
    return battleLoaded_() ? MOOD::battle : MOOD::menu;
}

// When no track has the mood, all of them suit it: with only menu and battle tracks, a hard mood
// lets the playing one run on.
bool MusicPlayer::Suits(std::size_t track, MOOD mood) const {
    if (tracks_[track].eMood == mood) return true;
    return std::none_of(tracks_.begin(), tracks_.end(),
                        [mood](const Track& t) { return t.eMood == mood; });
}

std::size_t MusicPlayer::CountFor(MOOD mood) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        count += Suits(i, mood) ? 1 : 0;
    return count;
}

std::size_t MusicPlayer::NthFor(MOOD mood, std::size_t n) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        // n drops only at suitable tracks: if 1 and 3 suit, n = 1 passes over 1 and returns 3.
        if (Suits(i, mood) && n-- == 0) return i;
    }
    return 0;
}

bool MusicPlayer::PlayingFits() const {
    const engine::AudioSource* source = audioSource.Get();
    // The clip is compared as well, so a source given another clip elsewhere does not count as
    // fitting.
    return source && playing_ < tracks_.size() && source->clip() == tracks_[playing_].auAudioClip &&
           Suits(playing_, CurrentMood());
}

bool MusicPlayer::IsMutedInSettings() {
    return StoredMute(kSettingsKey);
}

}  // namespace game
