#pragma once
// A lobbed shell without a trail: each time it is shown it leaves from where it stands for a
// random point on the line, flies the arc and bursts at 95 % of it (the blow on the line and a
// big explosion), then hides, ready to be shown again. A copy made for one shot rather than
// taken from a pool is removed instead, so a long battle does not pile up spent shells.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BattleContext;

class LobbedZombieShot : public engine::Component {
public:
    // A shell that takes `damage` from the line.
    LobbedZombieShot(BattleContext& battle, float damage);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Where it aims, once it has set off.
    [[nodiscard]] engine::Vec2 target() const { return target_; }

public:
    float speed = 1.0f;  // with 1 the arc lasts 0.95 s

private:
    std::shared_ptr<BattleContext> battle_;
    float damage_;
    engine::Vec2 from_{};
    engine::Vec2 target_{};
    float progress_ = 0.0f;  // along the arc
};

}  // namespace game
