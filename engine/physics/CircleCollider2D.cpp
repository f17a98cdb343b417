/*
 * Builds the circle's world shape from the object's current transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    const Affine2& m = transform().LocalToWorld();
    // With axis lengths 2 and 3, a radius of 0.5 becomes 1.5.
    float scale = std::max(Vec2{m.a, m.c}.Length(), Vec2{m.b, m.d}.Length());
    return Shape2D::Circle(m.Apply(offset()), radius_ * scale);
}

}  // namespace engine
