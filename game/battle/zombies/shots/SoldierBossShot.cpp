#include "game/battle/zombies/shots/SoldierBossShot.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace game {

void SoldierBossShot::Awake() {
    _gameobject = &gameObject();
    vCurrentPos = transform().position().xy();
}

void SoldierBossShot::Start() {
    vTargetPos = {engine::Random::Range(kLandingXMin, kLandingXMax), transform().position().y};
}

void SoldierBossShot::Update() {
    if (IsBeingDestroyed()) return;  // it has burst this frame
    vCurrentPos = engine::Vec2::MoveTowards(transform().position().xy(), vTargetPos,
                                            fSpeed * engine::Time::deltaTime());
    LeaveSmoke(_time, transform().position().xy());
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
    if (vCurrentPos == vTargetPos) {
        BurstShell(static_cast<float>(iDamage), vTargetPos);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
