/*
 * Flies a pooled shot in a straight line to a given point, reports the hit there and hides the
 * shot for reuse. SetBullet must run before each flight, with the shot already at the muzzle,
 * because it takes the direction from the current position.
 */
#include "game/battle/zombies/shots/ZombieBullet.h"

#include "engine/time/Time.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {

void ZombieBullet::Awake() {
    _gameobject = &gameObject();
    // A renderer that is already linked is kept.
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ZombieBullet::OnDisable() {
    transform().SetPosition(TheObjectPoolingManager::kParking);
}

void ZombieBullet::Update() {
    vCurrentPos = engine::Vec2::MoveTowards(transform().position().xy(), vTargetPos,
                                            fSpeed * engine::Time::deltaTime());
    if (vCurrentPos == vTargetPos) {
        // Reported while the shot is still active, since hiding it runs OnDisable and moves it
        // away.
        BulletComplete();
        // Hidden and parked: it is its pool's again, and nothing moves it back onto the field.
        gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
}

void ZombieBullet::SetBullet(ZOMBIE _zombie, float _damage, engine::Vec2 _to, engine::Vec3 _scale,
                             std::shared_ptr<const engine::Sprite> _sprite) {
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite(_sprite);
    vTargetPos = _to;
    eZombie = _zombie;
    fDamage = _damage;
    transform().SetLocalScale({_scale.x, _scale.y});
    // The shot points the way it flies (the pictures face to the left).
    engine::Vec2 way = _to - transform().position().xy();
    // A shot already at its target has no direction and keeps its old rotation. Flying left gives
    // 0 degrees, and straight down gives 90.
    if (way.SqrLength() > 0.0f) {
        transform().SetRotation(std::atan2(-way.y, -way.x) * engine::kRadToDeg);
    }
}

void ZombieBullet::BulletComplete() {
    // Uses the target, because the transform has not been moved onto it in the landing frame.
    TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
    TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
}

}  // namespace game
