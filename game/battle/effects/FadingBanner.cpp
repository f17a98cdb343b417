/*
 * Runs the banner on an age that restarts at each showing: opaque at first, then a linear fade,
 * then it deactivates itself.
 */
#include "game/battle/effects/FadingBanner.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void FadingBanner::Awake() {
    std::vector<engine::UiElement*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (engine::UiElement* part : found)
        parts_.emplace_back(part);
}

void FadingBanner::OnEnable() {
    age_ = 0.0f;
    // The previous fade left the parts almost clear, so they need their opacity back.
    SetAlpha(1.0f);
}

void FadingBanner::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ < kStands) return;
    // At age 2.8 this is 0.3 / 0.6 = 0.5, half faded.
    float fade = (age_ - kStands) / kFades;
    if (fade >= 1.0f) {
        gameObject().SetActive(false);
        return;
    }
    SetAlpha(1.0f - fade);
}

void FadingBanner::SetAlpha(float alpha) {
    for (const auto& part : parts_) {
        if (engine::UiElement* element = part.Get()) {
            element->SetColor(element->color().WithAlpha(alpha));
        }
    }
}

}  // namespace game
