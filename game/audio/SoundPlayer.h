#pragma once
// The one sound player: every short effect of the game (clicks, shots, zombie groans,
// explosions) plays through its audio source, each named by a SOUND member whose clip is
// "Sounds/<member>". It lives for the whole run; a later copy destroys its own object.
//
//   if (SoundPlayer* sound = SoundPlayer::Instance.Get())
//       sound->PlaySound(SoundPlayer::SOUND::ui_click_next);
//
// Every call is heard, overlapping what still sounds; there is no limit and no priority.
// The "Sound" switch (settings "on"/"off") mutes it at once and is kept across runs; while a
// video advertisement shows, its volume is 0. A clip that is missing or cannot be read is
// skipped: the log names it once and the game goes on without it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/audio/AudioPlayer.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace game {

class SoundPlayer : public AudioPlayer {
public:
    using SOUND = vocab::SoundPlayer::SOUND;

    // One effect and its clip; the clip is empty when it could not be loaded.
    struct LoadedSound {
        SOUND eSound = SOUND::ui_click_next;
        std::shared_ptr<engine::AudioClip> auAudioClip;
    };

    // What the designer set: one entry per SOUND member, in member order, with the resource
    // path of its clip.
    struct SoundDesign {
        SOUND eSound = SOUND::ui_click_next;
        std::string auAudioClip;
    };

    // The settings key of the switch.
    static constexpr const char* kSettingsKey = "Sound";

    explicit SoundPlayer(std::vector<SoundDesign> design = {});

    // The first player becomes Instance and survives scene loads; a later one destroys its
    // own object. Loads the clips, takes the audio source on its object, applies the stored
    // switch and lets the records below it play through it.
    void Awake() override;
    void OnDestroy() override;

    // Plays the effect at once, over whatever still sounds.
    void PlaySound(SOUND _sound);
    // Plays it after `_timeDelay` seconds of real time, so also while the battle is paused.
    void PlaySound(SOUND _sound, float _timeDelay);
    // The shot of a gun kind; a value that is no gun plays nothing.
    void PlayGunSound(Kinds::WEAPON _weapon);
    // One of the zombie deaths, groans or strikes, chosen at random.
    void PlayZombieDeath();
    void PlayZombieGroan();
    void PlayZombieStrike();

    // The stored switch (Mute and SetMute come with AudioPlayer): muted exactly when "Sound"
    // is "off"; a missing key is not muted.
    [[nodiscard]] static bool IsMutedInSettings();

    // True when the clip assigned to the audio source is the member's. Effects play as
    // one-shots, so this sees only what the designer assigned.
    [[nodiscard]] bool IsAssigned(SOUND _sound) const;
    // Rebuilds LIST_SOUND from "Sounds/<member>" for every member, in member order.
    void LoadEverySound();

    static engine::Ref<SoundPlayer> Instance;

    std::vector<LoadedSound> sounds;
    int _indexOfZombie = 0;

private:
    // Plays the member `first + _indexOfZombie` after drawing the index from 0 to count - 1.
    void PlayRandom(SOUND first, int count);
    engine::Routine IePlaySound(SOUND _sound, float _timeDelay);
    void LoadList(const std::vector<SoundDesign>& design);

    std::vector<SoundDesign> design_;
};

}  // namespace game
