#pragma once
// The stun gun: no projectile. A bolt of lightning flashes from the muzzle to the spread aim
// point and the shot lands there in the same frame.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"
#include "game/battle/player/LightningBolt.h"

namespace game {

class StunGun : public GunHand {
public:
    // The bolt is drawn this far in front of the battlefield.
    static constexpr float kBoltDepth = -40.0f;

    // Makes this gun's own copy of the lightning.
    void Init() override;
    void Shot() override;

public:
    std::string objElectricLine;  // template path of the lightning
    engine::Ref<LightningBolt> line_renderer;
    engine::Vec3 vPosStart{};
    engine::Vec3 vTargetOfBullet{};
};

}  // namespace game
