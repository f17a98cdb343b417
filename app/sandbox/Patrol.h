#pragma once
// The showcase character walks to and fro along the ground, turning at each end by
// mirroring its whole hierarchy, and stops to wave now and then.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace sandbox {

class Patrol final : public engine::Component {
public:
    Patrol(float left, float right, float speed) : left_(left), right_(right), speed_(speed) {}

    [[nodiscard]] int waves() const { return waves_; }

    void Start() override;
    void Update() override;

private:
    engine::Animator* animator_ = nullptr;
    float left_;
    float right_;
    float speed_;
    float direction_ = 1.0f;
    float untilWave_ = 3.0f;
    int waves_ = 0;
};

}  // namespace sandbox
