#include "game/battle/zombies/WalkingZombie.h"

#include "engine/platform/Random.h"

namespace game {

void WalkingZombie::AnimatorPlay(ZOMBIE_STATUS _status) {
    switch (_status) {
        case ZOMBIE_STATUS::moving:
            if (!aniMove.empty()) PlayClip(aniMove, engine::Random::Range(0.0f, 1.0f));
            break;
        case ZOMBIE_STATUS::attack:
            if (!aniAttack.empty()) PlayClip(aniAttack);
            break;
        case ZOMBIE_STATUS::die:
            if (!aniDie.empty()) PlayClip(aniDie);
            break;
    }
}

}  // namespace game
