#include "game/battle/BattleSounds.h"

#include "game/progress/TheDataManager.h"

namespace game {

void BattleSounds::PlaySound(SOUND _sound) {
    TheDataManager* manager = TheDataManager::Instance.Get();
    if (manager && manager->LINKS.playSound) manager->LINKS.playSound(_sound);
}

void BattleSounds::ZombieGruzz() {
    PlaySound(SOUND::sfx_zombie_gruzz_1);
}

void BattleSounds::ZombieAttack() {
    PlaySound(SOUND::sfx_zom_attack_1);
}

void BattleSounds::ZombieExplosion() {
    PlaySound(SOUND::sfx_zombie_die1);
}

void BattleSounds::RestartMusic() {}

}  // namespace game
