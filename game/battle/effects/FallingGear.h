#pragma once
// A hat or shield knocked off a zombie: the piece's own picture tumbles back and falls to the
// ground, and fades. Its life timer hides it (back to the remove_item pool).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FallingGear : public engine::Component {
public:
    // How the piece falls (its look).
    struct Motion {
        float throwSpeed = 1.6f;  // world units a second, up and back to the right at first
        float gravity = 9.0f;
        float fall = 0.9f;    // how far below its start the piece comes to rest
        float spin = 320.0f;  // degrees a second while it flies
        float seconds = 1.0f;
    };

    // The piece drawn by `piece`, falling as `motion` says.
    FallingGear(engine::Ref<engine::SpriteRenderer> piece, Motion motion)
        : piece_(std::move(piece)), motion_(motion) {}

    void OnEnable() override;
    void Update() override;

    // The piece to show.
    void Show(std::shared_ptr<const engine::Sprite> picture);

private:
    engine::Ref<engine::SpriteRenderer> piece_;
    Motion motion_;
    float age_ = 0.0f;
    engine::Vec3 start_{};
    engine::Vec2 velocity_{};
    float spin_ = 0.0f;
};

}  // namespace game
