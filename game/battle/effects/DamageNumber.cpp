/*
 * Animates a number from the point where it was enabled, so its object must be placed before it is
 * activated.
 */
#include "game/battle/effects/DamageNumber.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace game {

void DamageNumber::OnEnable() {
    age_ = 0.0f;
    start_ = transform().position();
    drift_ = engine::Random::Range(-motion_.drift, motion_.drift);
    if (engine::TextMesh* text = text_.Get()) {
        color_ = text->color().WithAlpha(1.0f);
        text->SetColor(color_);
    }
}

void DamageNumber::Update() {
    age_ += engine::Time::deltaTime();
    float t = engine::Clamp01(age_ / motion_.seconds);
    // Quick at first, then settling: the number pops out of the hit.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // At half its life t is 0.5 and eased 0.75, so a rise of 0.9 has already covered 0.675.
    transform().SetPosition({start_.x + drift_ * eased, start_.y + motion_.rise * eased, start_.z});
    if (engine::TextMesh* text = text_.Get()) {
        // Opaque for the first 60 percent, then fading evenly: t of 0.8 gives alpha 0.5.
        text->SetColor(color_.WithAlpha(t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f));
    }
}

void DamageNumber::Show(int blow) {
    engine::TextMesh* text = text_.Get();
    if (!text) return;
    std::string shown = "-";
    shown += std::to_string(blow);
    text->SetText(std::move(shown));
}

}  // namespace game
