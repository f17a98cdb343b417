#pragma once
// The general's cannon shell: made at the cannon's mouth for each shot, it flies straight along
// its height to a point on the line, trailing smoke, and bursts there (the blow on the line and
// a big explosion); then it is gone. A shell that has burst does nothing more, even in the frame
// in which it goes.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/zombies/shots/ShellEffects.h"
#include "game/foundation/Kinds.h"

namespace game {

class SoldierBossShot : public engine::Component {
public:
    // Where it comes down: at its own height, somewhere on the line.
    static constexpr float kLandingXMin = -8.5f;
    static constexpr float kLandingXMax = -6.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    Kinds::ZOMBIE eZombie = Kinds::ZOMBIE::boss_soldier;
    engine::Ref<engine::GameObject> _gameobject;
    engine::Vec2 vTargetPos{};
    engine::Vec2 vCurrentPos{};
    float fSpeed = 7.0f;  // designer-set
    int iDamage = 0;      // designer-set
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _smock;
    float _time = kSmokeEvery;
};

}  // namespace game
