/*
 * Builds the box's world shape from the object's current transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    const Affine2& m = transform().LocalToWorld();
    // The matrix columns are the object's axes, and their lengths its scales: size {2, 1} at scale
    // 3 gives half extents {3, 1.5}.
    Vec2 x{m.a, m.c}, y{m.b, m.d};
    float sx = x.Length(), sy = y.Length();
    // An axis scaled to zero has no direction, so a unit axis stands in and the division by zero
    // is avoided.
    return Shape2D::Box(m.Apply(offset()), sx > 0 ? x / sx : Vec2{1, 0},
                        sy > 0 ? y / sy : Vec2{0, 1}, {size_.x * 0.5f * sx, size_.y * 0.5f * sy});
}

}  // namespace engine
