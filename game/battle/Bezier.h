#pragma once
// The arc every thrown or lobbed thing follows: a quadratic curve from where it leaves to where
// it lands, bent upward through a control point above the middle of the two. The boss shells,
// the trail-less shells and the thrown supports all ride it, so one curve gives every arc in a
// battle the same feel.
//
// The last point, control point and 1 − t are kept, as a shell reads them back between frames.

#include "engine/core/Math.h"

namespace game {

class Bezier {
public:
    // The point at `_time` (0 at `_from`, 1 at `_to`) of the arc whose control point is the
    // midpoint of the two raised by `_high`.
    engine::Vec2 GetBezier(engine::Vec2 _from, engine::Vec2 _to, float _high, float _time);

    engine::Vec2 vBezier{};  // the last point
    engine::Vec2 vTemp{};    // the last control point
    float _detal = 0.0f;     // the last 1 − t
};

}  // namespace game
