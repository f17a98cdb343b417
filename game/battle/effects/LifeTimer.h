#pragma once
// The timer of a short-lived effect: `life` seconds of game time after each showing, the effect
// is destroyed (Destroy) or hidden (Active, which gives a pooled effect back to its pool),
// however often the object is reused.

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class LifeTimer : public engine::Component {
public:
    LifeTimer(LifeEnd end, float life) : end_(end), life_(life) {}

    void OnEnable() override { left_ = life_; }
    void Update() override;

private:
    LifeEnd end_;
    float life_;
    float left_ = 0.0f;
};

}  // namespace game
