#pragma once
// The one music player: a looping track chosen at random from its track list, played through
// its own audio source. It lives for the whole run (GameManagers::Create makes it).
//
// Each track is written for a mood: the menus and maps get the calm ones, a battle gets the
// battle ones, and once the last wave is announced (or a boss enters) the battle asks for the
// harder ones until it is over. Play picks among the tracks of the mood the game is in, and
// when the mood changes under a playing track (the player leaves a battle for the map, the
// battle raises the tension) the music moves to a fitting track by itself.
//
//   MusicPlayer& music = services.music();
//   music.RaiseTension(*this); music.Stop(); music.Play();  // the last wave
//
// The "Music" switch (settings "on"/"off") mutes it at once and is kept across runs; while a
// video advertisement shows, its volume is 0.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioPlayer.h"
#include "game/foundation/EnumNames.h"

#define LASTLINE_MUSIC_MOOD(X) X(menu) X(battle) X(hard)

namespace game {

class MusicPlayer : public AudioPlayer {
public:
    // What a track was written for.
    LASTLINE_DECLARE_ENUM(MOOD, LASTLINE_MUSIC_MOOD);

    struct Track {
        std::shared_ptr<engine::AudioClip> auAudioClip;
        MOOD eMood = MOOD::menu;
    };

    // What the designer set for a track: its resource path and its mood.
    struct TrackDesign {
        std::string auAudioClip;
        MOOD eMood = MOOD::menu;
    };

    // The settings key of the switch.
    static constexpr const char* kSettingsKey = "Music";

    // Whether the battle's scene is the one loaded (the music changes with the scene that
    // stands, not with the one a change is on the way to).
    using BattleLoaded = std::function<bool()>;

    MusicPlayer(std::vector<TrackDesign> design, BattleLoaded battleLoaded);

    // Loads the tracks and takes the audio source on its object.
    void Awake() override;
    // First run: applies the stored switch and starts the music.
    void Start() override;
    // Moves to a fitting track when the mood changed under the playing one.
    void Update() override;

    // Starts a random track of the current mood, unless a fitting one is playing.
    void Play();
    // Starts a random track of the current mood even if music is playing (it may be the same).
    void PlayNewTrack();
    void Stop();

    // The rest of this battle is its hardest part: while `battle` lives (until its scene
    // goes), Play picks the harder tracks.
    void RaiseTension(engine::Component& battle);
    // The mood the game is in now: hard while the tension raised by a battle lasts, battle
    // in the battle scene, menu anywhere else.
    [[nodiscard]] MOOD CurrentMood() const;

    // The stored switch (Mute and SetMute come with AudioPlayer): muted exactly when "Music"
    // is "off"; a missing key is not muted.
    [[nodiscard]] static bool IsMutedInSettings();

private:
    // A track suits the mood it was written for; every track suits a mood none was written
    // for.
    [[nodiscard]] bool Suits(std::size_t track, MOOD mood) const;
    [[nodiscard]] std::size_t CountFor(MOOD mood) const;
    // The position in tracks of the n-th track (from 0) that suits `mood`.
    [[nodiscard]] std::size_t NthFor(MOOD mood, std::size_t n) const;
    // A track of the current mood is assigned to the source and playing.
    [[nodiscard]] bool PlayingFits() const;

private:
    std::vector<TrackDesign> design_;
    BattleLoaded battleLoaded_;
    std::vector<Track> tracks_;  // the designer's tracks that could be loaded
    engine::Ref<engine::Component> tension_;
    std::size_t playing_ = 0;  // the assigned track's position; meaningful while playing
};

LASTLINE_DESCRIBE_ENUM(MusicPlayer::MOOD, LASTLINE_MUSIC_MOOD);

}  // namespace game
