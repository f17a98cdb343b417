#pragma once
// An axis-aligned rectangle: screen areas in pixels (top-left origin, y down) or UI areas in
// reference pixels, whichever the caller works in.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float right() const { return x + w; }
    [[nodiscard]] constexpr float bottom() const { return y + h; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    [[nodiscard]] constexpr bool empty() const { return w <= 0.0f || h <= 0.0f; }
    // The one edge rule for a point in a rectangle (UI presses use it too): the low edges
    // are in, the high edges out, so two rectangles that share an edge never both hold a point.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    [[nodiscard]] Rect Intersection(const Rect& o) const {
        float left = std::max(x, o.x), top = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {left, top, std::max(0.0f, r - left), std::max(0.0f, b - top)};
    }
    // The smallest whole-pixel rectangle that covers this one's pixel centres.
    [[nodiscard]] Rect Rounded() const {
        float left = std::round(x), top = std::round(y);
        return {left, top, std::round(right()) - left, std::round(bottom()) - top};
    }
    [[nodiscard]] static Rect Bounds(const Vec2* points, int count) {
        Rect r{points[0].x, points[0].y, 0, 0};
        float maxX = points[0].x, maxY = points[0].y;
        for (int i = 1; i < count; ++i) {
            r.x = std::min(r.x, points[i].x);
            r.y = std::min(r.y, points[i].y);
            maxX = std::max(maxX, points[i].x);
            maxY = std::max(maxY, points[i].y);
        }
        r.w = maxX - r.x;
        r.h = maxY - r.y;
        return r;
    }
};

}  // namespace engine
