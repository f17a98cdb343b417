/*
 * Turns requests for effects into one-shots on one audio source, using the SOUND value itself as
 * the index into LIST_SOUND. Awake fills that list, which therefore has to be in member order,
 * then applies the stored switch and gives the data manager a callback for its own sounds;
 * OnDestroy takes the callback back. Gun shots, random zombie sounds and delayed sounds all end in
 * the immediate PlaySound, which plays through Instance and not through the object it was called
 * on.
 */
#include "game/audio/TheSoundManager.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/audio/PlayableClip.h"
#include "game/catalogue/PersistentInstance.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/TheDataManager.h"

namespace game {

engine::Ref<TheSoundManager> TheSoundManager::Instance;

namespace {

using SOUND = TheSoundManager::SOUND;
using WEAPON = TheEnumManager::WEAPON;

// Each count is the length of a run of consecutive SOUND members that starts at the one given to
// PlayRandom, so it has to change together with the enum.
constexpr int kZombieDeaths = 3;
constexpr int kZombieGroans = 5;
constexpr int kZombieStrikes = 5;

std::optional<SOUND> GunSound(WEAPON _weapon) {
    switch (_weapon) {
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
    return std::nullopt;
}

}  // namespace

TheSoundManager::TheSoundManager(std::vector<SoundDesign> design)
    : AudioPlayer(kSettingsKey), design_(std::move(design)) {}

void TheSoundManager::Awake() {
    if (!TakePersistentInstance(Instance, *this)) return;
    m_audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (design_.empty()) {
        AutoUpdateSoundToList();
    } else {
        LoadList(design_);
    }
    SetMute(GetValueMuteFormData());
    if (TheDataManager* data = TheDataManager::Instance.Get()) {
        // The callback holds a Ref and not a bare pointer, so a call that comes after this player
        // is gone finds nothing and plays nothing.
        data->LINKS.playSound = [self = engine::Ref<TheSoundManager>(this)](SOUND sound) {
            if (TheSoundManager* player = self.Get()) player->PlaySound(sound);
        };
    }
}

void TheSoundManager::OnDestroy() {
    // Keeps the end of a rejected copy from clearing the link that the surviving player made.
    if (Instance.Get() != this) return;
    if (TheDataManager* data = TheDataManager::Instance.Get()) data->LINKS.playSound = nullptr;
}

void TheSoundManager::PlaySound(SOUND _sound) {
    TheSoundManager* player = Instance.Get();
    if (!player) return;
    auto index = static_cast<std::size_t>(EnumValue(_sound));
    // Turns away values beyond the loaded list, as with a short design; a negative value would
    // wrap to a huge index and fail here too.
    if (index >= player->LIST_SOUND.size()) return;
    engine::AudioSource* source = player->m_audioSource.Get();
    const auto& clip = player->LIST_SOUND[index].auAudioClip;
    if (source && clip) source->PlayOneShot(clip, 1.0f);
}

void TheSoundManager::PlaySound(SOUND _sound, float _timeDelay) {
    StartRoutine(IePlaySound(_sound, _timeDelay));
}

engine::Routine TheSoundManager::IePlaySound(SOUND _sound, float _timeDelay) {
    co_await engine::WaitForSecondsRealtime{_timeDelay};
    PlaySound(_sound);
}

void TheSoundManager::PlayGunSound(WEAPON _weapon) {
    if (std::optional<SOUND> shot = GunSound(_weapon)) PlaySound(*shot);
}

void TheSoundManager::ZombieExplosion() {
    PlayRandom(SOUND::sfx_zombie_die1, kZombieDeaths);
}

void TheSoundManager::ZombieGruzz() {
    PlayRandom(SOUND::sfx_zombie_gruzz_1, kZombieGroans);
}

void TheSoundManager::ZombieAttack() {
    PlayRandom(SOUND::sfx_zom_attack_1, kZombieStrikes);
}

void TheSoundManager::PlayRandom(SOUND first, int count) {
    _indexOfZombie = engine::Random::Range(0, count);
    // For the groans a draw of 2 gives the member two after sfx_zombie_gruzz_1; the draw runs from
    // 0 to 4, so the fifth member is the last one reached.
    PlaySound(static_cast<SOUND>(EnumValue(first) + _indexOfZombie));
}

bool TheSoundManager::GetValueMuteFormData() {
    return StoredMute(kSettingsKey);
}

bool TheSoundManager::CheckPlayingSound(SOUND _sound) const {
    const engine::AudioSource* source = m_audioSource.Get();
    if (!source || !source->clip()) return false;
    return source->clip()->name() == EnumName(_sound);
}

void TheSoundManager::AutoUpdateSoundToList() {
    std::vector<SoundDesign> all;
    // Relies on the SOUND values running from 0 without gaps, so that the loop counter is both the
    // member and its place in the list.
    for (int i = 0; i < EnumCount<SOUND>(); ++i) {
        auto sound = static_cast<SOUND>(i);
        all.push_back({sound, SoundPath(sound)});
    }
    LoadList(all);
}

// An effect whose clip cannot be played keeps its entry with an empty clip. Dropping it would move
// every later effect down one index and make PlaySound play the wrong sounds.
void TheSoundManager::LoadList(const std::vector<SoundDesign>& design) {
    LIST_SOUND.clear();
    for (const SoundDesign& entry : design)
        LIST_SOUND.push_back({entry.eSound, PlayableClip(entry.auAudioClip)});
}

}  // namespace game
