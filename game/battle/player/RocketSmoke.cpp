/*
 * Swells and fades one puff of smoke. Awake records the scale and colour it was made with,
 * OnEnable restores them so a reused puff starts fresh, and Update works from there.
 */
#include "game/battle/player/RocketSmoke.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void RocketSmoke::Awake() {
    picture_ = gameObject().GetComponent<engine::SpriteRenderer>();
    startScale_ = transform().localScale();
    if (engine::SpriteRenderer* renderer = picture_.Get()) color_ = renderer->color();
}

void RocketSmoke::OnEnable() {
    age_ = 0.0f;
    scale_ = startScale_;
    transform().SetLocalScale({scale_.x, scale_.y});
    if (engine::SpriteRenderer* renderer = picture_.Get()) renderer->SetColor(color_);
}

void RocketSmoke::Update() {
    float dt = engine::Time::deltaTime();
    // Growth is added per frame without dt, so this return is what holds the size while time
    // stands still.
    if (dt <= 0.0f) return;
    age_ += dt;
    scale_ = {scale_.x + growth.x, scale_.y + growth.y};
    transform().SetLocalScale({scale_.x, scale_.y});
    // With a fade time of 0.5, an age of 0.25 leaves half of the original alpha.
    float left = fadeTime_ > 0.0f ? std::clamp(1.0f - age_ / fadeTime_, 0.0f, 1.0f) : 0.0f;
    if (engine::SpriteRenderer* renderer = picture_.Get()) {
        renderer->SetColor(color_.WithAlpha(color_.a * left));
    }
}

}  // namespace game
