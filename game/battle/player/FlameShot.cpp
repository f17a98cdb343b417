#include "game/battle/player/FlameShot.h"

#include "engine/time/Time.h"
#include "game/battle/BattleController.h"

namespace game {

void FlameShot::OnEnable() {
    transform().SetLocalScale({1.0f, 1.0f});
}

void FlameShot::Update() {
    BattleController* battle = BattleController::Instance.Get();
    if (engine::Time::timeScale() != 1.0f || !battle ||
        battle->eGameStatus != BattleController::GAME_STATUS::playing) {
        return;
    }
    _euler.z += _angle;
    engine::Vec2 scale = transform().localScale();
    transform().SetLocalScale({scale.x + _scale.x, scale.y + _scale.y});
    transform().SetRotation(_euler.z);
}

}  // namespace game
