/*
 * Rewrites a triangle list so that no turned triangle exceeds the product limit. Split first looks
 * for one that is too large and leaves the outputs alone if there is none. Otherwise it copies the
 * vertices, keeps the fitting triangles' indices as they are and passes the others to Halve, which
 * appends its pieces with vertices of their own. The order of the triangles is kept, so what is
 * drawn later still covers what came before.
 */
#include "engine/render/TriangleSplit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Texture {
    double width;
    double height;
};

// The 1 rounds a half up: 10 and 13 give 12. The sum is taken as int because two channels can
// exceed 255.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<int>(a) + static_cast<int>(b) + 1) / 2);
}

Vertex Middle(const Vertex& a, const Vertex& b) {
    Vertex m;
    m.position = Vec2::Lerp(a.position, b.position, 0.5f);
    m.uv = Vec2::Lerp(a.uv, b.uv, 0.5f);
    m.color = {Mix(a.color.r, b.color.r), Mix(a.color.g, b.color.g), Mix(a.color.b, b.color.b),
               Mix(a.color.a, b.color.a)};
    return m;
}

// Squared lengths are enough to find the longest side.
double Length2(const Vertex& a, const Vertex& b) {
    const Vec2 d = b.position - a.position;
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
}

// Two of its sides run along the axes.
bool Upright(const Vertex& a, const Vertex& b, const Vertex& c) {
    // The slack of a thousandth of a pixel absorbs rounding in transformed corners.
    auto along = [](const Vertex& p, const Vertex& q) {
        return std::abs(p.position.x - q.position.x) < 1e-3f ||
               std::abs(p.position.y - q.position.y) < 1e-3f;
    };
    return (along(a, b) ? 1 : 0) + (along(b, c) ? 1 : 0) + (along(c, a) ? 1 : 0) >= 2;
}

// What the renderer makes of the triangle: its farthest texture coordinate in pixels times
// four times twice its area in pixels.
double Product(const Vertex& a, const Vertex& b, const Vertex& c, Texture texture) {
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    const double twiceArea =
        std::abs(static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x);
    double farthest = 0.0;
    for (const Vertex* v : {&a, &b, &c}) {
        farthest = std::max(
            {farthest, std::abs(v->uv.x * texture.width), std::abs(v->uv.y * texture.height)});
    }
    // At the far edge of a texture 4096 wide, a triangle with two perpendicular sides of 300
    // pixels makes 4097 * 4 * 90000 = 1474920000, above the limit of 1073741824. Half of it makes
    // at most 737460000 and fits.
    return (farthest + 1.0) * 4.0 * twiceArea;
}

bool TooLarge(const Vertex& a, const Vertex& b, const Vertex& c, Texture texture) {
    return Product(a, b, c, texture) > TriangleSplit::kLargestProduct && !Upright(a, b, c);
}

// Indices count from the current end of the list, so the vertices copied in beforehand keep their
// numbers.
void Emit(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& vertices,
          std::vector<int>& indices) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

// Halves the triangle at its longest side, again and again, until it fits.
void Halve(const Vertex& a, const Vertex& b, const Vertex& c, Texture texture,
           std::vector<Vertex>& vertices, std::vector<int>& indices) {
    // Only the product counts here, so an upright piece of a turned triangle is cut as well. The
    // recursion ends because each cut halves the area, while a midpoint's texture coordinates
    // never lie farther out than those of the farther end.
    if (Product(a, b, c, texture) <= TriangleSplit::kLargestProduct) {
        Emit(a, b, c, vertices, indices);
        return;
    }
    const double ab = Length2(a, b), bc = Length2(b, c), ca = Length2(c, a);
    if (ab >= bc && ab >= ca) {
        const Vertex m = Middle(a, b);
        // In each half the midpoint takes the place of one corner and the order stays, so the
        // pieces wind the same way as the whole.
        Halve(a, m, c, texture, vertices, indices);
        Halve(m, b, c, texture, vertices, indices);
    } else if (bc >= ca) {
        const Vertex m = Middle(b, c);
        Halve(a, b, m, texture, vertices, indices);
        Halve(a, m, c, texture, vertices, indices);
    } else {
        const Vertex m = Middle(c, a);
        Halve(a, b, m, texture, vertices, indices);
        Halve(m, b, c, texture, vertices, indices);
    }
}

}  // namespace

// The outputs must not be the storage behind the input spans: corners are read from the input
// while the outputs grow. Indices left over after the last full three are ignored once pieces are
// made.
bool TriangleSplit::Split(std::span<const Vertex> vertices, std::span<const int> indices, int width,
                          int height, std::vector<Vertex>& outVertices,
                          std::vector<int>& outIndices) {
    const Texture texture{static_cast<double>(width), static_cast<double>(height)};
    auto corner = [&](std::size_t i) -> const Vertex& {
        return vertices[static_cast<std::size_t>(indices[i])];
    };
    bool any = false;
    for (std::size_t i = 0; i + 2 < indices.size() && !any; i += 3)
        any = TooLarge(corner(i), corner(i + 1), corner(i + 2), texture);
    if (!any) return false;
    // The triangles left whole keep their vertices, shared as they were: the renderer knows
    // an upright rectangle by the two triangles sharing two of them.
    outVertices.assign(vertices.begin(), vertices.end());
    outIndices.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = corner(i), &b = corner(i + 1), &c = corner(i + 2);
        if (TooLarge(a, b, c, texture)) {
            Halve(a, b, c, texture, outVertices, outIndices);
        } else {
            outIndices.insert(outIndices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                              indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
    }
    return true;
}

}  // namespace engine
