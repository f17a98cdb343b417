/*
 * Shifts texture coordinates in place for upright quads. Apply walks the indices six at a time,
 * Upright picks out the quads that qualify, and Nudge moves each of them along x and then y. A
 * second call on the same vertices would shift them again, so it belongs once per set.
 */
#include "engine/render/WholeTexels.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

// A quad's four vertices, when they are an upright rectangle on the screen.
std::optional<std::array<Vertex*, 4>> Upright(std::span<Vertex> vertices, const int* six) {
    const int b = six[0];
    const int pattern[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    if (b < 0 || static_cast<std::size_t>(b) + 4 > vertices.size()) return std::nullopt;
    for (int k = 0; k < 6; ++k) {
        if (six[k] != pattern[k]) return std::nullopt;
    }
    std::array<Vertex*, 4> corners{&vertices[b], &vertices[b + 1], &vertices[b + 2],
                                   &vertices[b + 3]};
    float x0 = corners[0]->position.x, x1 = x0, y0 = corners[0]->position.y, y1 = y0;
    for (const Vertex* v : corners) {
        x0 = std::min(x0, v->position.x);
        x1 = std::max(x1, v->position.x);
        y0 = std::min(y0, v->position.y);
        y1 = std::max(y1, v->position.y);
    }
    int onLeft = 0, onTop = 0;
    for (const Vertex* v : corners) {
        // The comparison is exact: a corner even slightly off the extremes marks the quad as
        // turned.
        if ((v->position.x != x0 && v->position.x != x1) ||
            (v->position.y != y0 && v->position.y != y1))
            return std::nullopt;
        onLeft += v->position.x == x0;
        onTop += v->position.y == y0;
    }
    // Refusing zero width or height guarantees Nudge corners on both sides of each axis.
    if (onLeft != 2 || onTop != 2 || x0 == x1 || y0 == y1) return std::nullopt;
    return corners;
}

// One axis: the coordinates on the screen's first side move onwards, those on the other away
// from them.
void Nudge(std::array<Vertex*, 4>& corners, float Vec2::*screen, float Vec2::*texture, float step) {
    float first = corners[0]->position.*screen;
    for (const Vertex* v : corners)
        first = std::min(first, v->position.*screen);
    float fromFirst = 0.0f, fromOther = 0.0f;
    for (const Vertex* v : corners) {
        (v->position.*screen == first ? fromFirst : fromOther) = v->uv.*texture;
    }
    // On a texture 64 wide, texels 16 to 32 become 16 + 1/64 and 32 + 1/64. Mirrored, 32 comes
    // first and becomes 32 + 1/64, while 16 becomes 16 - 1/64.
    const float away = fromOther >= fromFirst ? step : -step;
    // The renderer takes no coordinate outside 0..1; those two multiply back exactly anyway.
    for (Vertex* v : corners) {
        float& coordinate = v->uv.*texture;
        coordinate = Clamp01(coordinate + (v->position.*screen == first ? step : away));
    }
}

}  // namespace

void WholeTexels::Apply(std::span<Vertex> vertices, std::span<const int> indices, int width,
                        int height) {
    if (width <= 0 || height <= 0) return;
    const float du = kNudge / static_cast<float>(width);
    const float dv = kNudge / static_cast<float>(height);
    // Quads must start at multiples of six indices; a shorter tail is ignored.
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) {
        std::optional<std::array<Vertex*, 4>> corners = Upright(vertices, &indices[i]);
        if (!corners) continue;
        Nudge(*corners, &Vec2::x, &Vec2::x, du);
        Nudge(*corners, &Vec2::y, &Vec2::y, dv);
    }
}

}  // namespace engine
