/*
 * Flies a shell in a level line to a random landing point chosen in Start, then bursts and
 * destroys it in Update.
 */
#include "game/battle/zombies/shots/BulletBoss_Soldier.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace game {

void BulletBoss_Soldier::Awake() {
    _gameobject = &gameObject();
    vCurrentPos = transform().position().xy();
}

void BulletBoss_Soldier::Start() {
    vTargetPos = {engine::Random::Range(kLandingXMin, kLandingXMax), transform().position().y};
}

void BulletBoss_Soldier::Update() {
    if (IsBeingDestroyed()) return;  // it has burst this frame
    vCurrentPos = engine::Vec2::MoveTowards(transform().position().xy(), vTargetPos,
                                            fSpeed * engine::Time::deltaTime());
    // The transform still holds the last frame's place here, so the puff appears behind the shell.
    LeaveSmoke(_time, transform().position().xy());
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
    // Relies on MoveTowards ending exactly on the target.
    if (vCurrentPos == vTargetPos) {
        BurstShell(static_cast<float>(iDamage), vTargetPos);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
