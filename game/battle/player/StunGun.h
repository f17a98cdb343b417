#pragma once
// The stun gun: no projectile. A bolt of lightning flashes from the muzzle to the spread aim
// point and the shot lands there in the same frame.

#include <string>

#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"
#include "game/battle/player/LightningBolt.h"

namespace game {

class StunGun : public GunHand {
public:
    // The bolt is drawn this far in front of the battlefield.
    static constexpr float kBoltDepth = -40.0f;

    // A gun whose lightning is made from the template at `boltTemplate`.
    StunGun(BattleContext& battle, std::string boltTemplate)
        : GunHand(battle), boltTemplate_(std::move(boltTemplate)) {}

    // Makes this gun's own copy of the lightning.
    void SetUpGun() override;
    void Fire() override;

private:
    std::string boltTemplate_;
    engine::Ref<LightningBolt> bolt_;
};

}  // namespace game
