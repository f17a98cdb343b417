/*
 * Moves the camera by a fresh random offset from its rest position each frame until the count runs
 * out, then puts it back.
 */
#include "game/battle/effects/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"

namespace game {

CameraShake::CameraShake(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void CameraShake::OnEnable() {
    // Offsets are added to this position, never to the last shaken one, so the camera cannot
    // wander off.
    restPosition_ = transform().localPosition();
}

void CameraShake::Update() {
    if (!shaking_) return;
    if (timeLeft_ > 0.0f) {
        const engine::Vec3 offset = engine::Random::insideUnitSphere() * amount;
        transform().SetLocalPosition(battle_->reducedMotion() ? restPosition_
                                                              : restPosition_ + offset);
        timeLeft_ -= engine::Time::deltaTime() * decrease;
    } else {
        timeLeft_ = 0.0f;
        transform().SetLocalPosition(restPosition_);
        shaking_ = false;
    }
}

void CameraShake::Shake(LEVEL level) {
    // Level value 5 gives 0.18, which lasts 0.36 seconds at the default decrease.
    timeLeft_ = static_cast<float>(static_cast<int>(level) + 1) * 0.03f;
    shaking_ = true;
}

}  // namespace game
