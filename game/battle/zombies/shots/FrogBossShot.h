#pragma once
// The frog king's stone: made at its mouth for each shot, lobbed high along an arc to a random
// point on the line, trailing smoke; it bursts at 95 % of its arc (the blow on the line and a big
// explosion), just short of where it aimed, and is gone. A stone that has burst does nothing
// more, even in the frame in which it goes.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/zombies/shots/ShellEffects.h"

namespace game {

class FrogBossShot : public engine::Component {
public:
    // A stone that takes `damage` from the line.
    FrogBossShot(BattleContext& battle, int damage);

    void Start() override;
    void Update() override;

    // Where it aims, once it has set off.
    [[nodiscard]] engine::Vec2 target() const { return target_; }

public:
    float speed = 1.0f;  // with 1 the arc lasts 0.95 s

private:
    std::shared_ptr<BattleContext> battle_;
    int damage_;
    engine::Vec2 from_{};
    engine::Vec2 target_{};
    float progress_ = 0.0f;  // along the arc
    float smokeTimer_ = kSmokeEvery;
};

}  // namespace game
