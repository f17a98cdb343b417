#pragma once
// How one piece of the defence line looks: whole, then its first damaged look below 60 % of
// its own hit points and its second below 30 %.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Kinds.h"

namespace game {

class DefenseLook : public engine::Component {
public:
    static constexpr float kDamaged1 = 0.6f;
    static constexpr float kDamaged2 = 0.3f;

    // Shows the look for `_share` (0..1) of the piece's hit points.
    void ShowShare(float _share);

public:
    Kinds::DEFENSE eDefense = Kinds::DEFENSE::home;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    std::shared_ptr<const engine::Sprite> sprWhole;
    std::shared_ptr<const engine::Sprite> sprDamage1;
    std::shared_ptr<const engine::Sprite> sprDamage2;
};

}  // namespace game
