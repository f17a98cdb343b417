#include "game/battle/player/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {

void Bullet::Awake() {
    m_SpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Bullet::SetBullet(WEAPON _weapon, engine::Vec2 _startPos, engine::Vec2 _targetPos,
                       float _angle, float _range, int _damage,
                       std::shared_ptr<const engine::Sprite> _spriteOfBullet,
                       engine::Vec3 _scaleOfBullet) {
    SetBullet(_weapon, _startPos, _targetPos, _angle, _range, _damage);
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) {
        renderer->SetSprite(std::move(_spriteOfBullet));
    }
    transform().SetLocalScale({_scaleOfBullet.x, _scaleOfBullet.y});
}

void Bullet::SetBullet(WEAPON _weapon, engine::Vec2 _startPos, engine::Vec2 _targetPos,
                       float _angle, float _range, int _damage) {
    eWeapon = _weapon;
    vCurrentPos = _startPos;
    transform().SetPosition({_startPos.x, _startPos.y, transform().position().z});
    transform().SetRotation(_angle);
    vTargetPos = _targetPos;
    iDamage = _damage;
    fRange = _range;
}

void Bullet::Update() {
    vCurrentPos = engine::Vec2::MoveTowards(transform().position().xy(), vTargetPos,
                                            fSpeed * engine::Time::deltaTime());
    if (vCurrentPos.x == vTargetPos.x && vCurrentPos.y == vTargetPos.y) {
        BulletComplete();
        landing_ = true;
        gameObject().SetActive(false);
        landing_ = false;
    }
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, transform().position().z});
}

void Bullet::OnDisable() {
    if (!landing_) transform().SetPosition(BattlePools::kParking);
}

void Bullet::BulletComplete() {
    EventHub::PostBulletCompleted(eWeapon, vTargetPos, fRange, iDamage);
}

}  // namespace game
