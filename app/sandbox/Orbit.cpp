/*
 * Advances a phase by frame time and swings the LineRenderer's far end swing_ degrees either side
 * of aim_, a full swing taking about 4.2 seconds.
 */
#include "app/sandbox/Orbit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

namespace sandbox {

void Orbit::Update() {
    auto* line = gameObject().GetComponent<engine::LineRenderer>();
    if (!line) return;
    phase_ += engine::Time::deltaTime();
    float a = (aim_ + swing_ * std::sin(phase_ * 1.5f)) * engine::kDegToRad;
    line->SetPoints(centre_, centre_ + engine::Vec2{std::cos(a), std::sin(a)} * radius_);
}

}  // namespace sandbox
