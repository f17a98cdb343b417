#pragma once
// Fills an image from empty to full again and again (a cooldown ring, a draining bar).

#include "engine/core/Component.h"

namespace sandbox {

class FillCycle final : public engine::Component {
public:
    explicit FillCycle(float seconds, bool draining = false)
        : seconds_(seconds), draining_(draining) {}

    void Update() override;

private:
    float seconds_;
    bool draining_;
    float time_ = 0.0f;
};

}  // namespace sandbox
