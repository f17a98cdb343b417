/*
 * Picks the clip for each status that Zombie::SetStatus and Zombie::Die pass in; a status with an
 * empty clip name leaves the current animation as it is.
 */
#include "game/battle/zombies/WalkingZombie.h"

#include "engine/platform/Random.h"

namespace game {

void WalkingZombie::PlayStatus(ZOMBIE_STATUS status) {
    switch (status) {
        case ZOMBIE_STATUS::moving:
            if (!walkClip.empty()) PlayClip(walkClip, engine::Random::Range(0.0f, 1.0f));
            break;
        case ZOMBIE_STATUS::attack:
            if (!attackClip.empty()) PlayClip(attackClip);
            break;
        case ZOMBIE_STATUS::die:
            if (!dieClip.empty()) PlayClip(dieClip);
            break;
    }
}

}  // namespace game
