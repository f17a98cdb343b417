#pragma once
// The arc every thrown or lobbed thing follows: a quadratic curve from where it leaves to where
// it lands, bent upward through a control point above the middle of the two. The boss shells,
// the trail-less shells and the thrown supports all ride it, so one curve gives every arc in a
// battle the same feel.

#include "engine/core/Math.h"

namespace game {

class Bezier {
public:
    Bezier() = delete;

    // The point at `t` (0 at `from`, 1 at `to`) of the arc whose control point is the midpoint
    // of the two raised by `height`.
    [[nodiscard]] static engine::Vec2 Point(engine::Vec2 from, engine::Vec2 to, float height,
                                            float t);
};

}  // namespace game
