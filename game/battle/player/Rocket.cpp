/*
 * Flies a rocket along a list of points and reports where it comes down. Launch copies the path
 * and puts the rocket on its first point; Update then steps position_ toward target_ and takes the
 * next point on each arrival. The steps are reckoned in position_, and the transform is set from
 * it. After the last point the landing is posted with the range and damage given to Launch, and
 * the object is hidden.
 */
#include "game/battle/player/Rocket.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

// The signed turn from `from` to `to`, the short way round, in degrees.
float TurnBetween(float from, float to) {
    // fmod leaves a turn between -360 and 360, so one correction is enough: from 170 to -170 gives
    // -340, which becomes 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

Rocket::Rocket(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void Rocket::Launch(const std::vector<engine::Vec2>& path, float range, int damage) {
    path_.assign(path.begin(), path.end());
    damage_ = damage;
    next_ = 0;
    // The first target is the start itself, so the first Update arrives at once and moves on to
    // point 1. An empty path leaves flying_ false and Update does nothing.
    position_ = target_ = path_.empty() ? engine::Vec2{} : path_.front();
    transform().SetPosition({position_.x, position_.y, transform().position().z});
    range_ = range;
    flying_ = !path_.empty();
}

void Rocket::Update() {
    if (engine::Time::timeScale() != 1.0f || !battle_->rules().playing() || !flying_) return;
    LeaveSmoke();
    position_ = engine::Vec2::MoveTowards(position_, target_, kStepPerFrame);
    transform().SetPosition({position_.x, position_.y, transform().position().z});
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (position_.x != target_.x || position_.y != target_.y) return;
    ++next_;
    if (next_ < path_.size()) {
        target_ = path_[next_];
        TurnToward(target_);
        return;
    }
    // Cleared before the landing is told, so the rocket lands once.
    flying_ = false;
    EventHub::PostBulletCompleted(Kinds::WEAPON::bazoka, position_, range_, damage_);
    gameObject().SetActive(false);
}

void Rocket::LeaveSmoke() {
    if (smokeTimer_ > 0.0f) {
        smokeTimer_ -= engine::Time::deltaTime();
        return;
    }
    if (engine::GameObject* smoke = battle_->pools().Take(Kinds::POOLING_OBJECT::smock_of_bazoka)) {
        smoke->transform().SetPosition({position_.x, position_.y, 0.0f});
        smoke->SetActive(true);
    }
    // The wait restarts even when the pool had no puff to give.
    smokeTimer_ = kSmokeEvery;
}

void Rocket::TurnToward(engine::Vec2 point) {
    engine::Vec2 way = point - position_;
    float goal = std::atan2(way.y, way.x) * 57.29578f;
    float now = transform().rotation();
    float turn = TurnBetween(now, goal);
    // With the rocket at 0 degrees and the next point at 90, it turns to 30 and keeps that heading
    // until the next point.
    if (turn > kTurnPerPoint) turn = kTurnPerPoint;
    if (turn < -kTurnPerPoint) turn = -kTurnPerPoint;
    transform().SetRotation(now + turn);
}

}  // namespace game
