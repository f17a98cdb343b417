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

    using GunHand::GunHand;

    void Fire() override;
    // The path of a rocket aimed at `target`: the points of the path its distance picks, from
    // the muzzle on, the last of them moved onto the touch.
    const std::vector<engine::Vec2>& PlanPath(engine::Vec2 target);
    // The rocket leaves.
    void Launch();

public:
    // Set by its template: the three paths, each a group of points.
    engine::Ref<engine::GameObject> farPath;
    engine::Ref<engine::GameObject> nearPath;
    engine::Ref<engine::GameObject> closePath;

private:
    std::vector<engine::Vec2> path_;  // the last path planned
};

}  // namespace game
