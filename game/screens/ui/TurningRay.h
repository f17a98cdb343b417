#pragma once
// The light rays behind a victory or a reward: they turn 0.2 degrees clockwise every frame,
// however long the frame (so also while the battle is paused beneath the popup).

#include "engine/core/Component.h"

namespace game::ui {

class TurningRay final : public engine::Component {
public:
    static constexpr float kDegreesPerFrame = 0.2f;

    void Update() override;
};

}  // namespace game::ui
