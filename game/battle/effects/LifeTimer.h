#pragma once
// The timer of a short-lived effect: `fTimeLife` seconds of game time after each showing, the
// effect is destroyed (Destroy) or hidden (Active, which gives a pooled effect back to its
// pool), however often the object is reused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class LifeTimer : public engine::Component {
public:
    LifeTimer(LifeEnd type, float timeLife) : eType(type), fTimeLife(timeLife) {}

    void Awake() override { _gameobject = &gameObject(); }
    void OnEnable() override { fCountTime = fTimeLife; }
    void Update() override;

    LifeEnd eType = LifeEnd::Active;
    float fTimeLife = 1.0f;
    float fCountTime = 0.0f;
    engine::Ref<engine::GameObject> _gameobject;
};

}  // namespace game
