/*
 * Animates a flame by fixed steps per frame, not by elapsed time, and holds still unless time runs
 * at exactly normal speed.
 */
#include "game/battle/player/FlameShot.h"

#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleRules.h"

namespace game {

FlameShot::FlameShot(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void FlameShot::OnEnable() {
    transform().SetLocalScale({1.0f, 1.0f});
}

void FlameShot::Update() {
    if (engine::Time::timeScale() != 1.0f || !battle_->rules().playing()) return;
    angle_ += spin;
    engine::Vec2 scale = transform().localScale();
    // With the default growth, 20 frames take the scale from 1 to 2.
    transform().SetLocalScale({scale.x + growth.x, scale.y + growth.y});
    transform().SetRotation(angle_);
}

}  // namespace game
