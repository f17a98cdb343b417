#pragma once
// A lobbed shell without a trail: each time it is shown it leaves from where it stands for a
// random point on the line, flies the arc and bursts at 95 % of it (the blow on the line and a
// big explosion), then hides, ready to be shown again. A copy made for one shot rather than
// taken from a pool is removed instead, so a long battle does not pile up spent shells.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/Bezier.h"
#include "game/foundation/Kinds.h"

namespace game {

class LobbedZombieShot : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The shooter's kind and the blow it deals.
    void SetUp(Kinds::ZOMBIE _zombie, float _Damage);

    Kinds::ZOMBIE eZombie = Kinds::ZOMBIE::boss_mug;
    float fDamage = 0.0f;  // designer-set, or given by SetUp
    Bezier m_Bezier;
    engine::Ref<engine::GameObject> m_gameobject;
    float fSpeed = 1.0f;  // with 1 the arc lasts 0.95 s
    engine::Vec2 vTagetPos{};
    engine::Vec2 vCurrentPos{};
    engine::Vec2 vOriginalPos{};
    float fTimeBezier = 0.0f;
    engine::Ref<engine::GameObject> _effect;
};

}  // namespace game
