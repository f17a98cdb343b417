#pragma once
// The revolver and the rifles: each shot spends one round and sends one bullet of the gun's
// own kind, picture and scale toward the touch, spread a little, turned along its flight.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"

namespace game {

class BulletGun : public GunHand {
public:
    void Shot() override;

public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Vec2 vTargetOfBullet{};
    float aimAngle = 0.0f;
};

}  // namespace game
