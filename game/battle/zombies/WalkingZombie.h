#pragma once
// The walkers, the dog and the spiders: straight at the defence line and into melee, with
// their own walk, attack and death clips. A walker starts its walk at a random point of the
// clip, so a crowd does not step in unison.

#include <string>

#include "game/battle/zombies/Zombie.h"

namespace game {

class WalkingZombie : public Zombie {
public:
    using Zombie::Zombie;

    void PlayStatus(ZOMBIE_STATUS status) override;

public:
    // Names of the clips the animator plays (empty: none).
    std::string walkClip;
    std::string attackClip;
    std::string dieClip;
};

}  // namespace game
