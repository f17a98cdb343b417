#include "game/battle/zombies/shots/LobbedZombieShot.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/battle/zombies/shots/ShellEffects.h"

namespace game {

void LobbedZombieShot::OnEnable() {
    m_gameobject = &gameObject();
    vTagetPos = ArcLandingPoint();
    vOriginalPos = transform().position().xy();
}

void LobbedZombieShot::OnDisable() {
    if (gameObject().IsPooled()) transform().SetPosition(BattlePools::kParking);
}

void LobbedZombieShot::Update() {
    if (!isActiveAndEnabled() || IsBeingDestroyed()) return;  // it has burst this frame
    fTimeBezier += engine::Time::deltaTime() * fSpeed;
    vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, kShellArcHeight, fTimeBezier);
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
    if (fTimeBezier < kShellBurstAt) return;
    BurstShell(fDamage, vCurrentPos);
    fTimeBezier = 0.0f;
    if (gameObject().IsPooled()) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

void LobbedZombieShot::SetUp(Kinds::ZOMBIE _zombie, float _Damage) {
    eZombie = _zombie;
    fDamage = _Damage;
}

}  // namespace game
