#pragma once
// The flame gun: each shot throws a flame that keeps its own look, grows and spins as it
// flies, and sets the zombies where it lands on fire instead of hitting them.

#include "game/battle/player/GunHand.h"

namespace game {

class FlameGun : public GunHand {
public:
    using GunHand::GunHand;

    void Fire() override;
};

}  // namespace game
