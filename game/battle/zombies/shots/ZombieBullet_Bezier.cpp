/*
 * Lobs a shell along an arc each time it is enabled and bursts it near the end, after which a
 * pooled shell is hidden and any other is destroyed.
 */
#include "game/battle/zombies/shots/ZombieBullet_Bezier.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/battle/zombies/shots/ShellEffects.h"

namespace game {

void ZombieBullet_Bezier::OnEnable() {
    m_gameobject = &gameObject();
    vTagetPos = ArcLandingPoint();
    // The arc starts wherever the shell stands now, so it must be placed before it is shown.
    vOriginalPos = transform().position().xy();
}

void ZombieBullet_Bezier::OnDisable() {
    if (gameObject().IsPooled()) transform().SetPosition(TheObjectPoolingManager::kParking);
}

void ZombieBullet_Bezier::Update() {
    if (!isActiveAndEnabled() || IsBeingDestroyed()) return;  // it has burst this frame
    fTimeBezier += engine::Time::deltaTime() * fSpeed;
    vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, kShellArcHeight, fTimeBezier);
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
    if (fTimeBezier < kShellBurstAt) return;
    BurstShell(fDamage, vCurrentPos);
    // OnEnable does not reset the curve's progress, so without this a reused shell would burst in
    // its first frame.
    fTimeBezier = 0.0f;
    if (gameObject().IsPooled()) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

void ZombieBullet_Bezier::SetUp(TheEnumManager::ZOMBIE _zombie, float _Damage) {
    eZombie = _zombie;
    fDamage = _Damage;
}

}  // namespace game
