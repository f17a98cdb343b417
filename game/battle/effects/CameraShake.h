#pragma once
// Shakes the battle camera for the heavy blows: a bazooka rocket, a grenade, a big bomb. A
// shake of level k lasts (k + 1) x 0.03, counted down at half speed, so twice that in game
// time; a new shake replaces what is left of the running one. With the player's "reduce
// motion" on, a shake runs its course with the camera standing still (it draws its random
// offsets all the same, so the battle's dice fall as they would).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class BattleContext;

class CameraShake : public engine::Component {
public:
    using LEVEL = vocab::CameraShake::LEVEL;

    explicit CameraShake(BattleContext& battle);

    void OnEnable() override;
    void Update() override;

    void Shake(LEVEL level);

    [[nodiscard]] bool shaking() const { return shaking_; }
    // The shake's time left, in its own count.
    [[nodiscard]] float timeLeft() const { return timeLeft_; }

public:
    float amount = 0.1f;    // how far the camera strays
    float decrease = 0.5f;  // how fast the time left runs down

private:
    std::shared_ptr<BattleContext> battle_;
    engine::Vec3 restPosition_{};
    bool shaking_ = false;
    float timeLeft_ = 0.0f;
};

}  // namespace game
