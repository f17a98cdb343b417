#pragma once
// Moves a sprite round a small circle and turns it, so that a crowd of them keeps the
// renderer busy the way a battle does.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sandbox {

class Drift final : public engine::Component {
public:
    Drift(engine::Vec2 home, float phase) : home_(home), phase_(phase) {}

    void Update() override;

private:
    engine::Vec2 home_;
    float phase_;
};

}  // namespace sandbox
