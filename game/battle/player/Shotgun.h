#pragma once
// The shotguns: a wide pellet that lands as a shotgun blast, whichever of the two fired it.
// The gun does not announce its last round when it fires it: the next pull finds it empty.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"

namespace game {

class Shotgun : public GunHand {
public:
    void Shot() override;

public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Vec2 vTargetOfBullet{};
    float aimAngle = 0.0f;
};

}  // namespace game
