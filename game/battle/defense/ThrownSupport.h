#pragma once
// A thrown support in flight: it spins along an arc from the soldier's hand to the aimed
// point (the big bomb, starting straight above its point, drops) and goes off there, which the
// zombies, the effects and the start target hear. Then it hides and is back in its pool.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/foundation/Kinds.h"

namespace game {

class ThrownSupport : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    static constexpr float kSpinPerFrame = 5.0f;

    // A support of `kind` that goes `speed` of its arc a second.
    ThrownSupport(SUPPORT kind, float speed) : kind_(kind), speed_(speed) {}

    void Update() override;

    void Throw(engine::Vec2 from, engine::Vec2 to);

    // How far along its arc it is, from 0 to 1, and how much of it it flies a second.
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] float speed() const { return speed_; }

public:
    float height = 2.0f;  // of the arc above the middle of the flight

private:
    SUPPORT kind_;
    float speed_;
    float progress_ = 0.0f;  // along the arc
    bool flying_ = false;
    engine::Vec2 from_{};
    engine::Vec2 to_{};
    float spin_ = 0.0f;  // degrees
};

}  // namespace game
