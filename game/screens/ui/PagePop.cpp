/*
 * A countdown drives the scale: Play starts it, Update runs it to zero, and OnDisable restores
 * full size so that a board hidden midway does not stay small.
 */
#include "game/screens/ui/PagePop.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game::ui {

void PagePop::Play() {
    left_ = kSeconds;
    SetScale(kStartScale);
}

void PagePop::Update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - engine::Time::unscaledDeltaTime());
    const float done = 1.0f - left_ / kSeconds;
    // Fast at first, then slowing: at half time eased is 0.75, which gives a scale of 0.985.
    const float eased = 1.0f - (1.0f - done) * (1.0f - done);
    SetScale(kStartScale + (1.0f - kStartScale) * eased);
}

void PagePop::OnDisable() {
    left_ = 0.0f;
    SetScale(1.0f);
}

void PagePop::SetScale(float scale) {
    transform().SetLocalScale({scale, scale});
}

}  // namespace game::ui
