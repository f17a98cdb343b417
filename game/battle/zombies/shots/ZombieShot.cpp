#include "game/battle/zombies/shots/ZombieShot.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {

void ZombieShot::OnDisable() {
    transform().SetPosition(BattlePools::kParking);
}

void ZombieShot::Update() {
    engine::Vec2 at = engine::Vec2::MoveTowards(transform().position().xy(), target_,
                                                speed_ * engine::Time::deltaTime());
    if (at == target_) {
        Land();
        // Hidden and parked: it is its pool's again, and nothing moves it back onto the field.
        gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(engine::Vec3(at, 0.0f));
}

void ZombieShot::Aim(ZOMBIE shooter, float damage, engine::Vec2 to, engine::Vec2 scale,
                     std::shared_ptr<const engine::Sprite> look) {
    if (engine::SpriteRenderer* renderer = picture_.Get()) renderer->SetSprite(look);
    target_ = to;
    shooter_ = shooter;
    damage_ = damage;
    transform().SetLocalScale({scale.x, scale.y});
    // The shot points the way it flies (the pictures face to the left).
    engine::Vec2 way = to - transform().position().xy();
    if (way.SqrLength() > 0.0f) {
        transform().SetRotation(std::atan2(-way.y, -way.x) * engine::kRadToDeg);
    }
}

void ZombieShot::Land() {
    EventHub::PostZombieBulletCompleted(shooter_, target_);
    EventHub::PostZombieAttack(damage_);
}

}  // namespace game
