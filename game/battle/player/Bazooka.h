#pragma once
// The bazooka: a twentieth of a second after the trigger, a rocket leaves along one of three
// curved paths (far, near or close, by how far right the touch is) whose last point is the
// touch itself, without spread. Putting the gun away in that moment cancels the shot.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"

namespace game {

class Bazooka : public GunHand {
public:
    // The rocket leaves this long after the trigger.
    static constexpr float kLaunchDelay = 0.05f;
    // Beyond kFarFrom the far path, below kCloserUnder the close one, the near one between.
    static constexpr float kFarFrom = 5.7f;
    static constexpr float kCloserUnder = 0.5f;

    void Init() override;
    void Shot() override;
    // The path of a rocket aimed at `_target`.
    void UpdateRoad(engine::Vec2 _target);
    void Deshot();

public:
    engine::Ref<engine::GameObject> objBullet;
    engine::Ref<engine::GameObject> GROUP_PATH_FAR;
    engine::Ref<engine::GameObject> GROUP_PATH_NEAR;
    engine::Ref<engine::GameObject> GROUP_PATH_CLOSER;
    std::vector<engine::Vec2> LIST_PATH;
    int iTotalFar = 0;
    int iTotalNear = 0;
    int iTotalCloser = 0;
};

}  // namespace game
