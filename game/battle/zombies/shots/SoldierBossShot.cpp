/*
 * Picks a landing x once, when the shell starts, and takes the shell's own height for y, so the
 * flight is level. Each frame then makes one step scaled by the frame's time, and the frame whose
 * step reaches the target bursts the shell and destroys its object.
 */
#include "game/battle/zombies/shots/SoldierBossShot.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"

namespace game {

SoldierBossShot::SoldierBossShot(BattleContext& battle, float speed, int damage)
    : battle_(battle.shared_from_this()), speed_(speed), damage_(damage) {}

void SoldierBossShot::Start() {
    target_ = {engine::Random::Range(kLandingXMin, kLandingXMax), transform().position().y};
}

void SoldierBossShot::Update() {
    if (IsBeingDestroyed()) return;  // it has burst this frame
    engine::Vec2 at = engine::Vec2::MoveTowards(transform().position().xy(), target_,
                                                speed_ * engine::Time::deltaTime());
    // The puff goes where the shell was before this frame's step, so smoke stays behind it.
    LeaveSmoke(*battle_, smokeTimer_, transform().position().xy());
    transform().SetPosition(engine::Vec3(at, 0.0f));
    if (at == target_) {
        BurstShell(*battle_, static_cast<float>(damage_), target_);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
