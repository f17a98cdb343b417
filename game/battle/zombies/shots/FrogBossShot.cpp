#include "game/battle/zombies/shots/FrogBossShot.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace game {

void FrogBossShot::Start() {
    m_gameobject = &gameObject();
    vTagetPos = ArcLandingPoint();
    vOriginalPos = transform().position().xy();
}

void FrogBossShot::Update() {
    if (IsBeingDestroyed()) return;  // it has burst this frame
    fTimeBezier += engine::Time::deltaTime() * fSpeed;
    vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, kShellArcHeight, fTimeBezier);
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
    LeaveSmoke(_time, vCurrentPos);
    if (fTimeBezier >= kShellBurstAt) {
        BurstShell(static_cast<float>(iDamage), vCurrentPos);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
