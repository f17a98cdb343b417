/*
 * Flies a shell that can be used again: showing it picks a new arc, and the burst hides it or,
 * outside a pool, destroys it.
 */
#include "game/battle/zombies/shots/LobbedZombieShot.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/Bezier.h"
#include "game/battle/zombies/shots/ShellEffects.h"

namespace game {

LobbedZombieShot::LobbedZombieShot(BattleContext& battle, float damage)
    : battle_(battle.shared_from_this()), damage_(damage) {}

void LobbedZombieShot::OnEnable() {
    target_ = ArcLandingPoint();
    // Read on showing, so the shell must be placed before it is made active.
    from_ = transform().position().xy();
}

void LobbedZombieShot::OnDisable() {
    // Hiding moves a pooled shell away, so it has to be placed anew for each shot.
    if (gameObject().IsPooled()) transform().SetPosition(BattlePools::kParking);
}

void LobbedZombieShot::Update() {
    if (!isActiveAndEnabled() || IsBeingDestroyed()) return;  // it has burst this frame
    progress_ += engine::Time::deltaTime() * speed;
    engine::Vec2 at = Bezier::Point(from_, target_, kShellArcHeight, progress_);
    transform().SetPosition(engine::Vec3(at, 0.0f));
    if (progress_ < kShellBurstAt) return;
    BurstShell(*battle_, damage_, at);
    // Reset before hiding, or the next flight would start past the burst point and end at once.
    progress_ = 0.0f;
    if (gameObject().IsPooled()) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
