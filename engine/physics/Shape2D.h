#pragma once
// A collider's shape in world units for one frame: a circle, or a box that may be turned.
// Overlap, point and ray tests between them.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Shape2D {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center{};
    float radius = 0.0f;     // circle
    Vec2 axisX{1.0f, 0.0f};  // box: its own x and y directions (unit length)
    Vec2 axisY{0.0f, 1.0f};
    Vec2 half{};  // box: half its width and height along the axes
    Vec2 min{};   // the axis-aligned bounds
    Vec2 max{};

    [[nodiscard]] static Shape2D Circle(Vec2 center, float radius);
    [[nodiscard]] static Shape2D Box(Vec2 center, Vec2 axisX, Vec2 axisY, Vec2 half);

    // Shapes that only touch along an edge do not overlap.
    [[nodiscard]] static bool Overlap(const Shape2D& a, const Shape2D& b);
    [[nodiscard]] bool Contains(Vec2 p) const;
    // How far along the ray (unit `direction`) it first meets the shape, within
    // `maxDistance`; 0 when the origin is inside.
    [[nodiscard]] std::optional<float> Ray(Vec2 origin, Vec2 direction, float maxDistance) const;
};

}  // namespace engine
