#include "game/battle/BattleSounds.h"

#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"

namespace game {

void BattleSounds::PlaySound(SOUND _sound) {
    if (SoundPlayer* sound = SoundPlayer::Instance.Get()) sound->PlaySound(_sound);
}

void BattleSounds::PlayGunSound(Kinds::WEAPON _weapon) {
    if (SoundPlayer* sound = SoundPlayer::Instance.Get()) sound->PlayGunSound(_weapon);
}

void BattleSounds::ZombieGruzz() {
    if (SoundPlayer* sound = SoundPlayer::Instance.Get()) sound->PlayZombieGroan();
}

void BattleSounds::ZombieAttack() {
    if (SoundPlayer* sound = SoundPlayer::Instance.Get()) sound->PlayZombieStrike();
}

void BattleSounds::ZombieExplosion() {
    if (SoundPlayer* sound = SoundPlayer::Instance.Get()) sound->PlayZombieDeath();
}

void BattleSounds::RestartMusic() {
    if (MusicPlayer* music = MusicPlayer::Instance.Get()) {
        music->Stop();
        music->Play();
    }
}

void BattleSounds::RaiseTension(engine::Component& _battle) {
    if (MusicPlayer* music = MusicPlayer::Instance.Get()) music->RaiseTension(_battle);
}

}  // namespace game
