#pragma once
// The one sound player: every short effect of the game (clicks, shots, zombie groans,
// explosions) plays through its audio source, each named by a SOUND member whose clip is
// "Sounds/<member>". It lives for the whole run (GameManagers::Create makes it), and it is the
// one way a sound is played: the screens' and the battle's helpers ask it.
//
//   services.sound().PlaySound(SoundPlayer::SOUND::ui_click_next);
//
// Every call is heard, overlapping what still sounds; there is no limit and no priority.
// The "Sound" switch (settings "on"/"off") mutes it at once and is kept across runs; while a
// video advertisement shows, its volume is 0. A clip that is missing or cannot be read is
// skipped: the log names it once and the game goes on without it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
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

    // Loads the clips, takes the audio source on its object and applies the stored switch.
    void Awake() override;

    // Plays the effect at once, over whatever still sounds.
    void PlaySound(SOUND sound);
    // The shot of a gun kind; a value that is no gun plays nothing.
    void PlayGunSound(Kinds::WEAPON weapon);
    // One of the zombie deaths, groans or strikes, chosen at random.
    void PlayZombieDeath();
    void PlayZombieGroan();
    void PlayZombieStrike();

    // The stored switch (Mute and SetMute come with AudioPlayer): muted exactly when "Sound"
    // is "off"; a missing key is not muted.
    [[nodiscard]] static bool IsMutedInSettings();

    // Rebuilds the sounds from "Sounds/<member>" for every member, in member order.
    void LoadEverySound();

private:
    // Plays the member `first + n` for n drawn from 0 to count - 1.
    void PlayRandom(SOUND first, int count);
    void LoadList(const std::vector<SoundDesign>& design);

private:
    std::vector<SoundDesign> design_;
    std::vector<LoadedSound> sounds_;
};

}  // namespace game
