#pragma once
// The look of a flame in flight: it spins and grows a little every frame while the battle is
// on, and starts small again each time it is thrown. Its flight and landing are its Bullet's.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FlameShot : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

public:
    engine::Vec3 _scale{0.05f, 0.05f, 0.05f};  // growth per frame
    float _angle = -8.0f;                      // turn per frame, in degrees
    engine::Vec3 _euler{};
};

}  // namespace game
