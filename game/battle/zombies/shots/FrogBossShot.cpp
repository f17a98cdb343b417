/*
 * Flies one stone along its arc, a step per frame, and hands smoke and burst to the shared shell
 * effects.
 */
#include "game/battle/zombies/shots/FrogBossShot.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/Bezier.h"

namespace game {

FrogBossShot::FrogBossShot(BattleContext& battle, int damage)
    : battle_(battle.shared_from_this()), damage_(damage) {}

void FrogBossShot::Start() {
    // The stone must stand at its mouth before this runs, as the arc starts from there.
    target_ = ArcLandingPoint();
    from_ = transform().position().xy();
}

void FrogBossShot::Update() {
    if (IsBeingDestroyed()) return;  // it has burst this frame
    progress_ += engine::Time::deltaTime() * speed;
    engine::Vec2 at = Bezier::Point(from_, target_, kShellArcHeight, progress_);
    transform().SetPosition(engine::Vec3(at, 0.0f));
    LeaveSmoke(*battle_, smokeTimer_, at);
    // A long frame can overshoot: from 0.90, a step of 0.1 bursts it at 1.0.
    if (progress_ >= kShellBurstAt) {
        BurstShell(*battle_, static_cast<float>(damage_), at);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
