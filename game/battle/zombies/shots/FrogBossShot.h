#pragma once
// The frog king's stone: made at its mouth for each shot, lobbed high along an arc to a random
// point on the line, trailing smoke; it bursts at 95 % of its arc (the blow on the line and a big
// explosion), just short of where it aimed, and is gone. A stone that has burst does nothing
// more, even in the frame in which it goes.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/Bezier.h"
#include "game/battle/zombies/shots/ShellEffects.h"
#include "game/foundation/Kinds.h"

namespace game {

class FrogBossShot : public engine::Component {
public:
    void Start() override;
    void Update() override;

    Kinds::ZOMBIE eZombie = Kinds::ZOMBIE::boss_frog;
    int iDamage = 0;  // designer-set
    Bezier m_Bezier;
    engine::Ref<engine::GameObject> m_gameobject;
    float fSpeed = 1.0f;  // with 1 the arc lasts 0.95 s
    engine::Vec2 vTagetPos{};
    engine::Vec2 vCurrentPos{};
    engine::Vec2 vOriginalPos{};
    float fTimeBezier = 0.0f;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _smock;
    float _time = kSmokeEvery;
};

}  // namespace game
