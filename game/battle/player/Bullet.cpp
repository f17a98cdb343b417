/*
 * Steps a shot toward its landing point each frame, posts the landing there and hides the object.
 * Fly must set target, damage and range before the first Update.
 */
#include "game/battle/player/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {

void Bullet::Fly(WEAPON gun, engine::Vec2 from, engine::Vec2 to, float angle, float range,
                 int damage, const Look& look) {
    Fly(gun, from, to, angle, range, damage);
    if (engine::SpriteRenderer* renderer = picture_.Get()) renderer->SetSprite(look.picture);
    transform().SetLocalScale({look.scale.x, look.scale.y});
}

void Bullet::Fly(WEAPON gun, engine::Vec2 from, engine::Vec2 to, float angle, float range,
                 int damage) {
    gun_ = gun;
    transform().SetPosition({from.x, from.y, transform().position().z});
    transform().SetRotation(angle);
    target_ = to;
    damage_ = damage;
    range_ = range;
}

void Bullet::Update() {
    engine::Vec2 at = engine::Vec2::MoveTowards(transform().position().xy(), target_,
                                                speed_ * engine::Time::deltaTime());
    // Exact equality works as long as MoveTowards returns the target itself once it lies within
    // one step.
    if (at.x == target_.x && at.y == target_.y) {
        Land();
        // Raised around SetActive so that OnDisable can tell a landing, which stays at the target,
        // from other hiding, which is moved to the parking place.
        landing_ = true;
        gameObject().SetActive(false);
        landing_ = false;
    }
    transform().SetPosition({at.x, at.y, transform().position().z});
}

void Bullet::OnDisable() {
    if (!landing_) transform().SetPosition(BattlePools::kParking);
}

void Bullet::Land() {
    EventHub::PostBulletCompleted(gun_, target_, range_, damage_);
}

}  // namespace game
