#pragma once
// The look of a flame in flight: it spins and grows a little every frame while the battle is
// on, and starts small again each time it is thrown. Its flight and landing are its Bullet's.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BattleContext;

class FlameShot : public engine::Component {
public:
    explicit FlameShot(BattleContext& battle);

    void OnEnable() override;
    void Update() override;

public:
    engine::Vec2 growth{0.05f, 0.05f};  // per frame
    float spin = -8.0f;                 // per frame, in degrees

private:
    std::shared_ptr<BattleContext> battle_;
    float angle_ = 0.0f;
};

}  // namespace game
