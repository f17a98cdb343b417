#pragma once
// The revolver and the rifles: each shot spends one round and sends one bullet of the gun's
// own kind, picture and scale toward the touch, spread a little, turned along its flight.

#include "game/battle/player/GunHand.h"

namespace game {

class BulletGun : public GunHand {
public:
    using GunHand::GunHand;

    void Fire() override;
};

}  // namespace game
