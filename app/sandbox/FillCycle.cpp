/*
 * Wraps a running clock into the period with fmod and hands its fraction, reversed when draining,
 * to the Image on the same object.
 */
#include "app/sandbox/FillCycle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace sandbox {

void FillCycle::Update() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image || seconds_ <= 0.0f) return;
    time_ = std::fmod(time_ + engine::Time::deltaTime(), seconds_);
    float f = time_ / seconds_;
    image->SetFillAmount(draining_ ? 1.0f - f : f);
}

}  // namespace sandbox
