#pragma once
// A projectile that flies straight from the muzzle to its landing point at its template's
// speed, without looking at what it passes, and there announces its landing with the gun's
// kind, the point, the blast radius and the damage; the zombies near the point take the hit.
// It then hides, which gives it back to its pool. Hidden any other way (the battle closing),
// it waits far off the battlefield.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Kinds.h"

namespace game {

class Bullet : public engine::Component {
public:
    using WEAPON = Kinds::WEAPON;

    // How a gun's bullet looks.
    struct Look {
        std::shared_ptr<const engine::Sprite> picture;
        engine::Vec2 scale{1.0f, 1.0f};
    };

    // Flying `speed` world units a second, drawn by `picture`.
    Bullet(engine::Ref<engine::SpriteRenderer> picture, float speed)
        : picture_(std::move(picture)), speed_(speed) {}

    void Update() override;
    void OnDisable() override;

    // Sends it from `from` to `to`, turned to `angle`, as a shot of `gun` with its blast and
    // damage, in the gun's own look.
    void Fly(WEAPON gun, engine::Vec2 from, engine::Vec2 to, float angle, float range, int damage,
             const Look& look);
    // The same, in the template's own look.
    void Fly(WEAPON gun, engine::Vec2 from, engine::Vec2 to, float angle, float range, int damage);

private:
    void Land();

private:
    engine::Ref<engine::SpriteRenderer> picture_;
    float speed_;
    WEAPON gun_ = WEAPON::colt_python;
    engine::Vec2 target_{};
    int damage_ = 0;
    float range_ = 0.0f;
    bool landing_ = false;  // it is being hidden by its own landing
};

}  // namespace game
