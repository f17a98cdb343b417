#pragma once
// The insects' straight shot, kept in the `bullet_of_zombie` pool: it flies from the muzzle to
// its landing point on the line at its own speed, and where it lands it tells the hub twice:
// first that a zombie's shot burst there (the spark and its sound), then the blow on the line
// with the shooter's damage. It then hides, which parks it and gives it back to its pool.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Kinds.h"

namespace game {

class ZombieShot : public engine::Component {
public:
    using ZOMBIE = Kinds::ZOMBIE;

    // Flying `speed` world units a second, drawn by `picture`.
    ZombieShot(engine::Ref<engine::SpriteRenderer> picture, float speed)
        : picture_(std::move(picture)), speed_(speed) {}

    void OnDisable() override;
    void Update() override;

    // Readies the shot of `shooter` before it is shown: what it deals, where it lands, how
    // large it is and what it looks like.
    void Aim(ZOMBIE shooter, float damage, engine::Vec2 to, engine::Vec2 scale,
             std::shared_ptr<const engine::Sprite> look);

    [[nodiscard]] engine::Vec2 target() const { return target_; }
    [[nodiscard]] float speed() const { return speed_; }

private:
    void Land();

private:
    engine::Ref<engine::SpriteRenderer> picture_;
    float speed_;
    ZOMBIE shooter_ = ZOMBIE::ruoi;
    float damage_ = 0.0f;
    engine::Vec2 target_{};
};

}  // namespace game
