/*
 * Passes each request on to the sound or music player, fetched from the context's services at the
 * moment of the call. Only a reference to the context is kept, so the context must outlive this
 * object.
 */
#include "game/battle/BattleSounds.h"

#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/battle/BattleContext.h"

namespace game {

void BattleSounds::Play(SOUND sound) {
    battle_.services().sound().PlaySound(sound);
}

void BattleSounds::PlayGun(Kinds::WEAPON gun) {
    battle_.services().sound().PlayGunSound(gun);
}

void BattleSounds::ZombieGrowl() {
    battle_.services().sound().PlayZombieGroan();
}

void BattleSounds::ZombieBlow() {
    battle_.services().sound().PlayZombieStrike();
}

void BattleSounds::ZombieBurst() {
    battle_.services().sound().PlayZombieDeath();
}

void BattleSounds::RestartMusic() {
    MusicPlayer& music = battle_.services().music();
    // Stopped first, so that Play begins afresh instead of meeting a track still running.
    music.Stop();
    music.Play();
}

void BattleSounds::RaiseTension(engine::Component& battle) {
    battle_.services().music().RaiseTension(battle);
}

}  // namespace game
