#pragma once
// A puff of the rocket's smoke: it swells and fades from the moment it is left behind; its
// template's timer takes it away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RocketSmoke : public engine::Component {
public:
    // The puff is gone after `fadeTime`.
    explicit RocketSmoke(float fadeTime) : fadeTime_(fadeTime) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

public:
    engine::Vec2 growth{0.01f, 0.01f};  // per frame

private:
    float fadeTime_;
    engine::Ref<engine::SpriteRenderer> picture_;
    engine::Color color_ = engine::Color::White();
    engine::Vec2 startScale_{1.0f, 1.0f};
    engine::Vec2 scale_{1.0f, 1.0f};
    float age_ = 0.0f;
};

}  // namespace game
