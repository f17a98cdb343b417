/*
 * Builds circles and turned boxes with their world bounds worked out up front, and answers
 * overlap, point and ray queries on them. The two factories make sizes non-negative and fill the
 * fields the tests read. Overlap picks a test by the pair of kinds; box tests project offsets onto
 * the box's axes, which leaves plain interval arithmetic. Nothing is normalised here, so box axes
 * must arrive perpendicular and of unit length, and ray directions of unit length.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Half the extent of a box along `axis`.
float Reach(const Shape2D& box, Vec2 axis) {
    return box.half.x * std::fabs(Vec2::Dot(box.axisX, axis)) +
           box.half.y * std::fabs(Vec2::Dot(box.axisY, axis));
}

// Separating axis test: two rectangles are apart exactly when their projections part along one of
// their four edge directions, so the first gap settles it.
bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    Vec2 d = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::fabs(Vec2::Dot(d, axis)) >= Reach(a, axis) + Reach(b, axis)) return false;
    }
    return true;
}

// The point of the box nearest to `p`, in the box's own frame.
Vec2 ClampToBox(const Shape2D& box, Vec2 p) {
    Vec2 d = p - box.center;
    return {std::clamp(Vec2::Dot(d, box.axisX), -box.half.x, box.half.x),
            std::clamp(Vec2::Dot(d, box.axisY), -box.half.y, box.half.y)};
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vec2 d = circle.center - box.center;
    Vec2 local{Vec2::Dot(d, box.axisX), Vec2::Dot(d, box.axisY)};
    // A centre inside the box clamps to itself, so the distance is 0 and any positive radius
    // overlaps.
    Vec2 nearest = ClampToBox(box, circle.center);
    return (local - nearest).SqrLength() < circle.radius * circle.radius;
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    s.min = center - Vec2{s.radius, s.radius};
    s.max = center + Vec2{s.radius, s.radius};
    return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 axisX, Vec2 axisY, Vec2 half) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.axisX = axisX;
    s.axisY = axisY;
    s.half = {std::fabs(half.x), std::fabs(half.y)};
    // Reach reads the axes and half sizes, so they must be set first. Half sizes of 1 turned by 45
    // degrees reach about 1.414 each way.
    Vec2 extent{Reach(s, {1.0f, 0.0f}), Reach(s, {0.0f, 1.0f})};
    s.min = center - extent;
    s.max = center + extent;
    return s;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() < r * r;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    return a.kind == Kind::Circle ? CircleBox(a, b) : CircleBox(b, a);
}

bool Shape2D::Contains(Vec2 p) const {
    // Unlike Overlap, the border counts as inside.
    if (kind == Kind::Circle) return (p - center).SqrLength() <= radius * radius;
    Vec2 d = p - center;
    return std::fabs(Vec2::Dot(d, axisX)) <= half.x && std::fabs(Vec2::Dot(d, axisY)) <= half.y;
}

std::optional<float> Shape2D::Ray(Vec2 origin, Vec2 direction, float maxDistance) const {
    if (Contains(origin)) return 0.0f;
    if (kind == Kind::Circle) {
        Vec2 m = origin - center;
        float b = Vec2::Dot(m, direction);
        float c = m.SqrLength() - radius * radius;
        float disc = b * b - c;
        // Solves t*t + 2bt + c = 0. The origin is outside by now, so b > 0 means heading away.
        // From 5 left of the centre going right with radius 2: b = -5, c = 21, disc = 4, t = 3.
        if (b > 0.0f || disc < 0.0f) return std::nullopt;
        float t = -b - std::sqrt(disc);
        if (t < 0.0f || t > maxDistance) return std::nullopt;
        return t;
    }
    // Slabs in the box's own frame.
    Vec2 d = origin - center;
    Vec2 o{Vec2::Dot(d, axisX), Vec2::Dot(d, axisY)};
    Vec2 dir{Vec2::Dot(direction, axisX), Vec2::Dot(direction, axisY)};
    float enter = 0.0f, leave = maxDistance;
    for (int i = 0; i < 2; ++i) {
        float oi = i == 0 ? o.x : o.y, di = i == 0 ? dir.x : dir.y, hi = i == 0 ? half.x : half.y;
        // A ray parallel to this pair of sides never crosses them: it misses if it starts outside
        // them, otherwise they set no limit. This also avoids dividing by almost zero.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace engine
