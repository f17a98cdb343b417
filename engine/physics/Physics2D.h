#pragma once
// What game code asks of the 2D physics of the running engine.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    // A ray from `origin`; with no direction (or no distance) it finds the collider under
    // the point, which is how a touch asks what it landed on. Triggers are found too.
    [[nodiscard]] static RaycastHit2D Raycast(Vec2 origin, Vec2 direction = {},
                                              float distance = 0.0f);
    [[nodiscard]] static Collider2D* OverlapPoint(Vec2 point);
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
};

}  // namespace engine
