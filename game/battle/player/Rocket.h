#pragma once
// The bazooka's rocket: it flies from point to point of its path at half a unit a frame,
// leaving smoke, turns toward each next point, and lands once on the last one with a blast.
// While the battle is paused or over it stands where it is, and flies on when play resumes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Rocket : public engine::Component {
public:
    static constexpr float kStepPerFrame = 0.5f;
    static constexpr float kSmokeEvery = 0.03f;
    static constexpr float kTurnPerPoint = 30.0f;

    void Update() override;

    void Setup(const std::vector<engine::Vec2>& _list, float _range, int _damage);
    void CopyList(const std::vector<engine::Vec2>& _from, std::vector<engine::Vec2>& _to);
    void Smock();
    void Rotation(engine::Vec2 _targetpos);

public:
    std::vector<engine::Vec2> PATH;
    int iTotalPoinOnPath = 0;
    int iIndexOfPath = 0;
    bool bAllowMove = false;
    int iDamage = 0;
    float fRange = 0.0f;
    engine::Vec2 vCurrentPos{};
    engine::Vec2 vTargetPos{};
    float m_quaGoalDirection = 0.0f;  // degrees
    engine::Vec2 moveDirection{};
    float angle = 0.0f;
    engine::Ref<engine::GameObject> _smock;
    float _time = kSmokeEvery;
};

}  // namespace game
