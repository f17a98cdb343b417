#pragma once
// The general's cannon shell: made at the cannon's mouth for each shot, it flies straight along
// its height to a point on the line, trailing smoke, and bursts there (the blow on the line and
// a big explosion); then it is gone. A shell that has burst does nothing more, even in the frame
// in which it goes.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/zombies/shots/ShellEffects.h"

namespace game {

class SoldierBossShot : public engine::Component {
public:
    // Where it comes down: at its own height, somewhere on the line.
    static constexpr float kLandingXMin = -8.5f;
    static constexpr float kLandingXMax = -6.5f;

    // A shell flying `speed` units a second that takes `damage` from the line.
    SoldierBossShot(BattleContext& battle, float speed, int damage);

    void Start() override;
    void Update() override;

    // Where it comes down, once it has set off.
    [[nodiscard]] engine::Vec2 target() const { return target_; }

private:
    std::shared_ptr<BattleContext> battle_;
    float speed_;
    int damage_;
    engine::Vec2 target_{};
    float smokeTimer_ = kSmokeEvery;
};

}  // namespace game
