/*
 * Derives height, size and alpha from one looping clock, whose negative start is a delay spent
 * invisible at the start point.
 */
#include "app/sandbox/FloatingNumber.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"

namespace sandbox {

void FloatingNumber::Update() {
    auto* text = gameObject().GetComponent<engine::TextMesh>();
    if (!text) return;
    time_ += engine::Time::deltaTime();
    if (time_ >= kLife) time_ -= kLife;
    float t = engine::Clamp01(time_ / kLife);
    transform().SetLocalPosition({start_.x, start_.y + t * 1.2f, start_.y});
    // Grows from 0.6 to 1.2 over the first 15% of the life, then shrinks slowly to 1.03.
    float pop = t < 0.15f ? 0.6f + t / 0.15f * 0.6f : 1.2f - (t - 0.15f) * 0.2f;
    transform().SetLocalScale({pop, pop});
    text->SetColor(text->color().WithAlpha(time_ < 0.0f ? 0.0f : 1.0f - t * t));
}

}  // namespace sandbox
