/*
 * Turns requests for effects into one-shot plays on a single audio source. Awake fills a table of
 * clips, either from the design list or from paths derived from the enum, and the play methods
 * then use a SOUND's numeric value as the position in that table. Gun and zombie requests are
 * first reduced to one SOUND and end in PlaySound, so its checks cover them too. Before Awake the
 * table is empty and requests do nothing.
 */
#include "game/audio/SoundPlayer.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/audio/PlayableClip.h"
#include "game/foundation/Vocabulary.h"

namespace game {

namespace {

using SOUND = SoundPlayer::SOUND;
using WEAPON = Kinds::WEAPON;

// Each count is the length of a run of consecutive SOUND members, so it must change together with
// the enum.
constexpr int kZombieDeaths = 3;
constexpr int kZombieGroans = 5;
constexpr int kZombieStrikes = 5;

std::optional<SOUND> GunSound(WEAPON weapon) {
    switch (weapon) {
        case WEAPON::colt_python:
            return SOUND::sfx_gun_glock;
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel:
            return SOUND::sfx_gun_shotgun;
        case WEAPON::fn_p90:
            return SOUND::sfx_gun_ar15;
        case WEAPON::ak47:
            return SOUND::sfx_gun_ak;
        case WEAPON::m16:
            return SOUND::sfx_gun_m16;
        case WEAPON::m134:
            return SOUND::sfx_gun_gunmachine;
        case WEAPON::firegun:
            return SOUND::sfx_gun_firegun;
        case WEAPON::bazoka:
            return SOUND::sfx_gun_bazoka;
        case WEAPON::stun_gun:
            return SOUND::sfx_gun_electric;
    }
    // Reached by a value with no case above; PlayGunSound then stays silent.
    return std::nullopt;
}

}  // namespace

SoundPlayer::SoundPlayer(std::vector<SoundDesign> design)
    : AudioPlayer(kSettingsKey), design_(std::move(design)) {}

void SoundPlayer::Awake() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (design_.empty()) {
        LoadEverySound();
    } else {
        LoadList(design_);
    }
    SetMute(IsMutedInSettings());
}

void SoundPlayer::PlaySound(SOUND sound) {
    auto index = static_cast<std::size_t>(EnumValue(sound));
    // A negative value becomes a huge index in the cast, so this one test rejects both ends.
    if (index >= sounds_.size()) return;
    engine::AudioSource* source = audioSource.Get();
    const auto& clip = sounds_[index].auAudioClip;
    if (source && clip) source->PlayOneShot(clip, 1.0f);
}

void SoundPlayer::PlayGunSound(WEAPON weapon) {
    if (std::optional<SOUND> shot = GunSound(weapon)) PlaySound(*shot);
}

void SoundPlayer::PlayZombieDeath() {
    PlayRandom(SOUND::sfx_zombie_die1, kZombieDeaths);
}

void SoundPlayer::PlayZombieGroan() {
    PlayRandom(SOUND::sfx_zombie_gruzz_1, kZombieGroans);
}

void SoundPlayer::PlayZombieStrike() {
    PlayRandom(SOUND::sfx_zom_attack_1, kZombieStrikes);
}

void SoundPlayer::PlayRandom(SOUND first, int count) {
    const int drawn = engine::Random::Range(0, count);
    // With count 3 the draw is 0, 1 or 2: the first member or one of the two after it.
    PlaySound(static_cast<SOUND>(EnumValue(first) + drawn));
}

bool SoundPlayer::IsMutedInSettings() {
    return StoredMute(kSettingsKey);
}

void SoundPlayer::LoadEverySound() {
    std::vector<SoundDesign> all;
    for (int i = 0; i < EnumCount<SOUND>(); ++i) {
        auto sound = static_cast<SOUND>(i);
        all.push_back({sound, SoundPath(sound)});
    }
    LoadList(all);
}

void SoundPlayer::LoadList(const std::vector<SoundDesign>& design) {
    sounds_.clear();
    // An entry whose clip failed to load is still added, because dropping it would shift every
    // later sound to the wrong position.
    for (const SoundDesign& entry : design)
        sounds_.push_back({entry.eSound, PlayableClip(entry.auAudioClip)});
}

}  // namespace game
