#include "game/battle/defense/ThrownSupport.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/foundation/EventHub.h"

namespace game {

void ThrownSupport::Awake() {
    m_gameobject = &gameObject();
}

void ThrownSupport::SetMove(engine::Vec2 _from, engine::Vec2 _to) {
    vFrom = _from;
    vTo = _to;
    _time = 0.0f;
    _allowMove = true;
}

void ThrownSupport::Update() {
    if (!_allowMove) return;
    const float dt = engine::Time::deltaTime();
    // Nothing spins while the battle stands still.
    if (dt > 0.0f) vEuler.z -= kSpinPerFrame;
    // The arc ends at the finger: a long frame must not carry the item on past it.
    _time = std::min(_time + dt * fSpeed, 1.0f);
    vCurrentPos = m_bezier.GetBezier(vFrom, vTo, fHigh, _time);
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, transform().position().z});
    transform().SetRotation(vEuler.z);
    if (_time < 1.0f) return;
    _allowMove = false;
    EventHub::PostSupportCompleted(eSupport, vCurrentPos);
    gameObject().SetActive(false);
}

}  // namespace game
