#pragma once
// The shotguns: a wide pellet that lands as a shotgun blast, whichever of the two fired it.
// The gun does not announce its last round when it fires it: the next pull finds it empty.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/HandOfWeapon.h"

namespace game {

class Gun_Shotgun : public HandOfWeapon {
public:
    void Shot() override;

public:
    engine::Ref<engine::GameObject> _bullet;
    engine::Vec2 vTargetOfBullet{};
    float fAngelZ = 0.0f;
};

}  // namespace game
