#pragma once
// A puff of the rocket's smoke: it swells and fades from the moment it is left behind; its
// template's timer takes it away.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RocketSmoke : public engine::Component {
public:
    // The puff is gone after this long.
    explicit RocketSmoke(float fadeTime = 0.4f) : fFadeTime(fadeTime) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

public:
    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderder;
    engine::Vec3 vCurrentPos{};
    engine::Color m_Color = engine::Color::White();
    engine::Vec3 vOriginalScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 vCurrentScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 _temp{0.01f, 0.01f, 0.0f};  // growth per frame
    float fFadeTime;

private:
    float age_ = 0.0f;
};

}  // namespace game
