#pragma once
// Cuts large turned triangles in pieces for SDL's software renderer. It works out where a
// textured triangle reads its texture with 32-bit integers, a texture coordinate in pixels
// times four times twice the triangle's area, so a turned triangle that is large and far into
// a large texture (a popup's turning rays, a thousand pixels across, from a sprite sheet 4096
// pixels wide) overflows, reads outside the texture and stops the program. Such triangles are
// halved at their longest side until the product fits. Upright triangles (halves of upright
// rectangles: boards, dims, words) are left whole: the renderer copies those as rectangles.

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class TriangleSplit {
public:
    // The most a piece may make of its texture coordinate times four times twice its area.
    static constexpr double kLargestProduct = 1 << 30;  // half of what a 32-bit integer holds

    // When a turned triangle is too large for its place in a texture of `width` x `height`
    // pixels: replaces `outVertices` and `outIndices` with the triangles, those in pieces, and
    // answers true. Otherwise false: the triangles may be drawn as they are.
    static bool Split(std::span<const Vertex> vertices, std::span<const int> indices, int width,
                      int height, std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
};

}  // namespace engine
