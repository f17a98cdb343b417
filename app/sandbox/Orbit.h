#pragma once
// Swings a line's far end to and fro about its near end, like a searchlight.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sandbox {

class Orbit final : public engine::Component {
public:
    Orbit(engine::Vec2 centre, float radius, float aimDegrees, float swingDegrees)
        : centre_(centre), radius_(radius), aim_(aimDegrees), swing_(swingDegrees) {}

    void Update() override;

private:
    engine::Vec2 centre_;
    float radius_;
    float aim_;
    float swing_;
    float phase_ = 0.0f;
};

}  // namespace sandbox
