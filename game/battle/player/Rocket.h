#pragma once
// The bazooka's rocket: it flies from point to point of its path at half a unit a frame,
// leaving smoke, turns toward each next point, and lands once on the last one with a blast.
// While the battle is paused or over it stands where it is, and flies on when play resumes.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BattleContext;

class Rocket : public engine::Component {
public:
    static constexpr float kStepPerFrame = 0.5f;
    static constexpr float kSmokeEvery = 0.03f;
    static constexpr float kTurnPerPoint = 30.0f;

    explicit Rocket(BattleContext& battle);

    void Update() override;

    // Sets it off along `path` (the first point is where it starts) with its blast and damage.
    void Launch(const std::vector<engine::Vec2>& path, float range, int damage);

private:
    void LeaveSmoke();
    // A turn toward `point`, of at most kTurnPerPoint.
    void TurnToward(engine::Vec2 point);

private:
    std::shared_ptr<BattleContext> battle_;
    std::vector<engine::Vec2> path_;
    std::size_t next_ = 0;  // the point it flies to
    bool flying_ = false;
    int damage_ = 0;
    float range_ = 0.0f;
    engine::Vec2 position_{};
    engine::Vec2 target_{};
    float smokeTimer_ = kSmokeEvery;
};

}  // namespace game
