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

    explicit Bullet(float speed = 20.0f) : fSpeed(speed) {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Sets the flight, with the gun's picture and scale of the projectile.
    void SetBullet(WEAPON _weapon, engine::Vec2 _startPos, engine::Vec2 _targetPos, float _angle,
                   float _range, int _damage, std::shared_ptr<const engine::Sprite> _spriteOfBullet,
                   engine::Vec3 _scaleOfBullet);
    // The same, keeping the template's own look.
    void SetBullet(WEAPON _weapon, engine::Vec2 _startPos, engine::Vec2 _targetPos, float _angle,
                   float _range, int _damage);
    virtual void BulletComplete();

public:
    WEAPON eWeapon = WEAPON::colt_python;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Vec2 vTargetPos{};
    engine::Vec2 vCurrentPos{};
    float fSpeed;  // world units per second
    int iDamage = 0;
    float fRange = 0.0f;

private:
    bool landing_ = false;  // it is being hidden by its own landing
};

}  // namespace game
