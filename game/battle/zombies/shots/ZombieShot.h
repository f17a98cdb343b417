#pragma once
// The insects' straight shot, kept in the `bullet_of_zombie` pool: it flies from the muzzle to
// its landing point on the line at its own speed, and where it lands it tells the hub twice:
// first that a zombie's shot burst there (the spark and its sound), then the blow on the line
// with the shooter's damage. It then hides, which parks it and gives it back to its pool.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Kinds.h"

namespace game {

class ZombieShot : public engine::Component {
public:
    using ZOMBIE = Kinds::ZOMBIE;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Readies the shot of `_zombie` before it is shown: what it deals, where it lands, how
    // large it is and what it looks like.
    void SetBullet(ZOMBIE _zombie, float _damage, engine::Vec2 _to, engine::Vec3 _scale,
                   std::shared_ptr<const engine::Sprite> _sprite);
    virtual void BulletComplete();

    ZOMBIE eZombie = ZOMBIE::ruoi;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::GameObject> _gameobject;
    engine::Vec2 vTargetPos{};
    engine::Vec2 vCurrentPos{};
    float fSpeed = 6.0f;  // world units per second; designer-set
    float fDamage = 0.0f;
};

}  // namespace game
