/*
 * Computes one point of a stateless quadratic curve.
 */
#include "game/battle/Bezier.h"

namespace game {

engine::Vec2 Bezier::Point(engine::Vec2 from, engine::Vec2 to, float height, float t) {
    // The arc peaks at half of `height`: from (0,0) to (4,0) with height 2, the control is (2,2)
    // and t 0.5 gives (2,1).
    const engine::Vec2 control = (from + to) * 0.5f + engine::Vec2{0.0f, height};
    const float u = 1.0f - t;
    return from * (u * u) + control * (2.0f * u * t) + to * (t * t);
}

}  // namespace game
