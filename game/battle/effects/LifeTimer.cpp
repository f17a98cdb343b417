/*
 * Counts down game time and hides or destroys its object at zero; the count is refilled on expiry
 * and on each enabling.
 */
#include "game/battle/effects/LifeTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace game {

void LifeTimer::Update() {
    left_ -= engine::Time::deltaTime();
    if (left_ > 0.0f) return;
    left_ = life_;
    if (end_ == LifeEnd::Destroy) {
        engine::Destroy(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace game
