#pragma once
// How one piece of the defence line looks: whole, then its first damaged look below 60 % of
// its own hit points and its second below 30 %.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class DefenseLook : public engine::Component {
public:
    static constexpr float kDamaged1 = 0.6f;
    static constexpr float kDamaged2 = 0.3f;

    // The piece's three pictures.
    struct Looks {
        std::shared_ptr<const engine::Sprite> whole;
        std::shared_ptr<const engine::Sprite> damaged;
        std::shared_ptr<const engine::Sprite> ruined;
    };

    // Drawn by `picture`.
    DefenseLook(engine::Ref<engine::SpriteRenderer> picture, Looks looks)
        : picture_(std::move(picture)), looks_(std::move(looks)) {}

    // Shows the look for `share` (0..1) of the piece's hit points.
    void ShowShare(float share);

private:
    engine::Ref<engine::SpriteRenderer> picture_;
    Looks looks_;
};

}  // namespace game
