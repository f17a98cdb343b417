#include "game/battle/zombies/shots/ZombieShot.h"

#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {

void ZombieShot::Awake() {
    _gameobject = &gameObject();
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ZombieShot::OnDisable() {
    transform().SetPosition(BattlePools::kParking);
}

void ZombieShot::Update() {
    vCurrentPos = engine::Vec2::MoveTowards(transform().position().xy(), vTargetPos,
                                            fSpeed * engine::Time::deltaTime());
    if (vCurrentPos == vTargetPos) {
        BulletComplete();
        // Hidden and parked: it is its pool's again, and nothing moves it back onto the field.
        gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(engine::Vec3(vCurrentPos, 0.0f));
}

void ZombieShot::SetBullet(ZOMBIE _zombie, float _damage, engine::Vec2 _to, engine::Vec3 _scale,
                           std::shared_ptr<const engine::Sprite> _sprite) {
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite(_sprite);
    vTargetPos = _to;
    eZombie = _zombie;
    fDamage = _damage;
    transform().SetLocalScale({_scale.x, _scale.y});
    // The shot points the way it flies (the pictures face to the left).
    engine::Vec2 way = _to - transform().position().xy();
    if (way.SqrLength() > 0.0f) {
        transform().SetRotation(std::atan2(-way.y, -way.x) * engine::kRadToDeg);
    }
}

void ZombieShot::BulletComplete() {
    EventHub::PostZombieBulletCompleted(eZombie, vTargetPos);
    EventHub::PostZombieAttack(fDamage);
}

}  // namespace game
