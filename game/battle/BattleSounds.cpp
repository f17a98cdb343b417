/*
 * Forwards battle sound requests to the sound and music players, looking up the player's Instance
 * afresh on each call, so a request made while that player is absent is dropped.
 */
#include "game/battle/BattleSounds.h"

#include "game/audio/MusicManager.h"
#include "game/audio/TheSoundManager.h"

namespace game {

void BattleSounds::PlaySound(SOUND _sound) {
    if (TheSoundManager* sound = TheSoundManager::Instance.Get()) sound->PlaySound(_sound);
}

void BattleSounds::PlayGunSound(TheEnumManager::WEAPON _weapon) {
    if (TheSoundManager* sound = TheSoundManager::Instance.Get()) sound->PlayGunSound(_weapon);
}

void BattleSounds::ZombieGruzz() {
    if (TheSoundManager* sound = TheSoundManager::Instance.Get()) sound->ZombieGruzz();
}

void BattleSounds::ZombieAttack() {
    if (TheSoundManager* sound = TheSoundManager::Instance.Get()) sound->ZombieAttack();
}

void BattleSounds::ZombieExplosion() {
    if (TheSoundManager* sound = TheSoundManager::Instance.Get()) sound->ZombieExplosion();
}

void BattleSounds::RestartMusic() {
    if (MusicManager* music = MusicManager::Instance.Get()) {
        music->Stop();
        music->Play();
    }
}

// The last wave calls this before RestartMusic, so the tension is already raised when the music
// starts again.
void BattleSounds::RaiseTension(engine::Component& _battle) {
    if (MusicManager* music = MusicManager::Instance.Get()) music->RaiseTension(_battle);
}

}  // namespace game
