/*
 * Works out the pose afresh each frame from the clock plus phase_, so equal phases move in step
 * and nothing accumulates.
 */
#include "app/sandbox/Drift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace sandbox {

void Drift::Update() {
    float t = engine::Time::time() + phase_;
    engine::Vec2 p = home_ + engine::Vec2{std::cos(t), std::sin(t * 1.3f)} * 0.3f;
    transform().SetLocalPosition({p.x, p.y, p.y});
    transform().SetLocalRotation(t * 40.0f);
}

}  // namespace sandbox
