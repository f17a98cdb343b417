#pragma once
// The flame gun: each shot throws a flame that keeps its own look, grows and spins as it
// flies, and sets the zombies where it lands on fire instead of hitting them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"

namespace game {

class FlameGun : public GunHand {
public:
    void Shot() override;

public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Vec2 vTargetOfBullet{};
};

}  // namespace game
