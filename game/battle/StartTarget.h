#pragma once
// The start target on the battlefield: nothing comes until the player's first shot lands on it
// (within 2 units), a grenade lands near it (within 4) or a big bomb lands anywhere. Then it
// blows up and the first wave starts; it is hidden for good, so the level starts once. A shot's
// damage shows on the target's bar.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class StartTarget : public engine::Component {
public:
    static constexpr int kFullHp = 20;
    static constexpr float kShotReach = 2.0f;
    static constexpr float kGrenadeReach = 4.0f;
    // The bar's fill at full hit points (it shrinks in x).
    static constexpr engine::Vec2 kBarScale{1.0f, 0.9f};

    // With the fill of its bar.
    StartTarget(BattleContext& battle, engine::Ref<engine::GameObject> barFill);

    void OnEnable() override;
    void OnDisable() override;

    void HandleShotLanded(Kinds::WEAPON gun, engine::Vec2 at, float range, int damage);
    void HandleSupportLanded(Kinds::SUPPORT support, engine::Vec2 at);

    [[nodiscard]] int hp() const { return hp_; }

private:
    // The bar shows the hit points left.
    void ShowHp();
    // The first wave starts; the target blows up and goes.
    void Blow();

private:
    std::shared_ptr<BattleContext> battle_;
    engine::Ref<engine::GameObject> barFill_;
    int hp_ = kFullHp;
};

}  // namespace game
