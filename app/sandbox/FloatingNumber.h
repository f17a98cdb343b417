#pragma once
// A damage number that rises and fades over the battlefield, then starts again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sandbox {

class FloatingNumber final : public engine::Component {
public:
    FloatingNumber(engine::Vec2 start, float delay) : start_(start), time_(-delay) {}

    void Update() override;

private:
    static constexpr float kLife = 1.6f;
    engine::Vec2 start_;
    float time_;
};

}  // namespace sandbox
