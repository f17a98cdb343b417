#include "game/battle/effects/LifeTimer.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace game {

void LifeTimer::Update() {
    fCountTime -= engine::Time::deltaTime();
    if (fCountTime > 0.0f) return;
    fCountTime = fTimeLife;
    if (eType == LifeEnd::Destroy) {
        engine::Destroy(_gameobject.Get());
    } else if (engine::GameObject* object = _gameobject.Get()) {
        object->SetActive(false);
    }
}

}  // namespace game
