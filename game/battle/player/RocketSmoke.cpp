#include "game/battle/player/RocketSmoke.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void RocketSmoke::Awake() {
    m_gameobject = &gameObject();
    m_SpriteRenderder = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::Vec2 scale = transform().localScale();
    vOriginalScale = {scale.x, scale.y, 1.0f};
    if (engine::SpriteRenderer* renderer = m_SpriteRenderder.Get()) m_Color = renderer->color();
}

void RocketSmoke::OnEnable() {
    age_ = 0.0f;
    vCurrentScale = vOriginalScale;
    transform().SetLocalScale({vCurrentScale.x, vCurrentScale.y});
    if (engine::SpriteRenderer* renderer = m_SpriteRenderder.Get()) renderer->SetColor(m_Color);
}

void RocketSmoke::Update() {
    float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) return;
    age_ += dt;
    vCurrentPos = transform().position();
    vCurrentScale = {vCurrentScale.x + _temp.x, vCurrentScale.y + _temp.y, 1.0f};
    transform().SetLocalScale({vCurrentScale.x, vCurrentScale.y});
    float left = fFadeTime > 0.0f ? std::clamp(1.0f - age_ / fFadeTime, 0.0f, 1.0f) : 0.0f;
    if (engine::SpriteRenderer* renderer = m_SpriteRenderder.Get()) {
        renderer->SetColor(m_Color.WithAlpha(m_Color.a * left));
    }
}

}  // namespace game
