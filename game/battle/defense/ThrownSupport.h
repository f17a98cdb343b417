#pragma once
// A thrown support in flight: it spins along an arc from the soldier's hand to the aimed
// point (the big bomb, starting straight above its point, drops) and goes off there, which the
// zombies, the effects and the start target hear. Then it hides and is back in its pool.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/Bezier.h"
#include "game/foundation/Kinds.h"

namespace game {

class ThrownSupport : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    static constexpr float kSpinPerFrame = 5.0f;

    ThrownSupport(SUPPORT support, float speed) : eSupport(support), fSpeed(speed) {}

    void Awake() override;
    void Update() override;

    void SetMove(engine::Vec2 _from, engine::Vec2 _to);

public:
    SUPPORT eSupport;
    engine::Ref<engine::GameObject> m_gameobject;
    Bezier m_bezier;
    float fSpeed;  // progress along the arc per second
    float fHigh = 2.0f;
    float _time = 0.0f;
    bool _allowMove = false;
    engine::Vec2 vCurrentPos{};
    engine::Vec2 vFrom{};
    engine::Vec2 vTo{};
    engine::Vec3 vEuler{};
};

}  // namespace game
