/*
 * Adds a fixed turn and growth each frame while the battle plays at time scale 1. Enabling resets
 * the scale but not _euler, so the spin carries on from the previous throw.
 */
#include "game/battle/player/BulletFire.h"

#include "engine/time/Time.h"
#include "game/battle/MainCode_Gameplay.h"

namespace game {

void BulletFire::OnEnable() {
    transform().SetLocalScale({1.0f, 1.0f});
}

void BulletFire::Update() {
    MainCode_Gameplay* battle = MainCode_Gameplay::Instance.Get();
    if (engine::Time::timeScale() != 1.0f || !battle ||
        battle->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing) {
        return;
    }
    _euler.z += _angle;
    engine::Vec2 scale = transform().localScale();
    transform().SetLocalScale({scale.x + _scale.x, scale.y + _scale.y});
    transform().SetRotation(_euler.z);
}

}  // namespace game
