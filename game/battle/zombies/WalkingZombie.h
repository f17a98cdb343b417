#pragma once
// The walkers, the dog and the spiders: straight at the defence line and into melee, with
// their own walk, attack and death clips. A walker starts its walk at a random point of the
// clip, so a crowd does not step in unison.

#include <string>

#include "game/battle/zombies/Zombie.h"

namespace game {

class WalkingZombie : public Zombie {
public:
    using Zombie::Init;

    void AnimatorPlay(ZOMBIE_STATUS _status) override;

    // Names of the clips the animator plays (empty: none).
    std::string aniMove;
    std::string aniAttack;
    std::string aniDie;
};

}  // namespace game
